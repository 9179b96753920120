# Health: the program and the peers (smartctl, nvme-cli) on one AHCI disk and two NVMe
# controllers, one of them with critical warning bits set.
out="$1"
. /guest/lib.sh

wait_for_disks 3
write_inventory > "$out/inventory.tsv"
cat "$out/inventory.tsv"

# NVMe: namespace node and controller, found by the serial the harness gave each.
for controller in /sys/class/nvme/nvme*; do
  name=${controller##*/}
  serial=$(sed 's/ *$//' "$controller/serial")
  role=$(awk -v serial="$serial" '$2 == serial { print $1 }' "$out/nvme_controllers")
  [ -n "$role" ] || continue
  namespace=$(ls -d "$controller"/"$name"n* 2>/dev/null | head -1)
  namespace=${namespace##*/}
  echo "$role $name $namespace" >> "$out/nvme_nodes"
  run "smart_$role" dprobe smart --json "/dev/$namespace"
  run "smart_text_$role" dprobe smart "/dev/$namespace"
  run "smartctl_$role" smartctl -a -j "/dev/$name"
  run "nvme_smart_log_$role" nvme smart-log -o json "/dev/$name"
  run "nvme_error_log_$role" nvme error-log -o json "/dev/$name"
  run "dump_$role" dprobe dump "/dev/$namespace" "$out/dump_$role"
done

# AHCI: status, a short self-test followed to its end, the logs; the same through /dev/sgN.
sata=$(for name in $(disk_names); do case "$name" in sd*) echo "$name" ;; esac; done | head -1)
sg=$(sg_node "$sata")
echo "$sata $sg" > "$out/sata_nodes"
# One unreadable sector, read once: a drive may count the error (QEMU keeps the count at 0).
dd if="/dev/$sata" of=/dev/null bs=512 skip=2000 count=1 iflag=direct 2> /dev/null
run smart_sata_before dprobe smart --json "/dev/$sata"
run smartctl_health_sata smartctl -H -j "/dev/$sata"
run selftest_sata dprobe selftest --short --wait --json "/dev/$sata"
run smart_sata dprobe smart --json "/dev/$sata"
run smartctl_selftest_sata smartctl -l selftest -j "/dev/$sata"
run smartctl_error_sata smartctl -l error -j "/dev/$sata"
run smart_sg dprobe smart --json "/dev/$sg"
run dump_sata dprobe dump "/dev/$sata" "$out/dump_sata"
exit 0
