#!/usr/bin/env bash
# The real program in a real terminal: the main screen, a move, the end.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

start_shell
keys "clear; echo USER-SCREEN; $ONDRAVA; echo EXIT=\$?" Enter
wait_for 'Информация'
wait_for '╔═+Функции═+╗'
screen_text | grep -q '║Математика' || fail "main menu items missing"
screen_text | grep -q 'Esc-Возврат F1-Справка F4-Редактор F5-ДОС F6-Кальк. F7-Настр. Alt+Q-Выход' || fail "status line"
screen_text | grep -q 'Ондрава 2.13' || fail "title line"
screen_text | grep -q 'USER-SCREEN' && fail "the user's screen shows through"

keys Escape
wait_gone 'Информация'
wait_for '[0-9]{2}:[0-9]{2}:[0-9]{2} *$'
highlighted_row() { screen_with_colours | grep -n "$1" | head -1; }
before=$(highlighted_row 'Настройка')
keys Down
for _ in $(seq 1 50); do
  [ "$(highlighted_row 'Настройка')" != "$before" ] && break
  sleep 0.05
done
[ "$(highlighted_row 'Настройка')" != "$before" ] || fail "Down did not move the highlight"

# One computation: Плотность of 0 dbar, 10 °C, 35.
keys Down Enter
wait_for '╔═+Океанология═+╗'
open_density
keys "0 10 35" Enter
wait_for 'in situ═► 1026\.952; аном\.═►  26\.952'
keys Escape
wait_gone 'P,T,S═►'
keys Escape
wait_for '║Геофизика'
keys Escape
wait_for '╔═+Функции═+╗'

keys Escape
wait_for '^EXIT=0'
screen_text | grep -q 'USER-SCREEN' || fail "the user's screen did not come back"
screen_text | grep -q 'Нормальное завершение программы.' || fail "closing line missing"
screen_text | grep -q 'Функции' && fail "the program's screen stayed"
echo "main screen end to end: ok"
