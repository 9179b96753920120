# Checks 1-4: the program and the peers on every emulated drive of a clean VM.
out="$1"
. /guest/lib.sh

wait_for_disks 5
write_inventory > "$out/inventory.tsv"
cat "$out/inventory.tsv"
for name in $(disk_names); do
  write_partitions "$name" > "$out/partitions_$name.tsv"
done

command -v dprobe > /dev/null || echo "dprobe is not in the image"

run list dprobe list --json
for name in $(disk_names); do
  run "info_$name" dprobe info --json "/dev/$name"
  run "smart_$name" dprobe smart --json "/dev/$name"
  run "hdparm_$name" hdparm -I "/dev/$name"
  run "smartctl_$name" smartctl -i -A -j -d sat "/dev/$name"
  sg=$(sg_node "$name")
  if [ -n "$sg" ]; then
    run "info_$sg" dprobe info --json "/dev/$sg"
    run "smart_$sg" dprobe smart --json "/dev/$sg"
    run "hdparm_$sg" hdparm -I "/dev/$sg"
    run "smartctl_$sg" smartctl -i -A -j -d sat "/dev/$sg"
  fi
done
# An NVMe namespace takes no SG_IO: dumping its ATA blocks must fail and leave no files.
for name in $(disk_names); do
  case "$name" in
    nvme*)
      run "dump_$name" dprobe dump "/dev/$name" "/tmp/dump_$name"
      ls -A "/tmp/dump_$name" > "$out/dump_$name.files" 2>/dev/null
      ;;
  esac
done
exit 0
