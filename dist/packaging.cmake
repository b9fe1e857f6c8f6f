# `make package`: a .deb of the installed files, its dependencies from the libraries the
# programs link (dpkg-shlibdeps) plus the Qt platform plugins and the media plugins.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tablescope)
set(CPACK_PACKAGE_VENDOR "Tablescope")
set(CPACK_PACKAGE_CONTACT "Tablescope maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the game data in Quorandel cartridge images")
set(CPACK_PACKAGE_DESCRIPTION
    "Tablescope is a fast, read-only viewer of the game data inside the SNES and GBA cartridge\n\
images of the role-playing game Quorandel, with tablescope-cli, a command-line companion that\n\
prints everything the window shows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
