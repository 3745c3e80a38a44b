#!/usr/bin/env bash
# F4 runs the user's editor and F5 a shell; the program's screen comes back.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
# Both tell which descriptors beyond the standard three they were given.
cat > "$work/inherited" <<'SCRIPT'
printf ' inherited:'
for fd in 3 4 5 6 7 8 9; do [ -e /proc/$$/fd/$fd ] && printf ' %s' $fd; done
echo
SCRIPT
cat > "$work/editor" <<SCRIPT
#!/bin/sh
# An editor that clears the whole screen.
printf '\033[2J\033[HEDITOR-RAN'
. $work/inherited
read line
SCRIPT
cat > "$work/shell" <<SCRIPT
#!/bin/sh
printf SHELL-RAN
. $work/inherited
while read line; do [ "\$line" = exit ] && exit 0; done
SCRIPT
chmod +x "$work/editor" "$work/shell"

start_shell "EDITOR=$work/editor SHELL=$work/shell"
keys "$ONDRAVA; echo EXIT=\$?" Enter
wait_for 'Информация'
keys Escape
wait_gone 'Информация'
main_screen=$(screen_text | sed '1s/[0-9:]* *$//')

same_main_screen() {
  for _ in $(seq 1 100); do
    [ "$(screen_text | sed '1s/[0-9:]* *$//')" = "$main_screen" ] && return 0
    sleep 0.05
  done
  fail "the main screen did not come back as it was"
}

keys F4
wait_for '^EDITOR-RAN'
screen_text | grep -q '^EDITOR-RAN inherited:$' || fail "the editor inherited descriptors"
screen_text | grep -q 'Функции' && fail "the editor did not get the screen"
keys Enter
same_main_screen

keys F5
# The shell writes on the line after the message.
wait_for '^SHELL-RAN'
screen_text | grep -q '^SHELL-RAN inherited:$' || fail "the shell inherited descriptors"
screen_text | head -1 | grep -q '^Для возврата наберите команду Еxit\. *$' || fail "the message has no line of its own"
keys exit Enter
same_main_screen
[ "$(tmux_ display -p '#{cursor_flag}')" = 0 ] || fail "the cursor is shown again"

keys Escape
wait_for '^EXIT=0'
echo "external programs end to end: ok"
