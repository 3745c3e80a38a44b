#!/usr/bin/env bash
# CPU time the program uses while it waits in its main menu for 10 s.
# Usage: bench/idle_cpu.sh build/default/app/ondrava
set -euo pipefail
binary=$(realpath "$1")
socket="ondrava-idle-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 "env LANG=C.UTF-8 TERM=xterm-256color $binary"
sleep 1
tmux -L "$socket" send-keys Escape
sleep 1
pid=$(pgrep -n -f "^$binary$")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU time in 10 s of waiting: $(( (after - before) * 1000 / hz )) ms ($(( after - before )) ticks of 1/$hz s)"
