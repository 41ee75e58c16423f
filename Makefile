# Two commands on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PLAY_DIR ?= build/play
TEST_DIR ?= build/test
CMAKE_GENERATOR ?= Ninja
ARGS ?=
FUZZ_DIR ?= build/fuzz
FUZZ_SECONDS ?= 3
FUZZ_JOBS ?= 4
TSAN_DIR ?= build/tsan
WEB_DIR ?= build/web
WEB_JOBS ?= 4
WEB_ADDRESS ?= 127.0.0.1
WEB_PORT ?= 8080

.PHONY: play test build build-test deps bench fuzz tsan screens clean web serve test-web

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(PLAY_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARROM_SANITIZE=OFF -DCARROM_TESTS=OFF -DCARROM_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS)

play: build
	$(PLAY_DIR)/carrom $(ARGS)

build-test: deps
	cmake -S . -B $(TEST_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARROM_SANITIZE=ON -DCARROM_WERROR=ON -DCARROM_TESTS=ON -DCARROM_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

# CARROM_OFFLINE=1: the tests never send the game's network probe out (the
# probe's own tests answer it from a server on 127.0.0.1).
test: build-test
	cd $(TEST_DIR) && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen CARROM_OFFLINE=1 ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory tsan
	@$(MAKE) --no-print-directory fuzz

# The reward-video bridge's tests (its service thread, the hand-over to the
# game thread) under the thread sanitizer, in a build folder of their own:
# only that binary and the few libraries it uses are built.
tsan: deps
	cmake -S . -B $(TSAN_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARROM_TSAN=ON -DCARROM_WERROR=ON \
	  -DCARROM_TESTS=ON -DCARROM_BENCH=OFF >/dev/null
	cmake --build $(TSAN_DIR) -j $(JOBS) --target ads_bridge_test
	cd $(TSAN_DIR) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" CARROM_ASSETS_DIR=$(CURDIR)/assets \
	  setarch $$(uname -m) -R tests/services/ads/ads_bridge_test --gtest_brief=1

# Every fuzz target for FUZZ_SECONDS each (a short run in `make test`; e.g.
# `make fuzz FUZZ_SECONDS=60` for a longer one). libFuzzer needs clang.
fuzz: deps
	@if command -v clang++ >/dev/null 2>&1; then \
	  cmake -S . -B $(FUZZ_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	    -DCMAKE_CXX_FLAGS=-O1 -DCARROM_SANITIZE=ON -DCARROM_WERROR=ON -DCARROM_TESTS=OFF -DCARROM_BENCH=OFF \
	    -DCARROM_FUZZ=ON >/dev/null && \
	  cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets && \
	  bash scripts/run-fuzz.sh --build $(FUZZ_DIR) --seconds $(FUZZ_SECONDS) --jobs $(FUZZ_JOBS); \
	else \
	  echo "clang++ not found: the fuzz runs are skipped"; \
	fi

# Every flow script played, its screenshots on one sheet per language:
# build/screens/sheet-en.png and sheet-hi.png (see tools/screens.sh).
screens: build
	bash tools/screens.sh --build $(PLAY_DIR) --out build/screens

bench: deps
	cmake -S . -B build/bench -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCARROM_TESTS=OFF -DCARROM_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

# The browser build: Debian's emscripten, and the libraries built once from
# Debian's source packages (scripts/web-deps.sh, cached in build/web-deps),
# then the game into $(WEB_DIR). Nothing here is part of `make play` or
# `make test`.
web:
	@bash scripts/web-deps.sh --jobs $(WEB_JOBS)
	cmake -S . -B $(WEB_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/WebToolchain.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DCARROM_TESTS=OFF -DCARROM_BENCH=OFF
	cmake --build $(WEB_DIR) -j $(WEB_JOBS)
	@echo "Built the browser game in $(WEB_DIR); \`make serve\` serves it"

# Serves the browser build on $(WEB_ADDRESS):$(WEB_PORT); e.g.
# `make serve WEB_ADDRESS=0.0.0.0` for a phone on the same network.
serve:
	python3 scripts/web-serve.py --folder $(WEB_DIR) --address $(WEB_ADDRESS) --port $(WEB_PORT)

# Flow scripts in the browser build, in headless chromium at 412 × 915 with
# touch, in English and Hindi (WEB_FLOWS="home.txt break.txt" for a few),
# then the other browser tests; screenshots land in build/web-screens/.
# CI runs it after `make test` (.ci/run).
WEB_FLOWS ?=
test-web: web
	bash scripts/web-test.sh --build $(CURDIR)/$(WEB_DIR) $(WEB_FLOWS)

clean:
	rm -rf build
