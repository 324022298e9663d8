# The two set-up commands: `make run` builds and starts the editor, `make test` builds and runs
# every test, once in a normal build and once under AddressSanitizer + UndefinedBehaviorSanitizer.
BUILD := build
SANITIZED := build-sanitize
FUZZ_BUILD := build-fuzz
JOBS := $(shell nproc)
# How long `make fuzz` runs each harness: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 60
# Compiler warnings fail the build when ON, as in CI: make test WERROR=ON
WERROR ?= OFF

CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_WERROR=$(WERROR)

.PHONY: deps build run test test-normal test-sanitized bench package fuzz

deps:
	@bash scripts/install-deps.sh

# The program alone.
build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j$(JOBS) --target quillet

run: build
	./$(BUILD)/quillet

test: test-normal test-sanitized

# Every target, the benchmark programs too, so that they keep building; they are not run.
test-normal: deps
	$(CONFIGURE) -DQUILLET_BENCHMARKS=ON
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

test-sanitized: deps
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON \
	    -DQUILLET_BENCHMARKS=OFF -DQUILLET_WERROR=$(WERROR)
	cmake --build $(SANITIZED) -j$(JOBS)
	cd $(SANITIZED) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure

# Runs every benchmark program; each prints its figures beside their bounds, and the target fails
# when any bound is missed.
bench: deps
	$(CONFIGURE) -DQUILLET_BENCHMARKS=ON
	cmake --build $(BUILD) -j$(JOBS)
	@missed=""; for b in $(BUILD)/bench/*; do \
	    if [ -f "$$b" ] && [ -x "$$b" ]; then \
	        QT_QPA_PLATFORM=offscreen "$$b" || missed="$$missed $$(basename $$b)"; \
	    fi; \
	done; \
	if [ -n "$$missed" ]; then echo "Bounds missed by:$$missed"; exit 1; fi

# The Debian package, build/quillet_<version>_<arch>.deb (see README, "Install").
package: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && cpack -G DEB

# The libFuzzer harnesses of tests/fuzz, built with clang in their own folder.
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD=$(FUZZ_BUILD) JOBS=$(JOBS) bash scripts/run-fuzzers.sh
