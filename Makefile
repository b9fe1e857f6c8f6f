# Tablescope: `make run` opens the viewer, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: all deps build build-asan build-fuzz test test-default test-asan test-x11 run bench fuzz package install clean

all: build

deps:
	bash tools/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test-default: build
	ctest --preset default -j $(JOBS)

# The fuzz targets in their own preset (clang + libFuzzer): built, not run.
build-fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target fuzzers -j $(JOBS)

test: test-asan test-default build-fuzz

# Only the window under a real X server (Xvfb and openbox); `make test` runs it as well.
test-x11: build
	ctest --preset default -L gui-x11

run: build
	./build/default/tools/make-samples build/default
	./build/default/app/tablescope build/default/sample.smc

bench: build
	./build/default/bench/tablescope-bench

# A .deb of both programs with their desktop entry, icons and completion (build/default/*.deb).
package: build
	cmake --build --preset default --target package

# Installs into PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build
	cmake --install build/default --prefix $(PREFIX)

fuzz: build-fuzz
	ctest --preset fuzz

clean:
	rm -rf build
