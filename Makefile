# make run  : installs what is missing, builds into build/ and starts the program
# make test : the same set-up, then the whole test suite
# make test-arm64 : the whole suite cross-built for arm64 and run under qemu-user (build-arm64/)
# make test-soft  : the whole suite with the software extended type on x86-64 (build-soft/)
# make deb  : the Debian package, build-deb/kopla_<version>_<arch>.deb (ARCH=amd64, or arm64 cross-built)
# make windows : kopla.exe and the scenario runner for Windows x86-64, the MSI and the zip (build-win/)
# make test-windows : the whole suite cross-built for Windows and run under Wine (build-win/)
# make web  : the browser's build (WebAssembly): build-web/web/modulo/kopla.js + .wasm, the scenario runner,
#             the page's folder build-web/pagina/ and its package build-web/kopla-<version>-web.zip
# make test-web : the Qt-free suite under node and the page in real browsers (build-web/)
# make bibliotecas : every cross target's libraries into the cache outside the clone, at low priority
# make test-debian13 : the whole suite in a Debian 13 chroot (build-debian13/), the chroot kept in the cache
# make test-pacote-debian13 : the package built here (make deb) installed and tested on a fresh Debian 13
BUILD ?= build
JOBS ?= $(shell nproc)
TEST_ENV = QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/runtime \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: run test build setup configure sanitize test-soft test-arm64 test-windows windows \
        windows-programas web test-web test-pacote-web bench clean bibliotecas test-debian13 \
        test-pacote-debian13

setup:
	@bash scripts/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_EXTRA)

configure: setup $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/inicio/kopla

test: build
	@mkdir -p $(BUILD)/runtime && chmod 700 $(BUILD)/runtime
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS); \
	  status=$$?; sh $(CURDIR)/scripts/pulados.sh .; exit $$status

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-asan CMAKE_EXTRA=-DKOPLA_SANITIZE=ON

# The whole suite with the software extended type, which other processors use, on this one.
test-soft:
	@$(MAKE) --no-print-directory test BUILD=build-soft CMAKE_EXTRA=-DKOPLA_EXTENDIDO_SOFTWARE=ON

# The cross targets' libraries live in a cache outside the clone (KOPLA_CACHE, by default
# ~/.cache/kopla), keyed by what produces them; build-sysroot-TARGET links to the current entry.
# Building them all first on a new machine makes every later build and CI run find them warm.
bibliotecas:
	@bash scripts/bibliotecas.sh

# Debian 13 (trixie) on this Debian 12 machine, as root: a chroot made by debootstrap from the
# machine's own Debian mirror, with pt_BR.UTF-8 generated and everything setup.sh installs, kept
# in the cache outside the clone as debian13-KEY (scripts/debian13.sh); each run works on a
# throwaway overlay of it with the clone bind-mounted. test-debian13 is the README's make test
# there, into build-debian13/; test-pacote-debian13 installs build-deb/'s package (built here
# when missing) on a fresh Debian 13 and runs scripts/testa-pacote.sh on it.
test-debian13:
	@JOBS=$(JOBS) bash scripts/debian13.sh suite

test-pacote-debian13:
	@JOBS=$(JOBS) bash scripts/debian13.sh pacote

# The whole suite for arm64: a sysroot of Debian's arm64 packages (build-sysroot-arm64/), a cross
# build with aarch64-linux-gnu-g++, and every test program under qemu-aarch64.
test-arm64:
	@bash scripts/sysroot-arm64.sh
	@$(MAKE) --no-print-directory test BUILD=build-arm64 \
	  CMAKE_EXTRA=-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake

# Windows x86-64: the libraries (Qt, GMP, MPFR, GoogleTest) cross-built from Debian's sources
# once (build-sysroot-windows/), then a MinGW-w64 build; the programs run under Wine.
# One build folder serves the packages and the suite: the tests run the very objects that are
# shipped, and nothing is compiled twice.
WINDOWS_TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release

# make windows also leaves the packages in build-win/: kopla-<version>-x64.msi and the portable
# kopla-<version>-win64.zip (scripts/faz-pacote-windows.sh).
windows: windows-programas
	@bash scripts/faz-pacote-windows.sh

windows-programas:
	@bash scripts/sysroot-windows.sh
	@test -f build-win/CMakeCache.txt || cmake -S . -B build-win -G Ninja $(WINDOWS_TOOLCHAIN)
	cmake --build build-win --target kopla kopla-cenarios -j $(JOBS)

# The Wine prefix is made before the tests; Wine's server and services are started apart from
# ctest's output (scripts/wine-windows.sh) and stopped after the tests.
test-windows:
	@bash scripts/sysroot-windows.sh
	@echo "Wine prefix: build-win/wine-prefixo"
	@WINEPREFIX=$(CURDIR)/build-win/wine-prefixo bash scripts/wine-windows.sh wineboot
	@$(MAKE) --no-print-directory test BUILD=build-win CMAKE_EXTRA="$(WINDOWS_TOOLCHAIN)"; \
	  status=$$?; WINEPREFIX=$(CURDIR)/build-win/wine-prefixo /usr/lib/wine/wineserver -k \
	  2>/dev/null; exit $$status

# The browser, with no Qt: the libraries (GMP, MPFR, GoogleTest) built with Debian's emscripten once
# (build-sysroot-web/), then build-web/ with cmake/wasm32-emscripten.cmake. The page's module is
# build-web/web/modulo/kopla.js and kopla.wasm (the launch session); the scenario runner and the
# test programs are .js programs that node runs (scripts/node-web.sh, the build's emulator), as
# ctest does in test-web, beside the page's tests in real browsers.
WEB_TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/wasm32-emscripten.cmake -DCMAKE_BUILD_TYPE=Release
# The page's folder (build-web/pagina/) with the program; the package is made from it.
WEB_ALVOS = kopla kopla-cenarios pagina

web:
	@bash scripts/setup.sh web
	@bash scripts/sysroot-web.sh
	@test -f build-web/CMakeCache.txt || cmake -S . -B build-web -G Ninja $(WEB_TOOLCHAIN)
	cmake --build build-web --target $(WEB_ALVOS) -j $(JOBS)
	@bash scripts/faz-pacote-web.sh

test-web:
	@bash scripts/setup.sh web
	@bash scripts/sysroot-web.sh
	@$(MAKE) --no-print-directory test BUILD=build-web CMAKE_EXTRA="$(WEB_TOOLCHAIN)"

# The browser's package as a school's server gives it: unpacked afresh, served on 127.0.0.1 by
# python3 -m http.server, the typed launch in headless Chromium.
test-pacote-web: web
	@bash scripts/testa-pacote-web.sh

clean:
	rm -rf build build-*

# The benchmarks, in an optimised build of their own (build-bench/); the summary goes to
# build-bench/RESULTADOS.md (the last one measured is bench/RESULTADOS.md).
bench: setup
	cmake -S . -B build-bench -G Ninja -DKOPLA_BENCH=ON -DKOPLA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench --target kopla_bench -j $(JOBS)
	./build-bench/bench/kopla_bench --resultados=build-bench/RESULTADOS.md $(BENCH_ARGS)

# The libFuzzer targets, built with clang into build-fuzz/, each run for FUZZ_SECONDS (60).
.PHONY: fuzz
fuzz: setup
	bash fuzz/run.sh

# The Debian package (debian/), built with dpkg-buildpackage; its unit tests run unless
# DEB_BUILD_OPTIONS=nocheck. ARCH=arm64 cross-builds it against the arm64 sysroot, without tests.
ARCH ?= amd64
.PHONY: deb
deb: setup
	JOBS=$(JOBS) bash scripts/faz-pacote.sh $(ARCH)
