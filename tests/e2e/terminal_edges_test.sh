#!/usr/bin/env bash
# The terminal going away, signals, locales, terminal types and window sizes,
# one case a row: the program ends in time with the status of its end, and
# the terminal is as it was.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
environment="env -i HOME=$HOME PATH=$PATH LANG=$LANG LC_ALL=$LC_ALL TERM=$TERM SHELL=/bin/sh"

# The program's pid among the processes of the pane, once it runs.
program_pid() {
  local pane p
  for _ in $(seq 1 100); do
    pane=$(tmux_ display -p '#{pane_pid}' 2>/dev/null) || true
    for p in $pane $(descendants_of "$pane"); do
      [ "$(cat "/proc/$p/comm" 2>/dev/null)" = ondrava ] && echo "$p" && return 0
    done
    sleep 0.05
  done
  fail "the program did not start"
}

gone_within_a_second() {
  for _ in $(seq 1 20); do
    [ -e "/proc/$1" ] || return 0
    sleep 0.05
  done
  fail "still running a second later: $(cat "/proc/$1/stat" 2>/dev/null)"
}

# Waits for the status file a wrapper writes when the program has ended.
status_is() {
  for _ in $(seq 1 100); do
    [ -s "$work/status" ] && break
    sleep 0.05
  done
  [ "$(cat "$work/status" 2>/dev/null)" = "$1" ] || fail "exit status $(cat "$work/status" 2>/dev/null), not $1"
}

main_screen_up() {
  wait_for 'Информация'
  keys Escape
  wait_gone 'Информация'
}

# The shell holds the terminal's foreground group when the terminal closes:
# no hang-up signal reaches the program, only the closed terminal.
hangup_during_shell() {
  new_session "$environment sh -c 'trap \"\" HUP; $ONDRAVA; echo \$? > $work/status'"
  local pid
  pid=$(program_pid)
  main_screen_up
  keys F5
  wait_for 'Для возврата наберите команду Еxit'
  wait_for '^[$#] *$'
  tmux_ kill-pane
  gone_within_a_second "$pid"
  status_is 129
}

started_without_controlling_terminal() {
  new_session "$environment setsid -w sh -c '$ONDRAVA; echo \$? > $work/status'"
  local pid
  pid=$(program_pid)
  main_screen_up
  tmux_ kill-pane
  gone_within_a_second "$pid"
  status_is 129
}

# Runs the program from a shell in the pane; returns when its main screen is up.
start_from_shell() {
  start_shell
  keys "ulimit -c 0; stty -g > $work/modes-before; clear; echo USER-SCREEN; $ONDRAVA" Enter
  main_screen_up
}

# Asked once the program has ended: a list with it would be cut short by
# a shell that sees its child end by SIGINT.
exit_status_is() {
  keys "echo EXIT=\$?" Enter
  wait_for "^EXIT=$1\$"
}

terminal_as_before() {
  wait_for 'USER-SCREEN'
  keys "stty -g > $work/modes-after" Enter
  for _ in $(seq 1 100); do [ -s "$work/modes-after" ] && break; sleep 0.05; done
  cmp -s "$work/modes-before" "$work/modes-after" || fail "tty modes $(cat "$work/modes-after"), not $(cat "$work/modes-before")"
  [ "$(tmux_ display -p '#{alternate_on} #{cursor_flag}')" = "0 1" ] || fail "alternate screen on or cursor hidden"
}

# After the shell was killed, the program takes the terminal back: keys act.
killed_shell() {
  start_from_shell
  local pid
  pid=$(program_pid)
  keys F5
  wait_for 'Для возврата наберите команду Еxit'
  wait_for '^[$#] *$'
  kill -9 "$(children_of "$pid")"
  wait_for '╔═+Функции═+╗'
  keys Escape
  wait_for 'Нормальное завершение программы'
  exit_status_is 0
  terminal_as_before
}

killed_by() {
  start_from_shell
  local pid
  pid=$(program_pid)
  kill "-$1" "$pid"
  gone_within_a_second "$pid"
  exit_status_is "$2"
  terminal_as_before
}

dumb_terminal_refused() {
  start_shell
  keys "TERM=dumb $ONDRAVA; echo EXIT=\$?" Enter
  wait_for 'cannot place the cursor'
  wait_for '^EXIT=1$'
  screen_text | grep -q 'Функции' && fail "a screen was drawn"
  return 0
}

# Keys do nothing while the screen cannot be seen; the notice is wrapped.
too_small_window() {
  start_from_shell
  local pid
  pid=$(program_pid)
  tmux_ resize-window -x 40 -y 20
  wait_for '^Окно терминала меньше 80 x 25:$'
  wait_for '^увеличьте его\.$'
  keys Escape
  keys Escape
  for _ in $(seq 1 30); do
    [ -e "/proc/$pid" ] || fail "Esc ended the program unseen"
    sleep 0.05
  done
  kill -TERM "$pid"
  gone_within_a_second "$pid"
  exit_status_is 143
}

locale_start() {
  start_shell "LANG=$1 LC_ALL=$1"
  keys "$ONDRAVA" Enter
  wait_for "$2"
  wait_for "$3"
}

while read -r name command; do
  [ -z "$name" ] && continue
  rm -f "$work/status" "$work/modes-after"
  next_server
  $command
  cleanup
  echo "$name: ok"
done <<'CASES'
hang-up-during-F5          hangup_during_shell
setsid-start-and-hang-up   started_without_controlling_terminal
killed-F5-shell            killed_shell
SIGUSR1                    killed_by USR1 138
SIGPIPE                    killed_by PIPE 141
SIGXCPU                    killed_by XCPU 152
SIGTERM                    killed_by TERM 143
SIGINT                     killed_by INT 130
TERM=dumb                  dumb_terminal_refused
too-small-window           too_small_window
missing-ru_RU.UTF-8        locale_start ru_RU.UTF-8 ║Математика ║Настройка
C-locale                   locale_start C [|]Matematika Kodirovka.ANSI_X3.4-1968:.kirillica.latinicej
CASES
echo "terminal edges end to end: ok"
