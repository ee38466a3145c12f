# The two entry points of the project: `make play` and `make test`.
.PHONY: play test balance soak fuzz fuzz-quick deps build-release build-debug build-asan play-build format format-check lint clean web serve web-test

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SOURCES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')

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

# Only the game and the build stamp it reads: no tests, benchmarks or content tools.
play-build: deps
	@echo "Building the game (the first build takes a few minutes; later ones only what changed)..."
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zembra UpdateBuildtimeConstants

play: play-build
	./build/release/src/hosts/zembra

test: format-check build-debug build-asan web
	ctest --preset debug -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j $(JOBS)
	node --test tests/web/
	$(MAKE) fuzz-quick

# The fuzz targets (save document, tournament file, configuration documents, scenario lines),
# each for FUZZ_SECONDS from its seeds; `make test` gives each a few seconds.
FUZZ_SECONDS ?= 60
fuzz: deps
	JOBS=$(JOBS) ./scripts/fuzz.sh $(FUZZ_SECONDS)

fuzz-quick: deps
	JOBS=$(JOBS) ./scripts/fuzz.sh 5

# The browser host: build/web holds the page, the module and the content (Debian's emscripten).
# Built for size: the page loads faster on a phone, and the build takes a third of the time.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web: deps
	$(WEB_ENV) emcmake cmake -S src/hosts/web -B build/web-obj -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel
	$(WEB_ENV) cmake --build build/web-obj -j $(JOBS)

# Serves build/web on 127.0.0.1:8080; `make serve HOST=0.0.0.0` lets a phone on the network in.
HOST ?= 127.0.0.1
PORT ?= 8080
serve: web
	node scripts/serve-web.mjs build/web --host $(HOST) --port $(PORT)

# Headless Chromium plays the page at a phone's size against zembra-sim's run of the same script
# (`make test` runs them too). A clean web build takes about 6 CPU minutes; the tests under 3
# minutes on the clock, mostly waiting for the page.
web-test: web build-debug
	node --test tests/web/

# The balance runs: 30 days of the active, casual and idle players through the real game (a few
# minutes each, the three at once), their reports and charts written to docs/balance/.
BALANCE_DAYS ?= 30
balance: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target balancesim
	mkdir -p docs/balance
	for model in active casual idle; do \
	  ./build/release/tools/balancesim/balancesim --out docs/balance --days $(BALANCE_DAYS) --models $$model & \
	done; wait
	rm -rf docs/balance/data-*

# The long runs: the save killed at 10,000 random instants, and seven days of a bot's play in one
# run (live objects, memory and logged errors must not grow).
soak: build-debug
	ZEMBRA_KILL_ROUNDS=10000 ./build/debug/tests/game_tests --gtest_filter='SaveKill.*'
	ZEMBRA_SOAK_DAYS=7 ./build/debug/tests/scenario_tests --gtest_filter='Soak.*'

format:
	clang-format -i $(SOURCES)

# Fails, naming the files, when a source differs from .clang-format.
format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "Formatting: clean"

# clang-tidy reads its own compile database, file by file and without GCC's precompiled headers
# (it can read neither a .gch nor the unity batches' #include of .cpp files); it is only configured.
lint: build-debug
	cmake --preset debug -B build/lint -DZEMBRA_UNITY_BUILD=OFF -DZEMBRA_PRECOMPILED_HEADERS=OFF > /dev/null
	run-clang-tidy -p build/lint -quiet -j $(JOBS) -extra-arg=-Wno-unknown-warning-option '/(src|tools|tests|bench)/'

clean:
	rm -rf build
