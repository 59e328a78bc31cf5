# The two commands a newcomer types are `make run` and `make test`; the rest is for developers.
JOBS ?= $(shell nproc)

.PHONY: run test build game configure bench whole-test asan-test tsan-test setup format format-check

setup:
	@bash scripts/setup

configure: setup
	@cmake --preset release >/dev/null

# The program, the episode modules and nothing else: what playing needs.
game: configure
	@bash scripts/build release -j $(JOBS) --target game

# Everything: the game, the tests and the benchmarks.
build: configure
	@bash scripts/build release -j $(JOBS)

run: game
	@./build/bin/cradlewee $(ARGS)

test: build
	@python3 scripts/run_tests.py release

# Every test program as one process, whole and then shuffled twice over (ctest runs one test a process):
# no test leans on what another left behind.
whole-test: build
	@python3 scripts/run_whole.py release $(JOBS)

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; $$b; done
	@echo "== the window"; bash bench/window_cpu.sh build/bin/cradlewee
	@echo "== every walkthrough painted"; ./build/bin/cradlewee --headless --autoplay all --paint | tail -1

asan-test: setup
	@cmake --preset asan >/dev/null
	@bash scripts/build asan -j $(JOBS)
	@python3 scripts/run_tests.py asan

# The renderer's and the sound's worker threads under ThreadSanitizer: their tests and every walkthrough
# painted.
tsan-test: setup
	@cmake --preset tsan >/dev/null
	@bash scripts/build tsan -j $(JOBS) --target test_render test_platform cradlewee game
	@bash scripts/tsan_run

# Every C++ file as .clang-format has it, with the distribution's pinned formatter.
format-check: setup
	@bash scripts/check_format

format: setup
	@bash scripts/check_format --fix
