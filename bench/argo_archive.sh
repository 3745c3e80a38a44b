#!/usr/bin/env bash
# An archive of 2,000 one-profile Argo files (copies of a fixture made with
# ncgen) processed one process per file, as a loop over the files would,
# and all in one process with --output-dir; then, where Dask is installed,
# through examples/archive_on_dask.py on a local cluster with a task per
# file and with its default tasks of many files. Prints the times and the
# ratios. Usage: bench/argo_archive.sh build/default/app/ondrava [FILES]
set -euo pipefail
binary=$(realpath "$1")
files=${2:-2000}
fixture=$(dirname "$0")/../tests/data/argo/core_r.cdl
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/archive" "$work/each" "$work/once"
ncgen -o "$work/profile.nc" "$fixture"
for n in $(seq -w 1 "$files"); do cp "$work/profile.nc" "$work/archive/R6900000_$n.nc"; done
seconds() { local start=$(date +%s%N); "$@"; echo $(( ($(date +%s%N) - start) / 1000000 )); }
each() { for file in "$work"/archive/*.nc; do "$binary" stations I -q "$file" -o "$work/each/${file##*/}.out"; done; }
once() { "$binary" stations I -q "$work"/archive/*.nc --output-dir "$work/once"; }
one_per_file=$(seconds each)
one_process=$(seconds once)
cmp -s <(cat "$work"/each/*) <(cat "$work"/once/*) || { echo "argo_archive.sh: the tables differ" >&2; exit 1; }
echo "$files Argo files: one process per file $one_per_file ms, one process $one_process ms," \
  "$(awk "BEGIN { printf \"%.1f\", $one_per_file / $one_process }")x"
python=${PYTHON:-/usr/bin/python3}  # the script is for Debian's Python and its Dask
"$python" -c 'import distributed' 2>/dev/null || exit 0
script=$(dirname "$0")/../examples/archive_on_dask.py
dask_run() { rm -rf "$work/dask"; "$python" "$script" --ondrava "$binary" "$@" --mode I "$work/archive" "$work/dask" >/dev/null; }
per_task=$(seconds dask_run --files-per-task 1)
batched=$(seconds dask_run)
echo "through archive_on_dask.py: a task per file $per_task ms, tasks of many files $batched ms," \
  "$(awk "BEGIN { printf \"%.1f\", $per_task / $batched }")x"
