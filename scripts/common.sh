# Shared by dprobe.sh and test.sh: installs what is missing and builds incrementally.
# Meant to be sourced from the repository root.

BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                libblkid-dev libudev-dev libgtest-dev libfuse3-dev
                fonts-nanum)
# What the Debian package is built with (dpkg-shlibdeps comes with dpkg-dev).
PACKAGE_PACKAGES=(dpkg-dev file)
# The live image is built with live-build and booted in QEMU on SeaBIOS and on OVMF.
LIVE_PACKAGES=(live-build debootstrap)
TEST_PACKAGES=(clang libclang-rt-14-dev util-linux fdisk e2fsprogs python3 xvfb xauth
               fuse3 time "${PACKAGE_PACKAGES[@]}" lintian prometheus smartmontools poppler-utils
               "${LIVE_PACKAGES[@]}" qemu-system-x86 ovmf)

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

# Configures once (with any further cmake arguments), then rebuilds only what changed; the
# compiler's output is shown on failure.
build_project() {
  local build_dir=${1:-build}
  shift || true
  mkdir -p "$build_dir"
  if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    echo "Configuring in $build_dir ..." >&2
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$build_dir/configure.log" 2>&1 ||
      { cat "$build_dir/configure.log" >&2; return 1; }
  fi
  echo "Building in $build_dir ..." >&2
  cmake --build "$build_dir" -j "$(nproc)" >"$build_dir/build.log" 2>&1 ||
    { tail -n 60 "$build_dir/build.log" >&2; return 1; }
}

# Builds the Debian package into the build folder (dprobe_VERSION_ARCH.deb) and prints its path.
build_package() {
  local build_dir=${1:-build}
  build_project "$build_dir" || return
  echo "Packaging in $build_dir ..." >&2
  (cd "$build_dir" && cpack --config CPackConfig.cmake) >"$build_dir/package.log" 2>&1 ||
    { tail -n 40 "$build_dir/package.log" >&2; return 1; }
  ls "$build_dir"/dprobe_*.deb
}
