#!/usr/bin/env bash
# A KOI8-R terminal: the program's output, as that terminal reads it.
# Exits 77, which ctest reports as skipped, where no KOI8-R locale can be made.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

if ! made=$(localedef -i ru_RU -f KOI8-R "$work/ru_RU.KOI8-R" 2>&1); then
  echo "skipped: no KOI8-R locale can be made here (localedef: ${made##*$'\n'}; Debian package locales)"
  exit 77
fi
start_shell "LOCPATH=$work LANG=ru_RU.KOI8-R LC_ALL=ru_RU.KOI8-R"
keys "script -q -f -c $ONDRAVA $work/typescript" Enter
for _ in $(seq 1 100); do
  if iconv -f KOI8-R -t UTF-8 "$work/typescript" 2>/dev/null | grep -q 'Функции'; then
    echo "KOI8-R terminal end to end: ok"
    exit 0
  fi
  sleep 0.05
done
fail "no KOI8-R Cyrillic written"
