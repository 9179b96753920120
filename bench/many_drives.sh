#!/bin/bash
# Many drives at once against each drive alone and against dd: four loop devices with direct
# I/O, each over a file of its own (made for the run in /var/tmp, removed with the devices on
# exit, even on failure). For the surface scan and for the full erase it times
#   each drive alone:            `dprobe scan DEV --json` / `dprobe erase DEV --full --json`
#   the four at once:            `dprobe scan DEV0 DEV1 DEV2 DEV3 --json` (one process)
#   dd alone and four dd's at once on the same devices
#     (scan: dd bs=128k iflag=direct, the scan's 256-sector block;
#      erase: dd if=/dev/zero bs=1M oflag=direct conv=fsync)
# and prints each drive's throughput alone and at once, the ratio at once / alone (target >= 0.9
# as long as the bus allows: here every file sits on the one disk of the host), the aggregate
# throughput, and dprobe's aggregate over four dd's. A drive's own time is the elapsed_seconds of
# its JSON result (dprobe) or its own process (dd); an aggregate is all bytes over the wall time.
# Last, dprobe's peak resident memory scanning one drive, four drives, and one drive a quarter
# the size: memory should grow with the drives, not with their size.
#
# Usage: bench/many_drives.sh [DPROBE]     (default build/src/cli/dprobe; needs root)
# Environment: DPROBE_BENCH_DRIVE_MIB (size of each drive, default 512),
#              DPROBE_BENCH_RUNS      (runs of each measurement, averaged; default 1),
#              DPROBE_BENCH_DIR       (where the drives' files go, default /var/tmp)
set -euo pipefail

readonly DRIVES=4
readonly MIB=1048576
dprobe="$(realpath "${1:-build/src/cli/dprobe}")"
drive_mib="${DPROBE_BENCH_DRIVE_MIB:-512}"
runs="${DPROBE_BENCH_RUNS:-1}"

(( EUID == 0 )) || { echo "needs root for loop devices" >&2; exit 77; }
[[ -x "$dprobe" ]] || { echo "no dprobe at $dprobe" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (/usr/bin/time) for the peak memory" >&2; exit 1; }
command -v python3 > /dev/null || { echo "needs python3 to read the JSON results" >&2; exit 1; }

work=$(mktemp -d "${DPROBE_BENCH_DIR:-/var/tmp}/dprobe-bench-many.XXXXXX")
devices=()
cleanup() {
  local device
  for device in "${devices[@]}"; do losetup --detach "$device" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Every block allocated: reads of holes and writes into them would measure the host's file system.
for (( i = 0; i < DRIVES; i++ )); do
  dd if=/dev/zero of="$work/drive$i.img" bs=1M count="$drive_mib" conv=fsync status=none
  devices+=("$(losetup --find --show --direct-io=on "$work/drive$i.img")")
  if [[ "$(cat "/sys/block/$(basename "${devices[i]}")/loop/dio")" != 1 ]]; then
    echo "warning: ${devices[i]} has no direct I/O: the loop driver goes through the page cache" >&2
  fi
done
drive_devices=("${devices[@]}")
bytes=$(blockdev --getsize64 "${drive_devices[0]}")

# Each erase is confirmed with the text dprobe info offers for its drive, in drive order.
confirm_options=()
for device in "${drive_devices[@]}"; do
  confirm_options+=(--confirm "$("$dprobe" info --json "$device" |
                                python3 -c 'import json, sys; print(json.load(sys.stdin)["erase_confirmation"])')")
done
echo "drives: ${drive_devices[*]} ($bytes bytes each, files in $work); load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# Lines of "operation mode drive seconds", drive "all" for the wall time of a whole run.
times="$work/times"
: > "$times"
# since START: the seconds from START (an $EPOCHREALTIME) to now.
since() { awk -v start="$1" -v now="$EPOCHREALTIME" 'BEGIN { print now - start }'; }
record() { echo "$1 $2 $3 $4" >> "$times"; }

# dprobe_times OPERATION MODE JSON_FILE: each drive's elapsed_seconds from a batch result (its
# drives in the order named) or from one drive's result; fails unless every drive completed.
dprobe_times() {
  python3 - "$@" >> "$times" <<'EOF'
import json, sys
operation, mode, path = sys.argv[1:]
result = json.load(open(path))
drives = result["drives"] if "drives" in result else [result]
for index, drive in enumerate(drives):
    if not drive.get("completed"):
        sys.exit(f"{operation} {mode}: drive {index} did not complete: {json.dumps(drive)[:400]}")
    print(operation, mode, index if len(drives) > 1 else "one", drive["elapsed_seconds"])
EOF
}

dprobe_command() {
  local operation=$1
  shift
  case "$operation" in
    scan) "$dprobe" scan "$@" --block-sectors 256 --json ;;
    erase) "$dprobe" erase "$@" --full --json ;;
  esac
}
run_dd() {
  case "$1" in
    scan) dd if="$2" of=/dev/null bs=128k iflag=direct status=none ;;
    erase) dd if=/dev/zero of="$2" bs=1M count=$((bytes / MIB)) oflag=direct conv=fsync status=none ;;
  esac
}

measure_dprobe_alone() {
  local operation=$1 i
  for (( i = 0; i < DRIVES; i++ )); do
    local options=()
    [[ "$operation" == erase ]] && options=("${confirm_options[@]:2*i:2}")
    dprobe_command "$operation" "${drive_devices[i]}" "${options[@]}" > "$work/result.json" ||
      { cat "$work/result.json"; return 1; }
    dprobe_times "$operation" "dprobe-alone-$i" "$work/result.json"
  done
}
measure_dprobe_at_once() {
  local operation=$1 options=() start
  [[ "$operation" == erase ]] && options=("${confirm_options[@]}")
  start=$EPOCHREALTIME
  dprobe_command "$operation" "${drive_devices[@]}" "${options[@]}" > "$work/result.json" ||
    { cat "$work/result.json"; return 1; }
  record "$operation" dprobe-at-once all "$(since "$start")"
  dprobe_times "$operation" dprobe-at-once "$work/result.json"
}
measure_dd_alone() {
  local operation=$1 i start
  for (( i = 0; i < DRIVES; i++ )); do
    start=$EPOCHREALTIME
    run_dd "$operation" "${drive_devices[i]}"
    record "$operation" "dd-alone-$i" one "$(since "$start")"
  done
}
measure_dd_at_once() {
  local operation=$1 i start pids=()
  start=$EPOCHREALTIME
  for (( i = 0; i < DRIVES; i++ )); do
    ( run_dd "$operation" "${drive_devices[i]}"; record "$operation" dd-at-once "$i" "$(since "$start")" ) &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  record "$operation" dd-at-once all "$(since "$start")"
}

for (( run = 0; run < runs; run++ )); do
  for operation in scan erase; do
    echo "run $((run + 1))/$runs: $operation ..."
    # Which goes first alternates, so a warm-up or a neighbour's burst does not favour one.
    if (( run % 2 == 0 )); then
      measure_dprobe_alone "$operation"; measure_dprobe_at_once "$operation"
      measure_dd_alone "$operation"; measure_dd_at_once "$operation"
    else
      measure_dd_at_once "$operation"; measure_dd_alone "$operation"
      measure_dprobe_at_once "$operation"; measure_dprobe_alone "$operation"
    fi
  done
done

peak_kib() {
  /usr/bin/time -f %M -o "$work/rss" "$dprobe" scan "$@" --block-sectors 256 --json > /dev/null
  cat "$work/rss"
}
# The first drive's file again, a quarter of it, read-only: the memory against the drive's size.
devices+=("$(losetup --find --show --read-only --direct-io=on --sizelimit $((drive_mib * MIB / 4)) "$work/drive0.img")")
quarter_device=${devices[DRIVES]}
rss_one=$(peak_kib "${drive_devices[0]}")
rss_four=$(peak_kib "${drive_devices[@]}")
rss_quarter=$(peak_kib "$quarter_device")

awk -v bytes="$bytes" -v drives="$DRIVES" -v runs="$runs" \
    -v rss_one="$rss_one" -v rss_four="$rss_four" -v rss_quarter="$rss_quarter" '
  function mbps(seconds) { return bytes / seconds / 1e6 }
  {
    # The alone runs are one per drive: "dprobe-alone-2 one" is drive 2 alone.
    mode = $2; drive = $3
    if (mode ~ /-alone-/) { drive = substr(mode, length(mode)); mode = substr(mode, 1, length(mode) - 2) }
    seconds[$1, mode, drive] += $4 / runs
  }
  END {
    for (o = 1; o <= 2; o++) {
      operation = (o == 1 ? "scan" : "erase")
      printf "\n%s (MB/s per drive)\n", operation
      printf "drive  dprobe alone  dprobe at once  ratio   dd alone  dd at once  ratio\n"
      dprobe_alone_total = 0; dd_alone_total = 0; lowest = 1e9
      for (d = 0; d < drives; d++) {
        pa = mbps(seconds[operation, "dprobe-alone", d]); pn = mbps(seconds[operation, "dprobe-at-once", d])
        da = mbps(seconds[operation, "dd-alone", d]); dn = mbps(seconds[operation, "dd-at-once", d])
        printf "%5d  %12.1f  %14.1f  %5.2f  %9.1f  %10.1f  %5.2f\n", d, pa, pn, pn / pa, da, dn, dn / da
        if (pn / pa < lowest) lowest = pn / pa
        dprobe_alone_total += seconds[operation, "dprobe-alone", d]
        dd_alone_total += seconds[operation, "dd-alone", d]
      }
      dprobe_aggregate = drives * mbps(seconds[operation, "dprobe-at-once", "all"])
      dd_aggregate = drives * mbps(seconds[operation, "dd-at-once", "all"])
      printf "aggregate: dprobe one after another %.1f MB/s, at once %.1f MB/s; dd one after another %.1f MB/s, 4 at once %.1f MB/s\n",
             drives * bytes / dprobe_alone_total / 1e6, dprobe_aggregate, drives * bytes / dd_alone_total / 1e6, dd_aggregate
      printf "lowest ratio at once / alone (dprobe): %.2f (target >= 0.9 while the bus allows) %s\n",
             lowest, (lowest >= 0.9 ? "met" : "MISSED")
      printf "aggregate ratio dprobe at once / 4 dd at once: %.2f\n", dprobe_aggregate / dd_aggregate
    }
    printf "\ndprobe peak RSS (scan): 1 drive %d KiB, 4 drives %d KiB (%+d KiB per further drive), 1 drive of a quarter the size %d KiB (%+d KiB for 4x the size)\n",
           rss_one, rss_four, (rss_four - rss_one) / (drives - 1), rss_quarter, rss_one - rss_quarter
  }' "$times"
