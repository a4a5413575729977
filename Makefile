# Set-up, build and run on a fresh Debian machine.
#   make play [VOLUME=N]   install what is missing, build, play volume N (default 1)
#   make test              install what is missing, build with sanitizers, run every test
#   make bench             build optimised and run the benchmarks
#   make fuzz [FUZZ_SECONDS=N]  run the key decoder fuzzer for N seconds (default 60)

VOLUME ?= 1
JOBS   ?= $(shell nproc 2>/dev/null || echo 4)
FUZZ_SECONDS ?= 60
FUZZ_BUILD   ?= build/fuzz

PACKAGES := g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            libsdl2-dev libncurses-dev libvterm-dev tmux procps clang libclang-rt-14-dev

.PHONY: deps play test bench fuzz clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" -eq 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing || exit 1; \
	  else \
	    echo "These Debian packages are missing. Install them with:"; \
	    echo "  sudo apt-get install -y --no-install-recommends$$missing"; \
	    exit 1; \
	  fi; \
	fi

build/play/CMakeCache.txt: | deps
	cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DQUORBLE_TESTS=OFF -DQUORBLE_BENCH=OFF

play: deps build/play/CMakeCache.txt
	cmake --build build/play -j $(JOBS)
	@if [ -x build/play/programs/volume$(VOLUME) ]; then \
	  build/play/programs/volume$(VOLUME); \
	else \
	  echo "There is no volume $(VOLUME) program yet."; \
	fi

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUORBLE_SANITIZE=ON -DQUORBLE_BENCH=OFF
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUORBLE_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

# The fuzzer is built with clang in a directory of its own; what it learns
# stays there.
fuzz: deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/key_decoder_fuzz $(FUZZ_BUILD)/corpus -dict=fuzz/key_decoder.dict \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=10 \
	  -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1

clean:
	rm -rf build
