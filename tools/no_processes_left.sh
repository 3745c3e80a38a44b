#!/usr/bin/env bash
# Fails, listing them, when processes whose executable lies under the given
# folder still run (a test's program left under a terminal that never
# closed, for example). Those that end within two seconds are not counted.
# Usage: no_processes_left.sh FOLDER WHAT-RAN
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 FOLDER WHAT-RAN" >&2; exit 2; }
folder=$(cd "$1" && pwd -P)

# Zombies have no executable to read, so they do not count.
running() {
  local proc exe
  for proc in /proc/[0-9]*; do
    exe=$(readlink "$proc/exe" 2>/dev/null) || continue
    case "$exe" in
      "$folder"/*) echo "${proc#/proc/} $(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null)" ;;
    esac
  done
  return 0
}

for _ in $(seq 1 20); do
  left=$(running)
  [ -z "$left" ] && exit 0
  sleep 0.1
done
echo "Left running after $2 (pid, command):" >&2
echo "$left" >&2
exit 1
