#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs and this machine lacks:
#   run   building and starting the program
#   test  building and running every test, the fuzz targets among them
# As root through apt-get, otherwise through sudo; where neither works, it
# names the packages and the command that installs them, and fails.
# With --list first, it prints the packages of the purpose and installs nothing.
set -euo pipefail

# The run preset builds the program alone; the tests and benchmarks want the rest.
build=(g++ make cmake ninja-build pkg-config libncurses-dev libnetcdf-dev libzip-dev libplplot-dev plplot-driver-cairo)
testing=(zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev netcdf-bin tmux locales clang-format clang clang-tidy libclang-rt-14-dev python3-distributed python3-cryptography)

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
case "${1:-}" in
  run) wanted=("${build[@]}") ;;
  test) wanted=("${build[@]}" "${testing[@]}") ;;
  *)
    echo "usage: $0 [--list] run|test" >&2
    exit 2
    ;;
esac
if $list; then
  echo "${wanted[*]}"
  exit 0
fi

if ! command -v dpkg-query >/dev/null; then
  echo "Not a Debian system: make sure these are installed (Debian's names): ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo passes no environment, hence env.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing the missing Debian packages: ${missing[*]}" >&2
if ! "${as_root[@]}" apt-get update || ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  echo "These Debian packages could not be installed: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
