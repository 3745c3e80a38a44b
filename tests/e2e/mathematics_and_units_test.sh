#!/usr/bin/env bash
# Statistics of a file with a Cyrillic name typed on the keyboard, a
# regression, and a unit conversion, in a real terminal.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work"' EXIT
printf '1\n2\n3\n4\n' > "$work/глубины.txt"
printf '0 1\n1 3\n2 5\n9\n' > "$work/pairs.txt"

start_shell
keys "cd $work && $ONDRAVA; echo EXIT=\$?" Enter
wait_for 'Информация'
keys Escape
wait_gone 'Информация'

keys Enter
wait_for '═Математика═'
keys Down Down Enter
wait_for 'Имя входного файла=►'
keys 'нет.txt' Enter
wait_for 'Файл нет.txt не найден.'
keys 'глубины.txt' Enter
wait_for 'Файл обработан.'
screen_text | grep -q 'Имя входного файла: глубины.txt' || fail "file name line"
screen_text | grep -q 'Файл считан: N=    4' || fail "count line"
screen_text | grep -q 'Среднее значение       =    2.50000' || fail "mean"
screen_text | grep -q 'Коэффициент эксцесса   =   -1.36000' || fail "kurtosis"

keys Up Enter
wait_for 'Имя входного файла=►'
keys 'pairs.txt' Enter
wait_for 'Погрешность регрессии=     0.00000'
screen_text | grep -q 'Файл считан: N=    3' || fail "pairs count"
screen_text | grep -q 'B=     2.00000; Погрешность B=     0.00000' || fail "slope"

keys Escape
wait_for '═Функции═'
keys Down Down Down Enter
wait_for '═Перевод единиц═'
keys Down Enter
wait_for '═Скорость═'
keys Down Down Enter
wait_for 'М/с═►'
keys 10 Enter
wait_for 'Км/час═►  36.000011'
keys x Enter
wait_for 'Ошибка ввода. Повторите!!!'
keys Escape Escape Escape Escape
wait_for '^EXIT=0'
echo "mathematics and units end to end: ok"
