# Set-up, build, run and test on Debian 12. `make run` installs what building and running
# need (scripts/packages/run) and builds the program alone; `make test` installs the test
# laboratory as well (scripts/packages/test) and builds everything.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WEB        ?= build-web
WEB_PORT   ?= 8080
WIN_BUILD  ?= build-windows
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE      ?= cmake
# Compiler cache when the machine has one: the two builds and repeated runs share objects.
LAUNCHER   := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps deps-run build program run check test test-main test-release test-asan asan fuzz-build test-fuzz \
        fuzz bench package install format clean web web-run windows test-windows

all: build

# Everything the tests, benchmarks and fuzzing need.
deps:
	@scripts/install-deps test

# Only what building and running the program need.
deps-run:
	@scripts/install-deps run

$(BUILD)/CMakeCache.txt:
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(LAUNCHER)

build: $(BUILD)/CMakeCache.txt
	$(CMAKE) --build $(BUILD) -j $(JOBS)

# The program alone, without the tests and benchmarks (run, install and package).
program: $(BUILD)/CMakeCache.txt
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target orvanta

run: deps-run program
	$(BUILD)/orvanta

# The quick loop after an edit: the tests that need no real client (the core, the desktop's
# units, the window offscreen, the command line), built and run side by side, one line per
# failure. It installs nothing: run `make test` (or `make deps`) once first.
check: $(BUILD)/CMakeCache.txt
	@$(CMAKE) -S . -B $(BUILD) >/dev/null
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target check-programs
	scripts/run-checks $(BUILD) $(JOBS)

test: deps build test-main test-asan test-fuzz test-windows test-release

# Every test of the build but the release's, side by side.
test-main: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 900 \
	  -LE '^release$$'

# The release built twice alike: two whole cross-compilations and two browser builds, a
# step of its own so that they do not load the machine under the real-client tests.
test-release: build
	cd $(BUILD) && ctest --output-on-failure --timeout 1800 -L '^release$$'

$(ASAN_BUILD)/CMakeCache.txt:
	$(CMAKE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF $(LAUNCHER)

asan: $(ASAN_BUILD)/CMakeCache.txt
	$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS)

# The sanitizer pass: every test that runs the program's own code, the accessibility tree over
# the real bus included; not what the screen reader makes of it (e2e.screen_reader judges
# Orca's speech, from the same program paths that e2e.accessibility reads here).
test-asan: asan
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 1800 -E '^e2e\.screen_reader$$'

# The drawing-surface fuzz target, built with clang (libFuzzer) in a build of its own.
$(FUZZ_BUILD)/CMakeCache.txt:
	CXX=clang++ $(CMAKE) -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

fuzz-build: $(FUZZ_BUILD)/CMakeCache.txt
	$(CMAKE) --build $(FUZZ_BUILD) -j $(JOBS)

# About a minute inside `make test`; `make fuzz` runs FUZZ_SECONDS (default ten minutes).
test-fuzz: fuzz-build
	scripts/run-fuzz $(FUZZ_BUILD) 60

fuzz: deps fuzz-build
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The benchmarks need Google Benchmark; only this target turns them on in the build.
bench: deps $(BUILD)/CMakeCache.txt windows
	$(CMAKE) -S . -B $(BUILD) -DORVANTA_BENCH=ON
	$(CMAKE) --build $(BUILD) -j $(JOBS)
	WIN_BUILD=$(WIN_BUILD) scripts/run-bench $(BUILD)

# The browser version: the static site in $(WEB), served on 127.0.0.1 by web-run.
web: deps $(BUILD)/CMakeCache.txt
	scripts/build-web $(BUILD) $(WEB)

web-run: web
	scripts/serve-web $(WEB) $(WEB_PORT)

# The Windows program (orvanta.exe, its installer and zip), cross-compiled into $(WIN_BUILD);
# its tests run it under Wine on a private X server (a few minutes).
$(WIN_BUILD)/CMakeCache.txt:
	$(CMAKE) -S windows -B $(WIN_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/cmake/mingw-w64-x86_64.cmake $(LAUNCHER)

windows: deps $(WIN_BUILD)/CMakeCache.txt
	$(CMAKE) --build $(WIN_BUILD) -j $(JOBS)

test-windows: windows
	windows/tests/run-wine-tests $(WIN_BUILD)

package: deps-run program
	cd $(BUILD) && cpack -G DEB

install: program
	$(CMAKE) --install $(BUILD) --prefix $(PREFIX)

# Every artefact of the current commit, the same bytes wherever it is built, with
# SHA256SUMS, in dist/orvanta-<version>/ (README: Releases).
.PHONY: release
release: deps
	scripts/make-release

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB) $(WEB)-obj $(WIN_BUILD)
