#!/usr/bin/env bash
# Time from starting the program to its first full screen (the information
# text over the main screen), over 20 starts in tmux.
# Usage: bench/startup_time.sh build/default/app/ondrava
set -euo pipefail
binary=$(realpath "$1")
socket="ondrava-start-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 "env -i PATH=/usr/bin:/bin bash --norc --noprofile"
sleep 0.3
best=999999
total=0
for run in $(seq 1 20); do
  tmux -L "$socket" send-keys "clear" Enter
  sleep 0.1
  start=$(date +%s%N)
  tmux -L "$socket" send-keys "LANG=C.UTF-8 TERM=xterm-256color $binary" Enter
  until tmux -L "$socket" capture-pane -p | grep -q 'Alt+Q-Выход'; do sleep 0.002; done
  until tmux -L "$socket" capture-pane -p | grep -q 'Выход - Esc.'; do sleep 0.002; done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  total=$(( total + elapsed ))
  [ "$elapsed" -lt "$best" ] && best=$elapsed
  tmux -L "$socket" send-keys Escape Escape
  sleep 1.5
done
echo "first full screen after: best $best ms, mean $(( total / 20 )) ms over 20 starts (tmux polling included)"
