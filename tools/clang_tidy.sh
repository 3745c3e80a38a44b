#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the sources of the program's folders
# (ONDRAVA_FOLDERS of CMakeLists.txt: not tests/, bench/ or examples/);
# any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang's own compile commands: the GCC build's may hold options clang lacks.
cmake --preset tidy >/dev/null
folders=$(sed -n 's/^set(ONDRAVA_FOLDERS \(.*\))$/\1/p' CMakeLists.txt | tr ' ' '|')
[ -n "$folders" ] || { echo "clang_tidy.sh: no ONDRAVA_FOLDERS in CMakeLists.txt" >&2; exit 2; }
run-clang-tidy -p build/tidy -j "${TIDY_JOBS:-6}" -quiet "^$(pwd)/($folders)/[^/]*\.cpp\$"
