#!/usr/bin/env bash
# A station run that lasts on a terminal shows one line of its progress in
# place of a line per station, cleared before the closing message.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"
work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT

# Three parts of 1,500 stations of 10 levels, the later ones coming through
# the pipe after a pause, so that the run lasts whatever the machine.
for part in 0 1 2; do
  awk -v first=$((part * 1500 + 1)) 'BEGIN {
    for (n = first; n < first + 1500; ++n) {
      print n, "60.00", "30.00", 10
      for (l = 0; l < 10; ++l) print l * 100, 10 - l * 0.5, 35
    }
  }' >"$work/part$part.txt"
done

start_shell
keys "cd $work; (cat part0.txt; sleep 2; cat part1.txt; sleep 3; cat part2.txt) | $ONDRAVA stations I --pressures --csv - -o t.csv; echo EXIT=\$?" Enter
wait_for '^[0-9]+ (kB|MB) read, [0-9]+ stations, [0-9]+ levels/s'
wait_for '^EXIT=0'
screen_text | grep -q '^File processed: 4500 stations, 45000 levels\.$' || fail "no closing message of its own line"
! screen_text | grep -q 'read, ' || fail "the progress line was left"
! screen_text | grep -q 'Station [0-9]* processed' || fail "a line per station on the terminal"
echo "progress line on a terminal: ok"
