# Checks 1-4: the program and the peers on every emulated drive of a clean VM.
out="$1"
. /guest/lib.sh

wait_for_disks 5
write_inventory > "$out/inventory.tsv"
cat "$out/inventory.tsv"
for name in $(disk_names); do
  write_partitions "$name" > "$out/partitions_$name.tsv"
  write_sysfs_identity "$name"
done

command -v dprobe > /dev/null || echo "dprobe is not in the image"

command -v vm_layer_probe > /dev/null || echo "layer probe is not in the image"

# The program and the peers on one node (a disk or its SCSI generic node).
probe_node() {
  local node="$1"
  run "info_$node" dprobe info --json "/dev/$node"
  run "smart_$node" dprobe smart --json "/dev/$node"
  run "hdparm_$node" hdparm -I "/dev/$node"
  run "smartctl_$node" smartctl -i -A -j -d sat "/dev/$node"
  # IDENTIFY straight through the layer, even where dprobe would not send it (NVMe).
  run "identify_$node" vm_layer_probe identify "/dev/$node"
}

run list dprobe list --json
for name in $(disk_names); do
  probe_node "$name"
  sg=$(sg_node "$name")
  [ -n "$sg" ] && probe_node "$sg"
  # The raw blocks, as evidence when a decoded value and a peer disagree; a drive that
  # answers no ATA command must fail here and leave no block files.
  run "dump_$name" dprobe dump "/dev/$name" "$out/dump_$name"
  ls -A "$out/dump_$name" > "$out/dump_$name.files" 2>/dev/null
  run "identify_words_$name" hdparm --Istdout "/dev/$name"
done
exit 0
