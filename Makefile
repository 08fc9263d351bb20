# Everyday commands over the CMake presets: `make run`, `make test`, `make bench`.
PRESET ?= dev
BUILD  := build/$(PRESET)
SUDO   := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
FUZZ_SECONDS ?= 10

.PHONY: all deps node-check build release test test-native test-page fuzz bench run measure screenshots clean

all: build

# Installs the Debian packages of tools/debian-packages.txt that are missing, Node.js when it is
# missing, and the page's npm packages from the lockfile.
deps:
	@missing=$$(grep -v '^\s*#' tools/debian-packages.txt | grep . | while read -r p; do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed' || echo "$$p"; \
	done); \
	command -v node >/dev/null || missing="$$missing nodejs npm"; \
	if [ -n "$$(echo $$missing)" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi
	@$(MAKE) --no-print-directory node-check
	@if [ -f ui/package.json ]; then \
	  if [ ! -d ui/node_modules ] || [ ui/package-lock.json -nt ui/node_modules/.package-lock.json ]; then \
	    cd ui && npm ci --no-audit --no-fund; \
	  fi; \
	fi

# The page, its tests and the end-to-end scripts run on the Node.js that Debian 12 ships (18) and on
# newer ones; the oldest supported major version is the one ui/package.json names under "engines".
node-check:
	@node tools/conferir-node.cjs

build:
	@if [ -f ui/package.json ]; then cd ui && npm run --silent build; fi
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

release:
	$(MAKE) build PRESET=release

test: deps
	$(MAKE) build
	$(MAKE) test-page
	$(MAKE) test-native
	$(MAKE) fuzz

test-native:
	tools/com-tela.sh ctest --preset $(PRESET) -j $$(nproc)

test-page:
	@if [ -f ui/package.json ]; then cd ui && npm test; fi

# Builds the libFuzzer targets with clang and runs each briefly over its seed corpus.
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	@for alvo in $$(find build/fuzz -name 'fuzz_*' -type f -executable | sort); do \
	  nome=$$(basename $$alvo | sed 's/^fuzz_//'); \
	  corpus=$$(ls -d motor/fuzz/corpus/$$nome casca/fuzz/corpus/$$nome apps/app/fuzz/corpus/$$nome 2>/dev/null | head -1); \
	  mkdir -p build/fuzz/corpus/$$nome; \
	  echo "fuzzing $$nome for $(FUZZ_SECONDS)s"; \
	  $$alvo -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -print_final_stats=0 \
	    build/fuzz/corpus/$$nome $$corpus >build/fuzz/$$nome.log 2>&1 \
	    || { tail -50 build/fuzz/$$nome.log; exit 1; }; \
	done

bench:
	$(MAKE) build PRESET=release
	build/release/motor/motor_bench
	build/release/apps/app/app_bench
	build/release/apps/app/mk-varredura

run: deps
	$(MAKE) build PRESET=release
	build/release/apps/app/marlowen-korvane

# The program beside a bare WebKitGTK window, measured the same way in one run: start-up, key press
# to result drawn, memory at rest and after 300 checks, idle CPU, an 8 MiB call; ours / bare / ratio.
measure: deps
	$(MAKE) build PRESET=release
	tools/com-tela.sh tools/medir.sh build/release/apps/app/marlowen-korvane

# Screenshots of every screen from the real program (build/capturas) and of the page alone
# (ui/screenshots), in light, dark and Arabic, for people to look at.
screenshots: deps
	$(MAKE) build PRESET=release
	tools/capturas.sh build/release/apps/app/marlowen-korvane build/capturas
	cd ui && npm run --silent screenshots

clean:
	rm -rf build ui/dist
