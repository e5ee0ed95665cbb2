# make run   : install what is missing, build, start the local test server and the client.
# make test  : install what is missing, build with -Werror and with the sanitizers, run the tests.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build run test test-werror test-sanitize test-layers test-fuzz format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# Only what `make run` starts: the client and the tools (the test server among them).
RUN_TARGETS = nuvero nuvero-testserver nuvero-gamedata nuvero-artmaker nuvero-fontmaker

run: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS) --target $(RUN_TARGETS)
	bash scripts/run-local.sh build

test: test-layers test-werror test-sanitize test-ubsan test-fuzz

# The test builds keep line tables only (TEST_DEBUG_INFO=-g for a debugger): four builds of full
# debug information fill a small disk.
TEST_DEBUG_INFO ?= -g1
DEBUG_FLAGS = "-DCMAKE_CXX_FLAGS_DEBUG=$(TEST_DEBUG_INFO)" "-DCMAKE_C_FLAGS_DEBUG=$(TEST_DEBUG_INFO)"
# A finished stage's build folder goes when less than this is left on the disk (in KiB).
LOW_DISK_KB ?= 8000000
define prune
	@if [ "$$(df -Pk . | awk 'NR==2 {print $$4}')" -lt $(LOW_DISK_KB) ]; then echo "low on disk: removing $(1)"; rm -rf $(1); fi
endef
# The one-process run's order: fixed, so that a run can be repeated. A test that fails under the
# load of a parallel run is run once more (ctest --repeat, scripts/shuffled-run.sh); the first
# failure stays in the log.
SHUFFLE_SEED ?= 1

test-werror: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUVERO_WERROR=ON $(DEBUG_FLAGS) $(CMAKE_FLAGS)
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)
	$(call prune,build-test)

# Then the whole test binary once in one process, in shuffled order: every test resets the
# process state (tests/support/TestMain.cpp), so none has to run apart.
test-sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUVERO_WERROR=ON -DNUVERO_SANITIZE=ON -DNUVERO_BUILD_BENCH=OFF $(DEBUG_FLAGS) $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)
	bash scripts/shuffled-run.sh build-asan/tests/nuvero_tests $(SHUFFLE_SEED)
	$(call prune,build-asan)

# clang's undefined-behaviour checks, each one fatal (GCC's build above does not catch all of them).
UBSAN_FLAGS = -fsanitize=undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
.PHONY: test-ubsan
test-ubsan: deps
	cmake -S . -B build-ubsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DNUVERO_BUILD_BENCH=OFF "-DCMAKE_C_FLAGS=$(UBSAN_FLAGS)" "-DCMAKE_CXX_FLAGS=$(UBSAN_FLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined" $(DEBUG_FLAGS) $(CMAKE_FLAGS)
	cmake --build build-ubsan -j $(JOBS)
	cd build-ubsan && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)
	$(call prune,build-ubsan)

# No include points upward against the layers except those src/LAYERS.md lists.
test-layers:
	bash scripts/check-layers.sh

# The fuzz targets build and run for a fixed number of inputs (needs clang, as the install script has it).
test-fuzz: deps
	@if command -v clang++ >/dev/null; then bash scripts/fuzz.sh --runs 2000; else echo "clang++ not found: fuzz targets skipped"; fi

format:
	find src tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-test build-asan build-ubsan build-fuzz
