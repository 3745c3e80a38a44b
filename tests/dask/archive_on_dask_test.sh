#!/bin/sh
# Runs archive_on_dask_test.py with the first Python that has Dask's
# distributed and cryptography (the local cluster's certificate): Debian's,
# where apt puts python3-distributed, before the one on PATH (which may be a
# pyenv shim without Debian's modules).
# Usage: archive_on_dask_test.sh ONDRAVA SCRIPT FIXTURE_DIR
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import distributed, cryptography' 2>/dev/null; then
    exec "$python" "$(dirname "$0")/archive_on_dask_test.py" "$@"
  fi
done
echo "skipped: no Python here imports Dask's distributed and cryptography (Debian: apt-get install python3-distributed python3-cryptography)"
exit 77
