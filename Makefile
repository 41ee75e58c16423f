# Two commands on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PLAY_DIR ?= build/play
TEST_DIR ?= build/test
CMAKE_GENERATOR ?= Ninja
ARGS ?=

.PHONY: play test build build-test deps bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(PLAY_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARROM_SANITIZE=OFF -DCARROM_TESTS=OFF -DCARROM_BENCH=OFF
	cmake --build $(PLAY_DIR) -j $(JOBS)

play: build
	$(PLAY_DIR)/carrom $(ARGS)

build-test: deps
	cmake -S . -B $(TEST_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARROM_SANITIZE=ON -DCARROM_WERROR=ON -DCARROM_TESTS=ON -DCARROM_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCARROM_TESTS=OFF -DCARROM_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
