# Two commands for a fresh Debian machine: `make run` and `make test`.
# Each installs only the Debian packages that are missing, so a second run is quick.

PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev ntfs-3g exfatprogs exfat-fuse fuse3

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps test build bench clean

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

test: build
	ctest --preset ci
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Not part of `make test`: an optimised build, then every benchmark (a few minutes).
bench: deps
	cmake --preset release
	cmake --build --preset release
	bench/run build/release

clean:
	rm -rf build
