# Two commands for a fresh Debian machine: `make run` and `make test`.
# Each installs only the Debian packages that are missing, so a second run is quick.

PACKAGES := cmake ninja-build g++ ccache pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
            ntfs-3g exfatprogs exfat-fuse fuse3 fonts-urw-base35 xvfb x11-utils xdotool imagemagick \
            librsvg2-bin hicolor-icon-theme desktop-file-utils appstream man-db \
            git dpkg-dev build-essential debhelper lintian qt6-wayland weston dbus-daemon at-spi2-core \
            python3-pyatspi python3 python3-gi gir1.2-atspi-2.0 dbus \
            clang libclang-rt-14-dev clang-format clang-tidy \
            libtsan2 e2fsprogs mount dosfstools fusefat openmpt123 xdg-utils \
            libopenmpt-dev qt6-multimedia-dev pulseaudio pulseaudio-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps check-format test build bench run deb clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake --preset ci
	cmake --build --preset ci

# A second: every tracked C++ source as the root .clang-format says (Debian 12's clang-format).
check-format: deps
	tools/check_format.sh

# The format check first, so that a drifting file fails before anything is built; then
# clang-tidy over what the ci build compiles (.clang-tidy says which checks and why), and the
# whole tree once more with clang, whose warnings GCC does not give (a minute of tests).
test: check-format build
	tools/check_tidy.sh build/ci
	ctest --preset ci
	cmake --preset clang
	cmake --build --preset clang
	ctest --preset clang
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# Not part of `make test`: an optimised build, then every benchmark (a few minutes).
bench: deps
	cmake --preset release
	cmake --build --preset release
	bench/run build/release

# Opens Vellicor in a fresh ./sample folder of module files.
run: deps
	cmake --preset release
	cmake --build --preset release
	tools/write_sample_folder.sh build/release/tools/vellicor-make-module sample
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: run 'make run' from a desktop session."; exit 1; \
	fi
	cd sample && ../build/release/app/vellicor

# The Debian package vellicor_<version>_<arch>.deb, here. Its build compiles the
# program and its data alone: `make test` runs the suite.
deb: deps
	deb=$$(tools/build_deb.sh . build/deb) && cp "$$deb" .

clean:
	rm -rf build
