# Shared by dprobe.sh and test.sh: installs what is missing and builds incrementally.
# Meant to be sourced from the repository root.

BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libblkid-dev libudev-dev)
TEST_PACKAGES=(libgtest-dev clang libclang-rt-14-dev util-linux fdisk python3)

# Installs the Debian packages that are not installed yet (needs root on a fresh machine).
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  (( ${#missing[@]} )) || return 0
  if (( EUID != 0 )); then
    echo "Missing Debian packages: ${missing[*]} (run as root to install them)" >&2
    return 1
  fi
  echo "Installing ${missing[*]} ..." >&2
  apt-get update -qq >&2 &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures once, then rebuilds only what changed.
build_project() {
  local build_dir=${1:-build}
  if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2 || return 1
  fi
  cmake --build "$build_dir" -j "$(nproc)" >&2
}
