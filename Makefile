# Thin wrapper over the CMake presets.
.PHONY: build run test test-asan bench fuzz format check-format clean

# build and run make the program alone; test, bench and fuzz build what they run.
build:
	cmake --preset run >/dev/null
	cmake --build --preset run

run:
	tools/install_packages.sh run
	$(MAKE) --no-print-directory build
	./build/run/app/ondrava

# A test workflow, then its closing line of counts from ctest's JUnit file
# (when the tests ran); the workflow's exit status stays that of the target.
define run_tests
	rm -f build/$(2)/test-results.xml
	status=0; cmake --workflow --preset $(1) || status=$$?; \
	  if [ -f build/$(2)/test-results.xml ]; then python3 tools/test_summary.py build/$(2)/test-results.xml; fi; \
	  exit $$status
endef

test:
	tools/install_packages.sh test
	$(call run_tests,test,default)

test-asan:
	tools/install_packages.sh test
	$(call run_tests,test-asan,asan)

bench:
	cmake --preset default >/dev/null
	cmake --build --preset default
	for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Each fuzz target for FUZZ_SECONDS (default 60), starting from its seeds;
# a finding stops the run, its input kept in build/fuzz/findings/. Paths
# are absolute: the whole-program target works in a folder of its own.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = number_fields number_format key_bytes form_keys station_readers calculator_keys data_file program_keys cast_reader argo_reader cnv_reader exchange_reader odv_reader
fuzz:
	tools/install_packages.sh test
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz
	mkdir -p build/fuzz/findings
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t && \
	  ./build/fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(CURDIR)/build/fuzz/findings/$$t- \
	    $(CURDIR)/build/fuzz/corpus/$$t $(CURDIR)/tests/fuzz/seeds/$$t || exit 1; \
	done

# clang-format takes whatever it is given for C++ (a CMakeLists.txt among
# them, and mangles it): it is given the C++ files alone.
CXX_FILES = find . \( -path ./build -o -path './build-*' \) -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0
format:
	$(CXX_FILES) | xargs -0 clang-format -i

check-format:
	$(CXX_FILES) | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf build
