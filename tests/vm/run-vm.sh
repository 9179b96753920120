#!/bin/bash
# Runs the VM tests' emulator.
#
#   run-vm.sh prepare WORK_DIR [PROGRAM...]
#       Host set-up (setup-host.sh) and the initramfs with PROGRAMs in it.
#   run-vm.sh boot GROUP WORK_DIR
#       Boots the VM once with the drives of GROUP (drives | faults | erase | health), runs
#       guest/group-GROUP.sh inside it and leaves its outputs in WORK_DIR/GROUP/.
#       The erase group's disk images stay in WORK_DIR/disks-erase for the host's checks.
#
# Exit 0 done, 77 skipped (reason in WORK_DIR/skip_reason or on stderr), 1 failed.
# Environment: DPROBE_VM_TIMEOUT (seconds before QEMU is killed, default 240),
#              DPROBE_VM_CACHE (kernel cache, default /var/cache/dprobe-vm).
set -euo pipefail

readonly SKIP=77
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
action="${1:?usage: run-vm.sh prepare|boot ...}"
shift

# Emulated drives. Each has its own size so the checks can tell them apart by sector
# count; models are longer than the 16 characters sysfs keeps for ATA disks.
readonly HDD_MODEL="DPROBE Emulated Hard Disk 7200rpm A1"
readonly SSD_MODEL="DPROBE Emulated Solid State Disk B2"
readonly HDD_SERIAL="DPHDD00000000001"
readonly SSD_SERIAL="DPSSD00000000002"
readonly SATA_FIRMWARE="DPFW1.23"
readonly -A DISK_MIB=([sata_hdd]=256 [sata_ssd]=192 [nvme]=160 [usb_bot]=96 [usb_uas]=64)

# Read errors injected by QEMU (blkdebug) in the faults group, as 512-byte sectors.
# Few of them: libata error handling costs up to 0.65 s per bad block under emulation.
readonly BAD_SECTORS_SATA="65636 66236"
readonly BAD_SECTORS_NVME="65636 66236"
readonly BAD_SECTORS_USB="65836"

# The erase group's SATA disks: role, size in bytes, serial (the erase's confirmation).
# The full erase's disk ends 24 KiB past a 64 KiB multiple, so the tail write is needed.
readonly ERASE_MODEL="DPROBE Emulated Erase Target"
readonly -a ERASE_DISKS=(
  "erase_quick $((96 * 1048576)) DPERQ00000000011"
  "erase_full $((64 * 1048576 + 24576)) DPERF00000000012"
  "erase_busy $((80 * 1048576)) DPERB00000000013"
)

# The erase group's NVMe namespaces for the purge: role, size in bytes, controller serial (the
# confirmation). purge_one is its controller's only namespace; purge_ns1 and purge_ns2 share one.
readonly -a PURGE_NAMESPACES=(
  "purge_one $((12 * 1048576)) DPPURGE0001"
  "purge_ns1 $((10 * 1048576)) DPPURGE0002"
  "purge_ns2 $((14 * 1048576)) DPPURGE0002"
)

skip() {
  echo "$*" >&2
  exit "$SKIP"
}

prepare() {
  local work="$1"
  shift
  mkdir -p "$work"
  rm -f "$work/skip_reason"
  local kernel_env status=0
  kernel_env="$("$here/setup-host.sh" 2> >(tee "$work/setup.log" >&2))" || status=$?
  if (( status != 0 )); then
    grep -h '^SKIP:' "$work/setup.log" | sed 's/^SKIP: //' > "$work/skip_reason" || true
    [[ -s "$work/skip_reason" ]] || echo "host set-up failed (exit $status)" > "$work/skip_reason"
    skip "$(cat "$work/skip_reason")"
  fi
  cp "$kernel_env" "$work/kernel.env"
  "$here/build-initramfs.sh" "$kernel_env" "$work/initramfs.cpio" "$@"
  {
    echo "programs in the image:"
    for program in "$@"; do
      [[ -x "$program" ]] && echo "  $program" || echo "  (absent) $program"
    done
  } > "$work/programs.txt"
  cat "$work/programs.txt"
}

# One raw, sparse disk image per drive; a small MBR with one partition on the HDD so
# that partitions have something to show.
make_disks() {
  local disks="$1" role
  mkdir -p "$disks"
  for role in "${!DISK_MIB[@]}"; do
    rm -f "$disks/$role.img"
    truncate -s "${DISK_MIB[$role]}M" "$disks/$role.img"
  done
  printf 'label: dos\nstart=2048, size=32768, type=83\n' |
    sfdisk --quiet "$disks/sata_hdd.img" >/dev/null
}

# -blockdev JSON for a raw image, optionally behind blkdebug read errors at SECTORS.
# iotype read only: without it writes and flushes would fail too.
blockdev_json() {
  local node="$1" image="$2" sectors="${3:-}" rules="" sector
  local file="{\"driver\":\"file\",\"filename\":\"$image\",\"aio\":\"threads\"}"
  if [[ -z "$sectors" ]]; then
    echo "{\"node-name\":\"$node\",\"driver\":\"raw\",\"file\":$file}"
    return
  fi
  for sector in $sectors; do
    rules+="${rules:+,}{\"event\":\"read_aio\",\"iotype\":\"read\",\"sector\":$sector,\"errno\":5}"
  done
  echo "{\"node-name\":\"$node\",\"driver\":\"raw\",\"file\":{\"driver\":\"blkdebug\",\"inject-error\":[$rules],\"image\":$file}}"
}

# The health group's drives: an AHCI disk for SMART status, self-test and error log, and two
# NVMe controllers, the second with QEMU's critical warning bits set (reliability degraded,
# NVME_WARNING_RELIABILITY): its verdict must be bad.
readonly HEALTH_CRITICAL_WARNING=4
readonly HEALTH_BAD_SECTOR=2000
attach_health_drives() {
  local results="$1" disks="$2"
  rm -rf "$disks"
  mkdir -p "$disks"
  local image
  for image in sata nvme_ok nvme_warning; do
    truncate -s 64M "$disks/$image.img"
  done
  printf 'nvme_ok DPNVMEOK01\nnvme_warning DPNVMEWARN02 %s\n' "$HEALTH_CRITICAL_WARNING" > "$results/nvme_controllers"
  # shellcheck disable=SC2054  # QEMU's option values are comma-separated
  drive_options+=(
    -blockdev "$(blockdev_json sata "$disks/sata.img" "$HEALTH_BAD_SECTOR")"
    -blockdev "$(blockdev_json nvok "$disks/nvme_ok.img")"
    -blockdev "$(blockdev_json nvwarn "$disks/nvme_warning.img")"
    -device "ide-hd,bus=ide.0,drive=sata,model=$HDD_MODEL,serial=$HDD_SERIAL,ver=$SATA_FIRMWARE,rotation_rate=7200,rerror=report"
    -device "nvme,drive=nvok,serial=DPNVMEOK01"
    -device "nvme,drive=nvwarn,serial=DPNVMEWARN02,smart_critical_warning=$HEALTH_CRITICAL_WARNING"
  )
}

# Records why GROUP cannot run, for its checks to report, and skips.
skip_group() {
  echo "$2" > "$1/skip_reason"
  skip "$2"
}

# The five drives of the drives and faults groups (two AHCI, NVMe, USB BOT and UAS), with
# QEMU's read faults in the faults group; appends to the caller's drive_options.
attach_standard_drives() {
  local group="$1" results="$2" disks="$3"
  make_disks "$disks"
  local hdd_faults="" nvme_faults="" usb_faults=""
  if [[ "$group" == faults ]]; then
    hdd_faults="$BAD_SECTORS_SATA" nvme_faults="$BAD_SECTORS_NVME" usb_faults="$BAD_SECTORS_USB"
    printf 'sata_hdd %s\nnvme %s\nusb_bot %s\n' "$hdd_faults" "$nvme_faults" "$usb_faults" \
      > "$results/injected_bad_sectors"
  fi
  local role
  for role in "${!DISK_MIB[@]}"; do
    echo "$role $(( DISK_MIB[$role] * 2048 ))"
  done > "$results/disk_sectors"
  printf 'sata_hdd\t%s\t%s\t%s\nsata_ssd\t%s\t%s\t%s\n' \
    "$HDD_MODEL" "$HDD_SERIAL" "$SATA_FIRMWARE" "$SSD_MODEL" "$SSD_SERIAL" "$SATA_FIRMWARE" \
    > "$results/sata_identity"
  # shellcheck disable=SC2054  # QEMU's option values are comma-separated
  drive_options+=(
    -blockdev "$(blockdev_json hdd "$disks/sata_hdd.img" "$hdd_faults")"
    -blockdev "$(blockdev_json ssd "$disks/sata_ssd.img")"
    -blockdev "$(blockdev_json nvm "$disks/nvme.img" "$nvme_faults")"
    -blockdev "$(blockdev_json bot "$disks/usb_bot.img" "$usb_faults")"
    -blockdev "$(blockdev_json uasd "$disks/usb_uas.img")"
    -device "ide-hd,bus=ide.0,drive=hdd,model=$HDD_MODEL,serial=$HDD_SERIAL,ver=$SATA_FIRMWARE,rotation_rate=7200,rerror=report"
    -device "ide-hd,bus=ide.1,drive=ssd,model=$SSD_MODEL,serial=$SSD_SERIAL,ver=$SATA_FIRMWARE,rotation_rate=1,rerror=report"
    -device "nvme,drive=nvm,serial=DPNVME0003"
    -device qemu-xhci,id=xhci
    -device "usb-storage,bus=xhci.0,drive=bot,serial=DPUSB0004,rerror=report"
    -device usb-uas,bus=xhci.0,id=uas
    -device "scsi-hd,bus=uas.0,drive=uasd,serial=DPUAS0005,rerror=report"
  )
}

# A disk as an operator would bring it: random data (so that zeros prove a write), a GPT
# with two partitions (its backup header in the last sectors) and ext4 in the first.
make_gpt_disk() {
  local image="$1" bytes="$2"
  rm -f "$image"
  head -c "$bytes" /dev/urandom > "$image"
  printf 'label: gpt\nstart=2048, size=32768, type=linux, name=data\nstart=34816, size=16384, type=linux, name=spare\n' |
    sfdisk --quiet "$image" >/dev/null
  mkfs.ext4 -q -F -L dprobe-data -E offset=$((2048 * 512)) "$image" 16384k >/dev/null
}

# The erase group's three AHCI disks, prepared on the host. Notes for the guest
# (erase_disks: role, sectors, serial) and for the host's checks (host_images: role,
# image, bytes, SHA-256 of the whole image and of everything between its first and last MiB).
attach_erase_drives() {
  local results="$1" disks="$2" port=0 entry role bytes serial middle
  command -v mkfs.ext4 >/dev/null || skip_group "$results" "mkfs.ext4 (e2fsprogs) is not installed"
  rm -rf "$disks"
  mkdir -p "$disks"
  : > "$results/erase_disks"
  : > "$results/host_images"
  for entry in "${ERASE_DISKS[@]}"; do
    read -r role bytes serial <<< "$entry"
    make_gpt_disk "$disks/$role.img" "$bytes"
    middle=$(dd if="$disks/$role.img" iflag=skip_bytes,count_bytes skip=1048576 \
      count=$((bytes - 2 * 1048576)) bs=1M status=none | sha256sum)
    printf '%s\t%s\t%s\n' "$role" $((bytes / 512)) "$serial" >> "$results/erase_disks"
    printf '%s\t%s\t%s\t%s\t%s\n' "$role" "$disks/$role.img" "$bytes" \
      "$(sha256sum < "$disks/$role.img" | cut -d' ' -f1)" "${middle%% *}" >> "$results/host_images"
    drive_options+=(
      -blockdev "$(blockdev_json "$role" "$disks/$role.img")"
      -device "ide-hd,bus=ide.$port,drive=$role,model=$ERASE_MODEL,serial=$serial,rotation_rate=7200"
    )
    port=$((port + 1))
  done
  # Random data in the namespaces, so that zeros prove the drive's format.
  for entry in "${PURGE_NAMESPACES[@]}"; do
    read -r role bytes serial <<< "$entry"
    head -c "$bytes" /dev/urandom > "$disks/$role.img"
    printf '%s\t%s\t%s\n' "$role" $((bytes / 512)) "$serial" >> "$results/erase_disks"
    printf '%s\t%s\t%s\t%s\t-\n' "$role" "$disks/$role.img" "$bytes" \
      "$(sha256sum < "$disks/$role.img" | cut -d' ' -f1)" >> "$results/host_images"
    drive_options+=(-blockdev "$(blockdev_json "$role" "$disks/$role.img")")
  done
  # shellcheck disable=SC2054  # QEMU's option values are comma-separated
  drive_options+=(
    -device "nvme,drive=purge_one,serial=DPPURGE0001"
    -device "nvme,id=purgectl,serial=DPPURGE0002"
    -device "nvme-ns,drive=purge_ns1,bus=purgectl,nsid=1"
    -device "nvme-ns,drive=purge_ns2,bus=purgectl,nsid=2"
  )
}

boot() {
  local group="$1" work="$2"
  local results="$work/$group" disks="$work/disks-$group"
  # Outputs of an earlier run must never be checked again.
  rm -rf "$results"
  mkdir -p "$results"
  [[ -f "$work/skip_reason" ]] && skip_group "$results" "$(cat "$work/skip_reason")"
  [[ -f "$work/initramfs.cpio" && -f "$work/kernel.env" ]] ||
    skip_group "$results" "no VM image: vm_prepare did not run"
  command -v qemu-system-x86_64 >/dev/null ||
    skip_group "$results" "qemu-system-x86_64 is not installed"
  # shellcheck source=/dev/null
  source "$work/kernel.env"

  local -a drive_options=()
  case "$group" in
    drives|faults) attach_standard_drives "$group" "$results" "$disks" ;;
    erase) attach_erase_drives "$results" "$disks" ;;
    health) attach_health_drives "$results" "$disks" ;;
    *) echo "unknown group: $group" >&2; exit 1 ;;
  esac

  local timeout="${DPROBE_VM_TIMEOUT:-240}" status=0 started ended
  started=$(date +%s.%N)
  timeout -s KILL "$timeout" qemu-system-x86_64 \
    -M q35 -accel tcg -cpu max -smp 1 -m 1024 \
    -nographic -monitor none -serial "file:$results/console.log" -no-reboot \
    -kernel "$VMLINUZ" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 panic=-1 loglevel=4 dprobe.group=$group" \
    -virtfs "local,path=$results,mount_tag=results,security_model=none,id=results" \
    "${drive_options[@]}" \
    > "$results/qemu.log" 2>&1 || status=$?
  ended=$(date +%s.%N)
  awk -v a="$started" -v b="$ended" 'BEGIN { print b - a }' > "$results/wall_seconds"
  [[ "$group" == erase ]] || rm -rf "$disks"

  if (( status == 137 )); then
    echo "QEMU killed after ${timeout}s; console tail:" >&2
    tail -20 "$results/console.log" >&2
    exit 1
  fi
  if (( status != 0 )); then
    echo "QEMU exited with $status:" >&2
    cat "$results/qemu.log" >&2
    exit 1
  fi
  if [[ ! -f "$results/guest.rc" ]]; then
    echo "the guest did not finish its script; console tail:" >&2
    tail -30 "$results/console.log" >&2
    exit 1
  fi
  echo "group $group: VM wall time $(cat "$results/wall_seconds") s," \
    "guest script started at uptime $(cat "$results/uptime_at_start") s," \
    "ended at $(cat "$results/uptime_at_end") s"
  [[ "$(cat "$results/guest.rc")" == 0 ]] || { cat "$results/guest.log" >&2; exit 1; }
}

case "$action" in
  prepare) prepare "$@" ;;
  boot) boot "$@" ;;
  *) echo "unknown action: $action" >&2; exit 2 ;;
esac
