#!/usr/bin/env bash
# Installs the build into a staging prefix and checks that every file is where the desktop looks
# for it and that the desktop tools accept the entry and the metainfo.
# usage: check-install.sh CMAKE BUILD_DIR STAGING_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 stage=$3 id=$4 version=$5

rm -rf "$stage"
"$cmake" --install "$build" --prefix "$stage" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
share=$stage/share
for f in bin/tablescope bin/tablescope-cli; do
    [[ -x $stage/$f ]] || fail "$f is not installed as a program"
done
for f in applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg \
    bash-completion/completions/tablescope-cli; do
    [[ -s $share/$f ]] || fail "share/$f is missing"
done

# PNG icons of the size their folder names.
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -s $png ]] || fail "$png is missing"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [[ $w == "$size" && $h == "$size" ]] || fail "$png is ${w}x$h"
done

desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli rejects the installed tree"

# The entry starts an installed program, shows the installed icon and offers the image types.
grep -qx "Exec=tablescope %f" "$desktop" || fail "Exec line"
grep -qx "Icon=$id" "$desktop" || fail "Icon line"
for type in application/vnd.nintendo.snes.rom application/x-gba-rom; do
    grep -q "^MimeType=.*$type;" "$desktop" || fail "MimeType lacks $type"
done

# The installed programs run from their new place.
[[ $("$stage/bin/tablescope-cli" --version) == "tablescope-cli $version" ]] || fail "--version"
[[ $(QT_QPA_PLATFORM=offscreen "$stage/bin/tablescope" --version) == "tablescope $version" ]] ||
    fail "tablescope --version"

# The completion offers the commands of the installed program.
reply=$(PATH=$stage/bin:$PATH bash -c '
    source "$1"
    COMP_WORDS=(tablescope-cli in) COMP_CWORD=1
    _tablescope_cli
    echo "${COMPREPLY[*]}"' _ "$share/bash-completion/completions/tablescope-cli")
[[ $reply == info ]] || fail "completion of 'in' gives '$reply'"
echo "install layout ok"
