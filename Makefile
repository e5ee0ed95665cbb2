# make run   : install what is missing, build, start the local test server and the client.
# make test  : install what is missing, build with -Werror and with the sanitizers, run the tests
#              (scripts/test.sh: each stage's time and the slowest tests are printed at the end).
# make bench : build the benchmarks in Release and run them.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Options for the client of `make run`: make run ARGS="--screen 1600x900".
ARGS ?=
# ccache takes the precompiled headers as they are (they differ only in a time stamp).
export CCACHE_SLOPPINESS ?= pch_defines,time_macros

.PHONY: deps build run test test-layers test-fuzz bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	bash scripts/configure.sh run $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

# Only what `make run` starts: the client and the tools (the test server among them).
RUN_TARGETS = nuvero nuvero-testserver nuvero-gamedata nuvero-artmaker nuvero-fontmaker nuvero-soundmaker

run: deps
	bash scripts/configure.sh run $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS) --target $(RUN_TARGETS)
	bash scripts/run-local.sh build $(ARGS)

# Two builds hold every check: clang with -Werror, AddressSanitizer, UBSan and libFuzzer coverage
# (build-check/: the tests once a test a process, then shuffled in shards, then the fuzz targets),
# and GCC with -Werror (build/, the one `make run` uses: the benchmarks compile, the tests run).
# JOBS limits both the compile jobs and the tests at once; SHUFFLE_SEED fixes the shuffled order.
test:
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" bash scripts/test.sh

# No include points upward against the layers except those src/LAYERS.md lists.
test-layers:
	bash scripts/check-layers.sh

# The fuzz targets for a minute each, in their own build (build-fuzz/).
test-fuzz: deps
	bash scripts/fuzz.sh 60

# Every benchmark program of bench/ in a Release build (build-bench/); BENCH_ARGS go to each.
BENCH_ARGS ?=
bench: deps
	bash scripts/configure.sh bench $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/nuvero_*bench*; do \
	  [ -x "$$b" ] && [ -f "$$b" ] || continue; \
	  echo "== $$b"; "$$b" $(BENCH_ARGS) || exit 1; \
	done

format:
	find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-check build-bench build-fuzz test-logs
