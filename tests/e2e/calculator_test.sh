#!/usr/bin/env bash
# F6 in an Oceanology menu: the calculator over the left column, a function
# of a typed number, and Esc back to the menu with its highlight.
set -euo pipefail
ONDRAVA=$1
source "$(dirname "$0")/tmux_driver.sh"

start_shell
keys "$ONDRAVA; echo EXIT=\$?" Enter
wait_for 'Информация'
keys Escape
wait_gone 'Информация'
keys Down Down Enter
wait_for '═Океанология═'
keys Down F6
wait_for '║  C  ▌ CX ▌ CMn▌ RAD▌ DEG ║'
wait_for '═Память═'
# Sin of 30 degrees.
keys Down Down Down Right Right 3 0 Enter
wait_for '║X=> 0\.50000000000003'
# Asn of 2 is refused in the results window.
keys Down Right 2 Enter
wait_for '║Ошибка!!! │X│>1'

keys Escape
wait_gone 'CMn'
wait_for '═Океанология═'
screen_with_colours | grep -q $'\e\\[107mДинамика' || fail "the menu lost its highlight"

keys Escape Escape
wait_for '^EXIT=0'
echo "calculator end to end: ok"
