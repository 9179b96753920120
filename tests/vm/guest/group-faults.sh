# Check 5: O_DIRECT reads fail or take time exactly where faults were injected, seen by
# a peer (dd iflag=direct), by the platform layer (vm_layer_probe) and by `dprobe scan`;
# and a scan whose drive is removed under it stops instead of reading the rest as BAD.
#
# fault_plan, one target a line (sectors of 512 bytes):
#   target <TAB> device <TAB> first <TAB> count <TAB> block <TAB> bad ranges <TAB> slow ranges
# with bad ranges written start+length and slow ones start+length@milliseconds, comma-separated.
out="$1"
. /guest/lib.sh

readonly BLOCK=8          # sectors per read: 4 KiB, aligned for O_DIRECT on any sector size
# Both far above the ~50 ms a good read can take under emulation, even on a busy host, and
# far inside their latency class (150 to 500 ms, 500 ms and more).
readonly DELAY_MS=400
readonly LONG_DELAY_MS=700
# scsi_debug's answer time while a scan runs over it and the drive is removed.
readonly REMOVAL_DELAY_NS=20000000

wait_for_disks 5
write_inventory > "$out/inventory.tsv"

# QEMU's blkdebug rules (run-vm.sh) sit in a 1024-sector window from sector 65536.
plan_blkdebug() {
  local role="$1" name ranges="" sector
  name=$(disk_with_sectors "$(role_sectors "$role")")
  for sector in $(awk -v role="$role" '$1 == role { $1 = ""; print }' "$out/injected_bad_sectors"); do
    ranges="${ranges:+$ranges,}$sector+1"
  done
  printf '%s\t/dev/%s\t65536\t1024\t%s\t%s\t\n' "$role" "$name" "$BLOCK" "$ranges"
}

# Device-mapper over the clean SATA SSD: an error range and two delayed ranges.
plan_device_mapper() {
  local ssd
  ssd=/dev/$(disk_with_sectors "$(role_sectors sata_ssd)")
  dmsetup create dprobe-faults <<TABLE || return 1
0 512 linear $ssd 0
512 16 error
528 496 linear $ssd 528
1024 16 delay $ssd 1024 $DELAY_MS
1040 496 linear $ssd 1040
1536 16 delay $ssd 1536 $LONG_DELAY_MS
1552 496 linear $ssd 1552
TABLE
  printf 'device_mapper\t/dev/mapper/dprobe-faults\t0\t2048\t%s\t512+16\t1024+16@%s,1536+16@%s\n' \
    "$BLOCK" "$DELAY_MS" "$LONG_DELAY_MS"
}

# scsi_debug reports a medium error on reads of its chosen range.
plan_scsi_debug() {
  local before name
  before=$(disk_names)
  insmod "$(grep scsi_debug.ko /etc/modules.order)" dev_size_mb=4 opts=2 \
    medium_error_start=4096 medium_error_count=8 || return 1
  for _ in $(seq 50); do
    name=$(disk_names | grep -vxF "$before" | head -1)
    [ -n "$name" ] && break
    sleep 0.1
  done
  [ -n "$name" ] || return 1
  printf 'scsi_debug\t/dev/%s\t3584\t1024\t%s\t4096+8\t\n' "$name" "$BLOCK"
}

{
  plan_blkdebug sata_hdd
  plan_blkdebug nvme
  plan_blkdebug usb_bot
  plan_device_mapper || echo "device-mapper set-up failed" >&2
  plan_scsi_debug || echo "scsi_debug set-up failed" >&2
} > "$out/fault_plan"
cat "$out/fault_plan"

# The blocks the peer reads: each injected range with one block either side, and the
# window's first and last block (one dd a block costs ~40 ms under emulation, so the
# peer leaves the whole window to the layer's reader).
peer_blocks() {
  local first="$1" count="$2" block="$3" spans="$4" span start length
  echo "$first"
  echo $((first + count - block))
  for span in $(echo "$spans" | tr ',' ' '); do
    span=${span%@*}
    start=${span%+*}
    length=${span#*+}
    seq $((start / block * block - block)) "$block" $(((start + length - 1) / block * block + block))
  done
}

# peer_read_map DEVICE BLOCK START...: one dd per block, "start sectors outcome ms".
peer_read_map() {
  local device="$1" block="$2" start outcome before after
  shift 2
  for start in "$@"; do
    before=$(uptime_cs)
    if dd if="$device" of=/dev/null bs=$((block * 512)) skip=$((start / block)) count=1 \
        iflag=direct 2>/tmp/dd.err; then
      outcome=ok
    else
      case "$(cat /tmp/dd.err)" in
        *"Input/output error"*) outcome=EIO ;;
        *"No data available"*) outcome=ENODATA ;;
        *) outcome=error ;;
      esac
    fi
    after=$(uptime_cs)
    echo "$start $block $outcome $(((after - before) * 10))"
  done
}

have_probe=1
command -v vm_layer_probe > /dev/null || { have_probe=0; echo "layer probe is not in the image"; }
have_dprobe=1
command -v dprobe > /dev/null || { have_dprobe=0; echo "dprobe is not in the image"; }

while IFS="$(printf '\t')" read -r target device first count block bad slow; do
  blocks=$(peer_blocks "$first" "$count" "$block" "$bad,$slow" | sort -n | uniq)
  run "peer_$target" peer_read_map "$device" "$block" $blocks
  mv "$out/peer_$target.out" "$out/peer_$target.map"
  if [ $have_probe = 1 ]; then
    run "layer_$target" vm_layer_probe read "$device" "$first" "$count" "$block"
    mv "$out/layer_$target.out" "$out/layer_$target.map"
  fi
  if [ $have_dprobe = 1 ]; then
    run "scan_$target" dprobe scan "$device" --start "$first" --end $((first + count)) \
      --block-sectors "$block" --json
  fi
done < "$out/fault_plan"

# A whole-disk scan of the slowed-down scsi_debug disk; its SCSI device is deleted a second
# in. removal_plan: device <TAB> sectors <TAB> block <TAB> bad ranges <TAB> delete's exit code
# Returns once process PID holds DEVICE open for direct reads (the scan has begun: the
# drive query before it opens the drive without O_DIRECT), or after 30 s.
wait_for_direct_open() {
  local pid="$1" device="$2" fd flags
  for _ in $(seq 300); do
    for fd in /proc/"$pid"/fd/*; do
      [ "$(readlink "$fd")" = "$device" ] || continue
      flags=$(awk '/^flags:/ { print $2 }' "/proc/$pid/fdinfo/${fd##*/}")
      [ $((flags & 040000)) -ne 0 ] && return 0
    done
    sleep 0.1
  done
}

scan_during_removal() {
  local device bad name sectors pid deleted
  device=$(awk -F '\t' '$1 == "scsi_debug" { print $2 }' "$out/fault_plan")
  bad=$(awk -F '\t' '$1 == "scsi_debug" { print $6 }' "$out/fault_plan")
  [ -n "$device" ] || return 1
  name=${device#/dev/}
  sectors=$(cat "/sys/block/$name/size")
  echo "$REMOVAL_DELAY_NS" > /sys/bus/pseudo/drivers/scsi_debug/ndelay || return 1
  dprobe scan "$device" --block-sectors "$BLOCK" --json > "$out/scan_removed.out" 2> "$out/scan_removed.err" &
  pid=$!
  wait_for_direct_open "$pid" "$device"
  sleep 1
  echo 1 > "/sys/block/$name/device/delete"
  deleted=$?
  wait "$pid"
  echo $? > "$out/scan_removed.rc"
  printf '%s\t%s\t%s\t%s\t%s\n' "$device" "$sectors" "$BLOCK" "$bad" "$deleted" > "$out/removal_plan"
}
if [ $have_dprobe = 1 ]; then
  scan_during_removal || echo "the removal scan could not be set up" >&2
fi

# A batch scan of two slowed-down scsi_debug disks; the first one's SCSI device is deleted a
# second in: that drive's job alone must end. batch_removal_plan: removed device <TAB> kept
# device <TAB> sectors <TAB> block <TAB> delete's exit code
readonly BATCH_BLOCK=64  # 128 reads of 20 ms a disk: the kept one ends about 3 s in
batch_during_removal() {
  local before names removed kept sectors pid deleted
  rmmod scsi_debug 2> /dev/null
  before=$(disk_names)
  insmod "$(grep scsi_debug.ko /etc/modules.order)" dev_size_mb=4 num_tgts=2 || return 1
  for _ in $(seq 50); do
    names=$(disk_names | grep -vxF "$before")
    [ "$(echo "$names" | grep -c .)" -ge 2 ] && break
    sleep 0.1
  done
  removed=$(echo "$names" | sed -n 1p)
  kept=$(echo "$names" | sed -n 2p)
  [ -n "$kept" ] || return 1
  sectors=$(cat "/sys/block/$removed/size")
  echo "$REMOVAL_DELAY_NS" > /sys/bus/pseudo/drivers/scsi_debug/ndelay || return 1
  dprobe scan "/dev/$removed" "/dev/$kept" --block-sectors "$BATCH_BLOCK" --json \
    > "$out/batch_removed.out" 2> "$out/batch_removed.err" &
  pid=$!
  wait_for_direct_open "$pid" "/dev/$removed"
  sleep 1
  echo 1 > "/sys/block/$removed/device/delete"
  deleted=$?
  wait "$pid"
  echo $? > "$out/batch_removed.rc"
  echo 0 > /sys/bus/pseudo/drivers/scsi_debug/ndelay
  printf '/dev/%s\t/dev/%s\t%s\t%s\t%s\n' "$removed" "$kept" "$sectors" "$BATCH_BLOCK" "$deleted" \
    > "$out/batch_removal_plan"
}
if [ $have_dprobe = 1 ]; then
  batch_during_removal || echo "the batch removal scan could not be set up" >&2
fi

# scsi_debug once more, for reads the drive leaves unanswered (its "timeout" option ignores
# every n-th command; a negative n ignores every command after the n-th): one bad sector,
# then every 40th read unanswered, then a drive that stops answering. hang_plan: device <TAB>
# bad sector <TAB> block <TAB> read time limit in seconds
readonly HANG_BAD_SECTOR=9000
readonly HANG_BLOCK=128
readonly HANG_TIMEOUT_S=2
scan_unanswered_reads() {
  local sysfs=/sys/bus/pseudo/drivers/scsi_debug before name
  rmmod scsi_debug 2> /dev/null
  before=$(disk_names)
  insmod "$(grep scsi_debug.ko /etc/modules.order)" dev_size_mb=8 opts=2 \
    medium_error_start=$HANG_BAD_SECTOR medium_error_count=1 || return 1
  for _ in $(seq 50); do
    name=$(disk_names | grep -vxF "$before" | head -1)
    [ -n "$name" ] && break
    sleep 0.1
  done
  [ -n "$name" ] || return 1
  printf '/dev/%s\t%s\t%s\t%s\n' "$name" "$HANG_BAD_SECTOR" "$HANG_BLOCK" "$HANG_TIMEOUT_S" > "$out/hang_plan"
  run scan_medium dprobe scan "/dev/$name" --block-sectors "$HANG_BLOCK" --timeout "$HANG_TIMEOUT_S" --json
  echo 4 > "$sysfs/opts"
  echo 40 > "$sysfs/every_nth"
  run scan_unanswered dprobe scan "/dev/$name" --block-sectors "$HANG_BLOCK" --timeout "$HANG_TIMEOUT_S" --json
  echo -5 > "$sysfs/every_nth"
  run scan_silent dprobe scan "/dev/$name" --block-sectors "$HANG_BLOCK" --timeout "$HANG_TIMEOUT_S" --json
  echo 0 > "$sysfs/every_nth"  # answering again, so that nothing hangs at power-off
  echo 0 > "$sysfs/opts"
}
if [ $have_dprobe = 1 ]; then
  scan_unanswered_reads || echo "the unanswered-reads scans could not be set up" >&2
fi

dmesg > "$out/dmesg.txt"
exit 0
