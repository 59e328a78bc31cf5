# The two commands a newcomer types are `make run` and `make test`; the rest is for developers.
JOBS ?= $(shell nproc)

.PHONY: run test build bench asan-test setup

setup:
	@bash scripts/setup

build: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@./build/bin/cradlewee $(ARGS)

test: build
	@ctest --preset release

bench: build
	@for b in build/bin/bench_*; do echo "== $$b"; $$b; done

asan-test: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan
