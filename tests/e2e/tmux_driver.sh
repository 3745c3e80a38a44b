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

# Whether a process has ended; a zombie not yet collected by its parent has.
ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# Ends the current server, waits until it has gone and removes its socket.
cleanup() {
  [ -n "$server_pid" ] || return 0
  tmux_ kill-server 2>/dev/null || true
  for _ in $(seq 1 100); do
    ended "$server_pid" && break
    sleep 0.05
  done
  ended "$server_pid" || kill -KILL "$server_pid" 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  server_pid=
}
trap cleanup EXIT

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
