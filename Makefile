# spurlix: `make run` sets up, builds and starts the program;
# `make test` sets up, builds and runs every test;
# `make screenshot` renders the window to doc/spurlix.png.

BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc)

.PHONY: all setup build run test screenshot clean

all: build

# Installs the Debian packages that are missing (tools/debian-packages).
setup:
	@tools/setup

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run $(BUILD)/spurlix

# The picture of the window that the README shows.
screenshot: build
	tools/screenshot $(BUILD)/spurlix doc/spurlix.png

# The tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer.
test: setup
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSPURLIX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	tools/test $(TEST_BUILD)

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
