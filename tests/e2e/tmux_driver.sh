# Helpers for driving the real program in a private tmux server.
# Source this file; set ONDRAVA to the binary first.

export LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color
servers=0
server_pid=
tmux_() { tmux -L "$socket" "$@"; }

# Each server gets a socket of its own: a client that reaches a server
# still ending after kill-server dies with "server exited unexpectedly".
next_server() {
  servers=$((servers + 1))
  socket="ondrava-e2e-$$-$servers"
}
next_server

# Starts a server with one 80 x 25 window running the command.
new_session() {
  tmux_ -f /dev/null new-session -d -x 80 -y 25 "$1"
  server_pid=$(tmux_ display -p '#{pid}')
}

# Children of a process, from /proc (procps may be missing). The command
# name in parentheses may hold spaces ("tmux: server"): fields after it.
children_of() {
  local stat line state ppid
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$stat" || continue
    read -r state ppid _ <<<"${line##*) }"
    [ "$ppid" = "$1" ] && echo "${line%% *}"
  done
  return 0
}
descendants_of() {
  local child
  for child in $(children_of "$1"); do
    echo "$child"
    descendants_of "$child"
  done
}

# Whether a process has ended; a zombie not yet collected by its parent has.
ended() {
  local line state
  read -r line 2>/dev/null <"/proc/$1/stat" || return 0
  read -r state _ <<<"${line##*) }"
  [ "$state" = Z ]
}

# Waits a second for the processes to end, sends those left SIGTERM, and
# SIGKILL a second later.
end_processes() {
  local signal pid left
  for signal in TERM KILL -; do
    for _ in $(seq 1 20); do
      left=()
      for pid in "$@"; do ended "$pid" || left+=("$pid"); done
      [ ${#left[@]} -eq 0 ] && return 0
      sleep 0.05
    done
    [ "$signal" = - ] || kill "-$signal" "${left[@]}" 2>/dev/null || true
  done
  echo "still running: ${left[*]}" >&2
}

# Ends the current server and every process it started (a program under
# script(1) outlives the closed terminal), waits until they have gone, and
# removes the server's socket.
cleanup() {
  [ -n "$server_pid" ] || return 0
  local started
  started=$(descendants_of "$server_pid")
  tmux_ kill-server 2>/dev/null || true
  end_processes "$server_pid" $started
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  server_pid=
}
trap cleanup EXIT
# A test stopped by a signal ends its processes too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  tmux_ capture-pane -p >&2 || true
  exit 1
}

# Starts a plain shell in an 80 x 25 window.
start_shell() {
  new_session "env -i HOME=$HOME PATH=$PATH LANG=$LANG LC_ALL=$LC_ALL TERM=$TERM ${1:-} bash --norc --noprofile"
  tmux_ set-option -g status off >/dev/null
  wait_for 'bash-[0-9.]+[$#]'
}

screen_text() { tmux_ capture-pane -p; }
screen_with_colours() { tmux_ capture-pane -p -e; }

# Waits up to 5 s for a line of the screen to match the extended regex.
wait_for() {
  local pattern=$1
  for _ in $(seq 1 100); do
    if screen_text | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.05
  done
  fail "timed out waiting for: $pattern"
}

wait_gone() {
  local pattern=$1
  for _ in $(seq 1 100); do
    if ! screen_text | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.05
  done
  fail "still on screen: $pattern"
}

keys() { tmux_ send-keys "$@"; }

# From the Oceanology menu just opened to the form of Плотность
# (Уравнение состояния).
open_density() {
  wait_for '║Геофизика'
  keys Down Down Down Down Down Enter
  wait_for '║Электропров. в соленость'
  keys Down Down Down Down Enter
  wait_for 'P,T,S═►'
}
