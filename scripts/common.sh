# Shared by the scripts of this folder, which all work from the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Or ccache reads the whole precompiled header anew for every file.
export CCACHE_INODECACHE=1

# install_packages JOB...: installs what scripts/packages.txt lists for these jobs and the machine lacks.
install_packages() {
  local job package missing=() sudo=()
  for job in "$@"; do
    for package in $(sed -n "/^\[$job\]/,/^\$/{/^[a-z]/p}" scripts/packages.txt); do
      [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
