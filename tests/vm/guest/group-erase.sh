# Check 6: `dprobe erase` on AHCI disks that hold a GPT with partitions and ext4 (made on
# the host): a quick erase, a full erase with read-back and its report, and a disk with a mounted partition
# that must be refused. What the disks hold afterwards is checked on the host, after the VM
# has stopped; here the program's answers and the kernel's partition lists are kept.
#
# erase_disks (from the harness), one disk a line: role <TAB> sectors <TAB> serial
out="$1"
. /guest/lib.sh

wait_for_disks 6
write_inventory > "$out/inventory.tsv"
cat "$out/inventory.tsv"

have_dprobe=1
command -v dprobe > /dev/null || { have_dprobe=0; echo "dprobe is not in the image"; }

# The disk of a role, found by its size.
disk_of_role() {
  disk_with_sectors "$(awk -F '\t' -v role="$1" '$1 == role { print $2 }' "$out/erase_disks")"
}
serial_of_role() {
  awk -F '\t' -v role="$1" '$1 == role { print $3 }' "$out/erase_disks"
}

quick=$(disk_of_role erase_quick)
full=$(disk_of_role erase_full)
busy=$(disk_of_role erase_busy)
printf 'erase_quick\t%s\nerase_full\t%s\nerase_busy\t%s\n' "$quick" "$full" "$busy" > "$out/erase_targets"
cat "$out/erase_targets"
for role in erase_quick erase_full erase_busy; do
  name=$(disk_of_role "$role")
  [ -n "$name" ] || { echo "no disk for $role"; continue; }
  write_partitions "$name" > "$out/partitions_before_$role.tsv"
  [ $have_dprobe = 1 ] && run "info_$role" dprobe info --json "/dev/$name"
done

# Read-only: the mount must hold the partition without writing to the disk, so that the
# host can tell that the refused erase changed nothing at all.
mkdir -p /mnt/busy
run mount_busy mount -t ext4 -o ro "/dev/${busy}1" /mnt/busy

if [ $have_dprobe = 1 ]; then
  run erase_quick dprobe erase "/dev/$quick" --quick --confirm "$(serial_of_role erase_quick)" --json
  # What smartctl reads of the disk on either side of the full erase, for its certificate.
  run smartctl_before_full smartctl -A -j -d sat "/dev/$full"
  mkdir -p "$out/erase_full_report"
  run erase_full dprobe erase "/dev/$full" --full --verify --confirm "$(serial_of_role erase_full)" \
    --report "$out/erase_full_report" --json
  run smartctl_after_full smartctl -A -j -d sat "/dev/$full"
  run refuse_busy_quick dprobe erase "/dev/$busy" --quick --confirm "$(serial_of_role erase_busy)" --json
  run refuse_busy_full dprobe erase "/dev/$busy" --full --confirm "$(serial_of_role erase_busy)" --json
fi

# Purge: QEMU's NVMe controllers take Format NVM (and read zeros after it) but offer no
# sanitize and no cryptographic format; its SATA disks offer no purge at all.
one=$(disk_of_role purge_one)
ns1=$(disk_of_role purge_ns1)
ns2=$(disk_of_role purge_ns2)
printf 'purge_one\t%s\npurge_ns1\t%s\npurge_ns2\t%s\n' "$one" "$ns1" "$ns2" >> "$out/erase_targets"
if [ $have_dprobe = 1 ] && [ -n "$one" ] && [ -n "$ns1" ]; then
  run info_purge_one dprobe info --json "/dev/$one"
  run purge_refuse_block dprobe erase "/dev/$one" --purge --method block --confirm "$(serial_of_role purge_one)" --json
  run purge_refuse_crypto dprobe erase "/dev/$one" --purge --method crypto --confirm "$(serial_of_role purge_one)" --json
  run purge_refuse_sata dprobe erase "/dev/$quick" --purge --confirm "$(serial_of_role erase_quick)" --json
  mkdir -p "$out/purge_one_report"
  run purge_one dprobe erase "/dev/$one" --purge --method format --verify --confirm "$(serial_of_role purge_one)" \
    --report "$out/purge_one_report" --json
  run purge_all dprobe erase "/dev/$ns1" --purge --method format --all-namespaces --verify-sample \
    --confirm "$(serial_of_role purge_ns1)" --json
  run purge_all_text dprobe erase "/dev/$ns2" --purge --confirm "$(serial_of_role purge_ns2)"
fi

grep -q " /mnt/busy " /proc/mounts && echo mounted > "$out/busy_mounted_after"
umount /mnt/busy
for role in erase_quick erase_full erase_busy; do
  name=$(disk_of_role "$role")
  [ -n "$name" ] && write_partitions "$name" > "$out/partitions_after_$role.tsv"
done
dmesg > "$out/dmesg.txt"
sync
exit 0
