#!/bin/bash
# Prepares the host for the VM tests: installs the emulator and the peer tools when
# missing, and unpacks a Debian kernel with its modules into a cache that later runs
# reuse (a new kernel package version gets its own folder).
#
# Usage: setup-host.sh [CACHE_DIR]     (default $DPROBE_VM_CACHE or /var/cache/dprobe-vm)
# Prints the path of the kernel's environment file (KVER, VMLINUZ, MODROOT) on stdout.
# Exit 0 ready, 77 when the host cannot run the VM tests (the reason on stderr).
set -euo pipefail

readonly SKIP=77
cache="${1:-${DPROBE_VM_CACHE:-/var/cache/dprobe-vm}}"

skip() { echo "SKIP: $*" >&2; exit "$SKIP"; }

# Host command -> Debian package that provides it.
declare -A package_of=(
  [qemu-system-x86_64]=qemu-system-x86
  [/bin/busybox]=busybox-static
  [smartctl]=smartmontools
  [hdparm]=hdparm
  [nvme]=nvme-cli
  [dmsetup]=dmsetup
  [cpio]=cpio
  [depmod]=kmod
  [dpkg-deb]=dpkg
  [sfdisk]=fdisk
  [mkfs.ext4]=e2fsprogs
  [blkid]=util-linux
  [python3]=python3
)

missing=()
for command in "${!package_of[@]}"; do
  if [[ "$command" == /* ]]; then
    [[ -x "$command" ]] || missing+=("${package_of[$command]}")
  else
    command -v "$command" >/dev/null || missing+=("${package_of[$command]}")
  fi
done
# The busybox in PATH may be the dynamic one: the initramfs needs the static build.
if [[ -x /bin/busybox ]] && ldd /bin/busybox >/dev/null 2>&1; then
  missing+=(busybox-static)
fi

apt_updated=0
apt_update_once() {
  if (( ! apt_updated )); then
    apt-get update -qq >&2 || skip "apt-get update failed"
    apt_updated=1
  fi
}

if (( ${#missing[@]} )); then
  (( EUID == 0 )) || skip "not root, cannot install: ${missing[*]}"
  apt_update_once
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2 || skip "apt-get install ${missing[*]} failed"
fi

# The kernel image package that the linux-image-amd64 metapackage points at.
kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null |
    awk '/Depends: linux-image-[0-9]/ { print $2; exit }'
}

mkdir -p "$cache/kernel"
package="$(kernel_package || true)"
if [[ -z "$package" && $EUID -eq 0 ]]; then
  apt_update_once
  package="$(kernel_package || true)"
fi

if [[ -z "$package" ]]; then
  # Offline or no package lists: fall back to any kernel already cached.
  latest="$(ls -1d "$cache"/kernel/*/ready 2>/dev/null | sort -V | tail -1 || true)"
  [[ -n "$latest" ]] || skip "cannot resolve linux-image-amd64 and no kernel is cached"
  echo "$(dirname "$latest")/kernel.env"
  exit 0
fi

version="$(apt-cache policy "$package" | awk '/Candidate:/ { print $2 }')"
target="$cache/kernel/${package}_${version}"
if [[ ! -f "$target/ready" ]]; then
  echo "Unpacking $package $version into $target" >&2
  work="$(mktemp -d "$cache/kernel/.unpack.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download "$package" >&2 2>/dev/null) ||
    { apt_update_once; (cd "$work" && apt-get download "$package" >&2); } ||
    skip "apt-get download $package failed"
  dpkg-deb -x "$work"/*.deb "$work/root"
  rm -f "$work"/*.deb
  kver="$(ls -1 "$work/root/lib/modules" | head -1)"
  depmod -b "$work/root" "$kver"
  cat > "$work/kernel.env" <<EOF
KVER=$kver
VMLINUZ=$target/root/boot/vmlinuz-$kver
MODROOT=$target/root
EOF
  rm -rf "$target"
  mv "$work" "$target"
  trap - EXIT
  touch "$target/ready"
fi
echo "$target/kernel.env"
