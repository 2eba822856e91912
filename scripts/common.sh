# Shared by the scripts of this folder, which source it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# On other systems the names differ, so the list is only shown, and only when it is needed.
list_packages() {
  echo "Install your system's equivalents of these Debian 12 packages, then try again:"
  sed 1d "$root/scripts/packages.txt"
} >&2

install_packages() {
  is_debian_12 || return 0
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET: makes build/PRESET, unless it is there.
configure() {
  [[ -f $root/build/$1/build.ninja ]] && return
  local options=()
  if ! command -v clang++-16 >/dev/null; then
    # A newer Clang has newer warnings, which should not keep anyone from playing.
    options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
  fi
  cmake -S "$root" --preset "$1" --log-level=WARNING "${options[@]}" && return
  is_debian_12 || list_packages
  exit 1
}

# build PRESET [TARGET]
build() {
  configure "$1"
  cmake --build "$root/build/$1" --target "${2:-all}"
}

# Every C++ file, separated by NULs.
sources() {
  find "$root"/{src,tools,tests,benchmarks} \( -name '*.cpp' -o -name '*.h' \) -print0
}
