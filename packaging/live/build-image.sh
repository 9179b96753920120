#!/bin/bash
# Builds the D-PROBE Live image with Debian's live-build from Debian 12 packages and the
# project's own package: a hybrid ISO (BIOS through isolinux, UEFI with Secure Boot through
# Debian's signed shim and GRUB) that boots into the D-PROBE window.
#
#   build-image.sh DEB OUTPUT_DIR     (as root)
#
# Writes OUTPUT_DIR/dprobe-live_VERSION_amd64.iso (VERSION from the package) and prints its
# path. live-build works in OUTPUT_DIR/live; the packages it downloads stay in
# $DPROBE_LIVE_CACHE (default /var/cache/dprobe-live), so that a second build downloads
# nothing and starts from the cached base system.
# Exit 0 built, 77 when this machine cannot build it (the reason on stderr), 1 failed.
set -euo pipefail

readonly SKIP=77
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deb="$(realpath "${1:?usage: build-image.sh DEB OUTPUT_DIR}")"
output="$(realpath "${2:?usage: build-image.sh DEB OUTPUT_DIR}")"
cache="${DPROBE_LIVE_CACHE:-/var/cache/dprobe-live}"
mirror="${DPROBE_LIVE_MIRROR:-http://deb.debian.org/debian}"
security_mirror="${DPROBE_LIVE_SECURITY_MIRROR:-http://deb.debian.org/debian-security}"
work="$output/live"

skip() { echo "SKIP: $*" >&2; exit "$SKIP"; }

(( EUID == 0 )) || skip "live-build needs root"
[[ -f "$deb" ]] || { echo "no package at $deb" >&2; exit 1; }
if ! command -v lb >/dev/null || ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends live-build debootstrap >&2 ||
    skip "live-build cannot be installed"
fi
# Without Debian's archive nothing can be built; a broken build is a failure, not this.
timeout 120 apt-get update -qq --error-on=any >&2 || skip "Debian's package archive cannot be reached"

version="$(dpkg-deb -f "$deb" Version)"
iso="$output/dprobe-live_${version}_amd64.iso"

# A build that died may have left the chroot's mounts behind: live-build's own clean takes
# them down before anything under the work folder is removed.
mkdir -p "$work" "$cache"
cd "$work"
if [[ -d config ]]; then
  lb clean >&2 || true
fi
if findmnt -rn -o TARGET | grep -q "^$work/"; then
  echo "file systems still mounted under $work: not removing it" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
ln -s "$cache" cache

# The ISO file system's UUID is its modification time, which live-build takes from
# SOURCE_DATE_EPOCH: known before the build, it goes on the kernel command line so that the
# running system knows its stick even after copying it to memory (toram) and unmounting it.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(date +%s)}"
medium_uuid="$(date --utc -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d-%H-%M-%S-00)"

lb config \
  --mode debian --distribution bookworm --architectures amd64 --archive-areas main \
  --mirror-bootstrap "$mirror" --mirror-chroot "$mirror" --mirror-binary "$mirror" \
  --mirror-chroot-security "$security_mirror" --mirror-binary-security "$security_mirror" \
  --debootstrap-options "--variant=minbase" \
  --apt-recommends false --apt-indices false \
  --linux-flavours amd64 \
  --bootloaders "syslinux,grub-efi" --uefi-secure-boot enable \
  --binary-image iso-hybrid --image-name dprobe-live \
  --iso-volume DPROBE_LIVE --iso-application "D-PROBE Live" --iso-publisher "D-PROBE" \
  --bootappend-live "boot=live quiet dprobe.medium=$medium_uuid" --bootappend-live-failsafe none \
  --memtest none --win32-loader false --debian-installer none \
  --chroot-squashfs-compression-type zstd --chroot-squashfs-compression-level 6 \
  --cache true --cache-packages true --cache-stages bootstrap \
  --firmware-binary false --firmware-chroot false \
  --zsync false --checksums none --source false >&2
cp -a "$here/config/." config/
# The package is installed by a hook (apt resolves its dependencies): live-build's own
# folder for local packages (packages.chroot) pins the whole archive low in its binary stage,
# which then cannot install its tools once a security update is out.
mkdir -p config/includes.chroot_before_packages/var/tmp/dprobe-live
cp "$deb" config/includes.chroot_before_packages/var/tmp/dprobe-live/

started=$(date +%s)
if ! lb build > build.log 2>&1; then
  tail -n 60 build.log >&2
  exit 1
fi
echo "live-build took $(( $(date +%s) - started )) s" >&2
# The UUID said on the kernel command line must be the image's own.
actual_uuid="$(blkid -p -o value -s UUID dprobe-live-amd64.hybrid.iso || true)"
if [[ "$actual_uuid" != "$medium_uuid" ]]; then
  echo "the image's UUID is '$actual_uuid', the kernel command line says $medium_uuid" >&2
  exit 1
fi
mv -f dprobe-live-amd64.hybrid.iso "$iso"
echo "$iso"
