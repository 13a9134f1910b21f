# A thin front for the CMake presets. Every target installs what it lacks first.
JOBS ?= $(shell nproc)

.PHONY: all run sheets bench test soak balance lint format packages clean

all: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

run: all
	build/release/bin/quillmoor

sheets: all
	build/release/bin/quillmoor-sheets $(IDS)

bench: all
	build/release/bin/quillmoor-bench

test: build/test/build.ninja
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# The monkey over 20 seeds and four prepared profiles, under the sanitizers, three runs at a time.
soak: build/test/build.ninja
	cmake --build --preset test -j $(JOBS) --target quillmoor-drive
	scripts/soak --jobs 3

# Every level unattended, at its stated power and at half of it.
balance: all
	build/release/bin/quillmoor-balance --jobs 3

lint: build/test/build.ninja
	JOBS=$(JOBS) scripts/lint

format: packages
	scripts/lint --format

build/%/build.ninja: | packages
	cmake --preset $*

packages:
	@scripts/install-packages

clean:
	rm -rf build
