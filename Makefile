# SPDX-License-Identifier: GPL-2.0-or-later
# spurlix: `make run` sets up, builds and starts the program;
# `make test` sets up, builds and runs every test, for both toolkits;
# `make check` is the quick loop: the logic and window tests of one toolkit;
# `make screenshot` renders the window to doc/, in German and English and
# in a dark theme;
# `make pot` makes the translators' template po/spurlix.pot; `make install` and
# `make uninstall` honour PREFIX and DESTDIR; `make bench` measures both
# toolkits; `make deb` builds the Debian package into build-deb/; `make
# dist` the release tarball into build-dist/; `make format` lays out the
# C++ sources.
#
# GTK=2 (the default) builds the window on GTK 2, GTK=3 on GTK 3, each in a
# build directory of its own: `make run GTK=3`, `make install GTK=3`.

GTK        ?= 2
ifeq ($(GTK),3)
BUILD      ?= build-gtk3
SCREENSHOT ?= doc/spurlix-gtk3.png
SCREENSHOT_EN ?=
SCREENSHOT_DARK ?=
DEB_BUILD  ?= build-deb-gtk3
else ifeq ($(GTK),2)
BUILD      ?= build
SCREENSHOT ?= doc/spurlix.png
SCREENSHOT_EN ?= doc/spurlix-en.png
SCREENSHOT_DARK ?= doc/spurlix-dark.png
DEB_BUILD  ?= build-deb
else
$(error GTK must be 2 or 3, not $(GTK))
endif
TEST_BUILD ?= build-test
FUZZ_BUILD ?= build-fuzz
DIST       ?= build-dist
JOBS       ?= $(shell nproc)
# How long each fuzzer runs: briefly in `make test`, longer by hand with
# `make fuzz FUZZ_SECONDS=600`.
FUZZ_SECONDS ?= 10
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all setup build run check test test-gtk2 test-gtk3 test-build-gtk2 test-build-gtk3 fuzz format screenshot pot \
        install uninstall bench deb dist clean

all: build

# Installs what is missing of the package groups that a target needs
# (setup/einrichten; the Debian names are in setup/pakete-debian): building
# takes build and the toolkit, running adds run; the tests, the fuzzers,
# the layout check and the packages bring their own tools.
SETUP_GROUPS = build gtk$(GTK)
run: SETUP_GROUPS = build gtk$(GTK) run
# The dark picture takes a theme of the test group.
screenshot: SETUP_GROUPS = build gtk$(GTK) run test
test: SETUP_GROUPS = build gtk2 gtk3 run test format fuzz deb dist
test-gtk2 test-build-gtk2: SETUP_GROUPS = build gtk2 run test format deb dist
test-gtk3 test-build-gtk3: SETUP_GROUPS = build gtk3 run test format deb dist
check: SETUP_GROUPS = build gtk$(GTK) run test
fuzz: SETUP_GROUPS = build fuzz
pot: SETUP_GROUPS = pot
format: SETUP_GROUPS = format
deb: SETUP_GROUPS = build gtk$(GTK) deb
dist: SETUP_GROUPS = dist
setup:
	@setup/einrichten $(SETUP_GROUPS)

# The release build: what `make install` installs and `make bench` measures.
build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSPURLIX_GTK=$(GTK)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	display/starten $(BUILD)/spurlix

# The pictures of the window that the README shows, one for each toolkit,
# and the GTK 2 window in English and in GNOME's dark theme.
screenshot: build
	display/fotografieren $(BUILD)/spurlix $(SCREENSHOT) de_DE.UTF-8
	$(if $(SCREENSHOT_EN),display/fotografieren $(BUILD)/spurlix $(SCREENSHOT_EN) en_US.UTF-8)
	$(if $(SCREENSHOT_DARK),display/fotografieren $(BUILD)/spurlix $(SCREENSHOT_DARK) de_DE.UTF-8 Adwaita-dark)

# The translators' template from the sources, with gettext alone; a
# template whose texts did not change stays as it is. `make test` fails
# while it is out of date (the test Kataloge).
pot: setup
	po/vorlage

# The quick loop after a change: the sanitizer build of the toolkit that
# GTK= names (GTK 2 by default), all its logic tests and all its window
# tests but the load and fault tests, each test program as one process.
# `make test` runs everything, each test in a process of its own.
CHECK_BUILD = $(TEST_BUILD)$(if $(filter 3,$(GTK)),-gtk3)
check: setup
	cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSPURLIX_SANITIZE=ON -DSPURLIX_GTK=$(GTK)
	cmake --build $(CHECK_BUILD) -j $(JOBS) --target test_logik test_fenster spurlix
	tests/runner/schnell $(CHECK_BUILD) test_logik test_fenster

# The tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer,
# once for each toolkit (the GTK 2 build in $(TEST_BUILD), the GTK 3 build
# in $(TEST_BUILD)-gtk3), one suite after the other, then the fuzzers
# for a short while. Every part runs even after a failure; the last line
# counts all tests: "N passed, N failed".
# (The script's make is named through another variable: `make -n test`
# then shows the script's line instead of running the tests.)
test: setup
	@tests/runner/alles-testen "$(TESTS_MAKE)" $(TEST_BUILD)
TESTS_MAKE = $(MAKE)

test-gtk2 test-gtk3: test-gtk%: test-build-gtk%
	tests/runner/testen $(TEST_BUILD)$(if $(filter 3,$*),-gtk3)

test-build-gtk2 test-build-gtk3: test-build-gtk%: setup
	cmake -S . -B $(TEST_BUILD)$(if $(filter 3,$*),-gtk3) -DCMAKE_BUILD_TYPE=Debug -DSPURLIX_SANITIZE=ON -DSPURLIX_GTK=$*
	cmake --build $(TEST_BUILD)$(if $(filter 3,$*),-gtk3) -j $(JOBS)

# The search logic under libFuzzer (clang), apart from everything else.
fuzz: setup
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSPURLIX_FUZZ=ON \
	      -DSPURLIX_FUZZ_SEKUNDEN=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure

# The program, its desktop entry, icon, manual page and AppStream data,
# e.g. `make install PREFIX=/usr DESTDIR=/tmp/paket`.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes exactly what `make install` with the same PREFIX and DESTDIR puts
# in place. It learns the names from the build that was installed, and
# builds nothing.
uninstall:
	@test -f $(BUILD)/cmake_install.cmake || \
	    { echo "uninstall: $(BUILD) holds no build; give the BUILD that was installed" >&2; exit 1; }
	DESTDIR="$(DESTDIR)" cmake -DBAU=$(BUILD) -DPREFIX="$(PREFIX)" -P cmake/Deinstallieren.cmake

# Start-up time, memory and the cost of the handlers of the release builds,
# against the same window in plain C: both toolkits in one run, or the one
# that GTK= names (`make bench GTK=3`).
ifeq ($(origin GTK),file)
bench: SETUP_GROUPS = build gtk2 gtk3 run
bench: setup
	$(MAKE) --no-print-directory build GTK=2
	$(MAKE) --no-print-directory build GTK=3
	bench/run build build-gtk3
else
bench: SETUP_GROUPS = build gtk$(GTK) run
bench: build
	bench/run $(BUILD)
endif

# Lays the C++ sources out as .clang-format says, in place; `make test`
# checks it (the test Formatierung).
format: setup
	dev/formatieren

# The Debian package, built from a copy of the checkout in $(DEB_BUILD);
# the packages land there too. With GTK=3 the package holds the GTK 3
# build (the build profile pkg.spurlix.gtk3), in build-deb-gtk3/.
deb: setup
	packaging/debian-paket $(DEB_BUILD) $(JOBS) $(GTK)

# The release tarball spurlix-VERSION.tar.xz, its .sha256 and the Arch
# PKGBUILD with its checksum, in $(DIST); the version is the project's
# (CMakeLists.txt).
dist: setup
	packaging/quellarchiv $(DIST)

clean:
	rm -rf $(BUILD) build build-gtk3 $(TEST_BUILD) $(TEST_BUILD)-gtk3 $(FUZZ_BUILD) $(DEB_BUILD) build-deb build-deb-gtk3 \
	       $(DIST)
