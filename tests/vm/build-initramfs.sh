#!/bin/bash
# Builds the VM's initramfs: static busybox, the storage kernel modules (in load order),
# the peers (smartctl, hdparm, dmsetup, nvme), the programs under test with their shared
# libraries, and the guest scripts. Rebuilds only when one of those inputs changed.
#
# Usage: build-initramfs.sh KERNEL_ENV OUTPUT.cpio [PROGRAM...]
#   PROGRAM: host executables to copy into /usr/local/bin (missing ones are left out,
#   so the guest can report what it could not run).
set -euo pipefail

kernel_env="$1"
output="$2"
shift 2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=/dev/null
source "$kernel_env"

# Modules the guest loads, roots only: dependencies are resolved below, in order.
# The device-mapper error target is part of dm-mod itself; ext4 holds the erase group's
# mounted partition.
readonly modules=(
  virtio_pci 9pnet_virtio 9p
  ahci sd_mod sg
  nvme
  xhci_pci usb_storage uas
  dm_mod dm_delay
  scsi_debug
  ext4
)
readonly peers=(/usr/sbin/smartctl /usr/sbin/hdparm /usr/sbin/dmsetup /usr/sbin/nvme)

programs=()
for program in "$@"; do
  [[ -x "$program" ]] && programs+=("$(realpath "$program")")
done

module_order() {
  local module
  for module in "${modules[@]}"; do
    modprobe -d "$MODROOT" -S "$KVER" --show-depends "$module" | awk '$1 == "insmod" { print $2 }'
  done | awk '!seen[$0]++'
}

# Everything the image is made of, hashed: a change of any input rebuilds it.
inputs_digest() {
  {
    echo "$KVER" "${modules[*]}"
    sha256sum /bin/busybox "${peers[@]}" "${programs[@]}" "$here"/guest/* "${BASH_SOURCE[0]}"
  } | sha256sum | cut -d' ' -f1
}

digest="$(inputs_digest)"
if [[ -f "$output" && -f "$output.digest" && "$(cat "$output.digest")" == "$digest" ]]; then
  exit 0
fi

staging="$(mktemp -d)"
trap 'rm -rf "$staging"' EXIT
mkdir -p "$staging"/{bin,sbin,etc,proc,sys,dev,tmp,results,usr/bin,usr/sbin,usr/local/bin,guest}

cp /bin/busybox "$staging/bin/busybox"
for applet in $(/bin/busybox --list); do
  [[ -e "$staging/bin/$applet" ]] || ln -s busybox "$staging/bin/$applet"
done

# Copies a dynamic executable and, under their own paths, the libraries ldd lists.
copy_with_libraries() {
  local executable="$1" destination="$2" library
  cp -L "$executable" "$staging$destination"
  for library in $(ldd "$executable" | awk '/=> \// { print $3 } /^\t\/lib/ { print $1 }'); do
    if [[ ! -e "$staging$library" ]]; then
      mkdir -p "$staging$(dirname "$library")"
      cp -L "$library" "$staging$library"
    fi
  done
}

for peer in "${peers[@]}"; do
  copy_with_libraries "$peer" "$peer"
done
for program in "${programs[@]}"; do
  copy_with_libraries "$program" "/usr/local/bin/$(basename "$program")"
done

: > "$staging/etc/modules.order"
while read -r module_path; do
  relative="${module_path#"$MODROOT"}"
  mkdir -p "$staging$(dirname "$relative")"
  cp "$module_path" "$staging$relative"
  echo "$relative" >> "$staging/etc/modules.order"
done < <(module_order)

cp "$here"/guest/* "$staging/guest/"
mv "$staging/guest/init" "$staging/init"
chmod +x "$staging/init" "$staging"/guest/*

# Uncompressed: the kernel only copies it, which is quicker under emulation than inflating.
(cd "$staging" && find . -print0 | cpio --null -o -H newc --quiet) > "$output.tmp"
mv "$output.tmp" "$output"
echo "$digest" > "$output.digest"
