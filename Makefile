# The two entry points of the project: `make play` and `make test`.
.PHONY: play test deps build-release build-debug build-asan content clean

JOBS ?= $(shell nproc 2>/dev/null || echo 2)

deps:
	./scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

play: build-release
	./build/release/src/hosts/zembra

test: build-debug build-asan
	ctest --preset debug -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j $(JOBS)

clean:
	rm -rf build
