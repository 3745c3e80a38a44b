#!/usr/bin/env bash
# A journal that cannot be written: the first failure is a line on the
# screen, and the closing message says the journal is incomplete.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

start_shell
keys "clear; $ONDRAVA --journal /dev/full; echo EXIT=\$?" Enter
wait_for 'Информация'
keys Escape
wait_gone 'Информация'

# Плотность of 0 dbar, 10 °C, 35, twice: the notice comes once.
keys Down Down Enter
open_density
keys "0 10 35" Enter
wait_for 'Журнал неполон: No space left on device\.'
keys "0 20 35" Enter
wait_for 'in situ═► 1024\.763'
[ "$(screen_text | grep -c 'Журнал неполон')" = 1 ] || fail "the notice came more than once"
keys Escape Escape Escape
wait_for '╔═+Функции═+╗'
keys Escape
wait_for '^EXIT=0'
screen_text | grep -q 'Нормальное завершение программы.' || fail "closing line missing"
screen_text | grep -q '^Журнал /dev/full неполон: No space left on device.$' || fail "the closing message says nothing of the journal"
echo "journal failure end to end: ok"
