# Thin wrapper over the CMake presets.
.PHONY: build run test test-asan bench clean

build:
	cmake --preset default >/dev/null
	cmake --build --preset default

run: build
	./build/default/app/ondrava

test:
	cmake --workflow --preset test

test-asan:
	cmake --workflow --preset test-asan

bench: build
	for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
