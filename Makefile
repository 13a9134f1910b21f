# A thin front for the CMake presets. Every target installs what it lacks first.
JOBS ?= $(shell nproc)

.PHONY: all run test lint format packages clean

all: build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

run: all
	build/release/bin/quillmoor

test: build/test/build.ninja
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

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
