#!/usr/bin/env bash
# The command line's output files and standard streams, as a shell hands
# them over: redirections onto the input, runs that fail or are ended by a
# signal, closed descriptors.
set -euo pipefail
ONDRAVA=$1
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Runs ondrava with the arguments; its status in $status, standard error in err.
run() {
  status=0
  "$ONDRAVA" "$@" 2>err || status=$?
}
expect() { # status, what standard error says
  [ "$status" = "$1" ] || fail "status $status, not $1: $(cat err)"
  grep -qF -- "$2" err || fail "no '$2' in: $(cat err)"
}
partials() { ls -A | grep -c '\.part$' || true; }

cat >st.txt <<'END'
1 60.00 30.00 3
0 10.0 35.0
100 9.5 35.1
1000 4.0 34.9
2 45.30 -30.15 2
0 15.0 36.0
50 14.0 36.1
END
printf '7 10.0 20.0 2\n0 10 35\n10 x1 35\n' >bad.txt
cat st.txt bad.txt >halfbad.txt
"$ONDRAVA" stations I --pressures -q st.txt -o table.txt
printf '1\n2\n3\n' >values.txt

# Standard input or output that is the other end's file is refused, the file left as it was.
cp st.txt in.txt
status=0; "$ONDRAVA" stations I --pressures - -o in.txt <in.txt 2>err || status=$?
expect 2 "The output 'in.txt' is the file on standard input; it would be destroyed."
status=0; "$ONDRAVA" stations I --pressures in.txt 1<>in.txt 2>err || status=$?
expect 2 "Standard output is the input 'in.txt'; it would be destroyed."
status=0; "$ONDRAVA" stations I --pressures - <in.txt 1<>in.txt 2>err || status=$?
expect 2 "Standard output is the file on standard input; it would be destroyed."
status=0; "$ONDRAVA" stations I --pressures - -o link.txt <in.txt 2>err || status=$?
[ "$status" = 0 ] || fail "a new output beside standard input's file: status $status"
ln -sf in.txt link.txt
status=0; "$ONDRAVA" stations I --pressures - -o link.txt <in.txt 2>err || status=$?
expect 2 "The output 'link.txt' is the file on standard input"
cmp -s in.txt st.txt || fail "the input was written over"
cp values.txt v.txt
status=0; "$ONDRAVA" statistics v.txt 1<>v.txt 2>err || status=$?
expect 2 "Standard output is the input 'v.txt'; it would be destroyed."
status=0; "$ONDRAVA" regression - <v.txt 1<>v.txt 2>err || status=$?
expect 2 "Standard output is the file on standard input"
cmp -s v.txt values.txt || fail "the data file was written over"

# Standard input that is a folder cannot be read: a read failure, not an abort.
mkdir folder
for format in layout1 csv argo; do
  given=--depths; [ "$format" = layout1 ] || given=
  status=0; "$ONDRAVA" stations I $given --format "$format" - <folder 2>err || status=$?
  [ "$status" = 1 ] || fail "a folder on standard input ($format): status $status: $(cat err)"
done
# Terminals, pipes and /dev/null shared by both streams are no file to destroy.
"$ONDRAVA" stations I --pressures -q - <st.txt | cmp -s - table.txt || fail "a pipe out"
"$ONDRAVA" stations I --pressures - </dev/null >/dev/null 2>err || fail "/dev/null both ways: $(cat err)"

# A read failure keeps the table of the stations before it; with none, the file stays.
echo OLD >keep.txt
run stations I --pressures halfbad.txt -o keep.txt
expect 1 "at line 10 (station 7)"
cmp -s keep.txt table.txt || fail "the stations before the read failure were not kept"
echo OLD >keep.txt
run stations I --pressures bad.txt -o keep.txt
expect 1 "at line 3 (station 7)"
[ "$(cat keep.txt)" = OLD ] || fail "a read failure before any station emptied the file"
[ "$(partials)" = 0 ] || fail "a partial file left after a read failure"

# A write failure leaves the file as it was and nothing beside it.
echo OLD >keep.txt
# (File size limit 0; the messages go through a pipe, which it spares.)
said=$( (trap '' XFSZ; ulimit -f 0; "$ONDRAVA" stations I --pressures st.txt -o keep.txt 2>&1; echo "status $?") || true)
echo "$said" >err
status=${said##*status }
expect 3 "Write failure in 'keep.txt': File too large."
[ "$(cat keep.txt)" = OLD ] || fail "a write failure changed the file"
[ "$(partials)" = 0 ] || fail "a partial file left after a write failure"

# The mode: an existing file's kept, a new one's of the umask; a link stays a link.
chmod 640 keep.txt
"$ONDRAVA" stations I --pressures -q st.txt -o keep.txt
[ "$(stat -c %a keep.txt)" = 640 ] || fail "the mode of the file replaced: $(stat -c %a keep.txt)"
(umask 077 && "$ONDRAVA" stations I --pressures -q st.txt -o new.txt)
[ "$(stat -c %a new.txt)" = 600 ] || fail "the mode of a new file: $(stat -c %a new.txt)"
ln -s keep.txt keep-link.txt
"$ONDRAVA" stations I --pressures -q halfbad.txt -o keep-link.txt 2>/dev/null || true
[ -L keep-link.txt ] && cmp -s keep.txt table.txt || fail "the link was replaced, not its file"
# A pipe or a device as the output is written to, not replaced.
mkfifo out.fifo
cat out.fifo >from-fifo.txt &
"$ONDRAVA" stations I --pressures -q st.txt -o out.fifo
wait $!
[ -p out.fifo ] && cmp -s from-fifo.txt table.txt || fail "the table through a named pipe"
echo OLD >redirected.txt
inode=$(stat -c %i redirected.txt)
"$ONDRAVA" stations I --pressures -q st.txt -o /dev/stdout >>redirected.txt
[ "$(stat -c %i redirected.txt)" = "$inode" ] && cmp -s redirected.txt table.txt ||
  fail "-o /dev/stdout not written as standard output"
run stations I --pressures st.txt -o /dev/full
expect 3 "Write failure in '/dev/full': No space left on device."

# A signal during the run leaves the file as it was and removes the partial
# file; SIGKILL leaves the partial one, named as such. Job control, so that
# the background run does not ignore SIGINT.
set -m
mkfifo in.fifo
for signal in TERM INT HUP KILL; do
  echo OLD >keep.txt
  "$ONDRAVA" stations I --pressures -q in.fifo -o keep.txt 2>/dev/null &
  pid=$!
  exec 3>in.fifo
  for _ in $(seq 1 100); do cat st.txt >&3; done  # more than the first bytes read before the table opens
  for _ in $(seq 1 100); do [ "$(partials)" = 1 ] && break; sleep 0.05; done
  [ "$(partials)" = 1 ] || fail "no partial file while the run goes on"
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  exec 3>&-
  [ "$status" -gt 128 ] || fail "SIG$signal: status $status"
  [ "$(cat keep.txt)" = OLD ] || fail "SIG$signal changed the file"
  if [ "$signal" = KILL ]; then
    ls -A | grep -q '^keep\.txt\.......\.part$' || fail "the partial file of SIGKILL is not named so"
  else
    [ "$(partials)" = 0 ] || fail "SIG$signal left a partial file"
  fi
done
set +m

# A closed standard error does not send the messages into the table.
"$ONDRAVA" stations I --pressures - -o closed.txt <st.txt 2>&-
cmp -s closed.txt table.txt || fail "messages went into the table"
status=0; "$ONDRAVA" stations I --pressures st.txt >&- 2>err || status=$?
expect 3 "Write failure in -: Bad file descriptor."
"$ONDRAVA" stations I --pressures - -o empty.txt <&- 2>err || fail "a closed standard input: $(cat err)"
echo "command line files and streams: ok"
