# Helpers shared by the guest's check groups (busybox sh).

# run NAME COMMAND...: keeps stdout, stderr, exit code and elapsed centiseconds of one
# command as NAME.out, NAME.err, NAME.rc, NAME.cs in the results folder ($out).
run() {
  local name="$1" start end rc
  shift
  start=$(uptime_cs)
  "$@" > "$out/$name.out" 2> "$out/$name.err"
  rc=$?
  end=$(uptime_cs)
  echo "$rc" > "$out/$name.rc"
  echo $((end - start)) > "$out/$name.cs"
  return 0
}

# Seconds since boot in hundredths (the finest clock busybox offers without %N).
uptime_cs() {
  local up
  read -r up _ < /proc/uptime
  echo "${up%.*}${up#*.}" | sed 's/^0*//; s/^$/0/'
}

# Whole-disk block devices with a hardware device behind them, as the kernel lists them.
disk_names() {
  local entry
  for entry in /sys/block/*; do
    [ -e "$entry/device" ] || continue
    echo "${entry##*/}"
  done
}

# wait_for_disks COUNT: device discovery (USB above all) finishes after init starts.
wait_for_disks() {
  local want="$1" tries=0
  while [ "$(disk_names | wc -l)" -lt "$want" ] && [ $tries -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  echo "disks after $((tries / 10)).$((tries % 10)) s: $(disk_names | tr '\n' ' ')"
}

# The SCSI generic node of a disk, if it has one.
sg_node() {
  local entry
  for entry in /sys/block/"$1"/device/scsi_generic/sg*; do
    [ -e "$entry" ] && echo "${entry##*/}"
  done
}

# name <TAB> sectors <TAB> rotational <TAB> removable <TAB> sg <TAB> sysfs model <TAB> device path
write_inventory() {
  local name model
  for name in $(disk_names); do
    model=$(cat "/sys/block/$name/device/model" 2>/dev/null | sed 's/ *$//')
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$(cat "/sys/block/$name/size")" \
      "$(cat "/sys/block/$name/queue/rotational")" "$(cat "/sys/block/$name/removable")" \
      "$(sg_node "$name")" "$model" "$(readlink -f "/sys/block/$name/device")"
  done
}

# name <TAB> start sector <TAB> sectors, for each partition the kernel found on a disk.
write_partitions() {
  local entry
  for entry in /sys/block/"$1"/"$1"*; do
    [ -e "$entry/start" ] || continue
    printf '%s\t%s\t%s\n' "${entry##*/}" "$(cat "$entry/start")" "$(cat "$entry/size")"
  done
}

# The disk whose size (in 512-byte sectors) is SECTORS.
disk_with_sectors() {
  local name
  for name in $(disk_names); do
    [ "$(cat "/sys/block/$name/size")" = "$1" ] && echo "$name" && return
  done
}

# The harness's size of a drive role (see run-vm.sh), from the results folder.
role_sectors() {
  awk -v role="$1" '$1 == role { print $2 }' "$out/disk_sectors"
}

# What the system itself knows of a disk's identity (the inventory's peers), one file
# each: NAME.model, NAME.serial, NAME.firmware in $out/sysfs_identity/.
write_sysfs_identity() {
  local name="$1" device="/sys/block/$1/device" folder="$out/sysfs_identity" usb
  mkdir -p "$folder"
  cat "$device/model" > "$folder/$name.model" 2>/dev/null
  if [ -e "$device/firmware_rev" ]; then
    cat "$device/serial" > "$folder/$name.serial"
    cat "$device/firmware_rev" > "$folder/$name.firmware"
    return
  fi
  cat "$device/rev" > "$folder/$name.firmware" 2>/dev/null
  # Unit serial number page: its text starts at byte 4.
  [ -e "$device/vpd_pg80" ] && tail -c +5 "$device/vpd_pg80" > "$folder/$name.serial"
  # A USB disk's own serial, from the USB device above the SCSI host.
  usb=$(readlink -f "$device")
  while [ "$usb" != / ] && [ ! -e "$usb/serial" ]; do usb=$(dirname "$usb"); done
  [ -e "$usb/serial" ] && cat "$usb/serial" > "$folder/$name.usb_serial"
}
