# Everyday commands: make run, make test, make bench, make install, make uninstall.
# Each first installs what a fresh Debian 12 machine lacks (with apt-get when run as root,
# else it prints the apt-get line to run as root: Debian has no sudo by default).

PREFIX ?= /usr/local
DESTDIR ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

BUILD_DIR := build
TEST_DIR := build-test
DEB_BUILD_DIR ?= build-deb
DEB_OUT_DIR ?= .
DATA_DIR := golf

# Needed to build and run; the test and benchmark lists add what only they use (tmux for
# the journeys, a print spooler of the tests' own for printing to a queue, SQLite and a
# browser to read the export and the report back, zsh to try its completion).
# lld lays out the release build's start-up code together (without it the build links,
# only larger in memory).
BUILD_PACKAGES := cmake g++ make ninja-build lld libncurses-dev libgtest-dev libcups2-dev
TEST_PACKAGES := tmux procps python3 zsh cups-daemon cups-client cups-core-drivers sqlite3 chromium locales
BENCH_PACKAGES := dialog whiptail python3 time valgrind
# dpkg-shlibdeps (in dpkg-dev) finds the package's dependencies; lintian checks it.
DEB_PACKAGES := dpkg-dev lintian
# debootstrap makes the Debian 12 system the package test installs into.
PACKAGE_TEST_PACKAGES := debootstrap

GENERATOR = $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)

.PHONY: run test test-package bench start-order fuzz install uninstall deb build deps-build deps-test deps-bench deps-deb deps-package-test clean

run: build
	mkdir -p $(DATA_DIR)
	cd $(DATA_DIR) && ../$(BUILD_DIR)/cardlan $(ARGS)

test: deps-test
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARDLAN_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) -LE package

# The Debian package built, installed into a Debian 12 chroot, used and removed (root,
# minutes); outside make test.
test-package: deps-test deps-package-test
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARDLAN_SANITIZE=ON
	cd $(TEST_DIR) && ctest --output-on-failure -L package

# The release build (cardlan linked whole) against dialog, whiptail and the floor, and the
# export of 30 season files, every figure beside its target; then the main loop on the
# headless console.
bench: deps-bench build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target cardlan_bench cardlan_frame_floor cardlan_loop_bench
	$(BUILD_DIR)/bench/cardlan_bench $(BUILD_DIR)/cardlan $(BUILD_DIR)/bench/cardlan_frame_floor bench/export_bench.py
	$(BUILD_DIR)/bench/cardlan_loop_bench
	python3 bench/start_order.py --check $(BUILD_DIR)/cardlan bench/cardlan_start_order.txt

# Lists anew the functions a start to the menu and the summary run, which the release link
# lays out together (after changes to that code; a stale list costs only memory).
start-order: deps-bench build
	@command -v valgrind >/dev/null 2>&1 || { echo "start-order needs valgrind: apt-get install valgrind"; exit 1; }
	cmake --build $(BUILD_DIR) -j $(JOBS) --target cardlan_bench_records
	python3 bench/start_order.py $(BUILD_DIR)/cardlan $(BUILD_DIR)/bench/cardlan_bench_records bench/cardlan_start_order.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target cardlan

# Long fuzz runs (not part of the tests): FUZZ_SECONDS per target, FUZZ_JOBS processes each.
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 1
fuzz:
	@command -v clang++ >/dev/null 2>&1 || { echo "fuzzing needs clang: apt-get install clang libclang-rt-14-dev"; exit 1; }
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) fuzz/run.sh $(TARGETS)

build: deps-build
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCARDLAN_SANITIZE=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target cardlan hoplet

# The uninstall removes what the last install put in place, and the folders it created
# when they are left empty.
install: build
	DESTDIR="$(DESTDIR)" packaging/tracked_install.sh install $(BUILD_DIR) "$(PREFIX)"

uninstall:
	@packaging/tracked_install.sh uninstall $(BUILD_DIR)

# The Debian package, cardlan_VERSION_ARCH.deb here, from a release build that links the
# system's shared libraries (so their security updates reach it) and is hardened with
# Debian's build flags; lintian must find no error.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps-deb
	cmake -S . -B $(DEB_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCARDLAN_SANITIZE=OFF \
	  -DCARDLAN_STATIC_RUNTIME=OFF -DCARDLAN_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_C_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(DEB_BUILD_DIR) -j $(JOBS) --target cardlan hoplet
	deb=$$(packaging/make_deb.sh $(DEB_BUILD_DIR) $(DEB_OUT_DIR)) && echo "built $$deb" && \
	  lintian --fail-on error "$$deb"

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(DEB_BUILD_DIR)

deps-build:
	@$(call install_missing,$(BUILD_PACKAGES))

deps-test:
	@$(call install_missing,$(BUILD_PACKAGES) $(TEST_PACKAGES))

deps-bench:
	@$(call install_missing,$(BUILD_PACKAGES) $(BENCH_PACKAGES))

deps-deb:
	@$(call install_missing,$(BUILD_PACKAGES) $(DEB_PACKAGES))

deps-package-test:
	@$(call install_missing,$(DEB_PACKAGES) $(PACKAGE_TEST_PACKAGES))

# install_missing PACKAGES: apt-get installs the missing ones as root; anyone else gets the
# command to run, and the make stops. Elsewhere than on Debian it only names them.
define install_missing
if ! command -v dpkg-query >/dev/null 2>&1; then \
  echo "not a Debian system: make sure these are installed: $(1)"; exit 0; \
fi; \
missing=""; \
for p in $(1); do \
  dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
done; \
if [ -n "$$missing" ]; then \
  if [ "$$(id -u)" = 0 ]; then \
    echo "installing:$$missing"; \
    export DEBIAN_FRONTEND=noninteractive; \
    apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; \
  else \
    echo "These packages are missing; install them as root (su -, or sudo where it is set up) with:"; \
    echo "  apt-get install$$missing"; \
    exit 1; \
  fi; \
fi
endef
