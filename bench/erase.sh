#!/bin/bash
# Full erase against dd on the same block device: a loop device with direct I/O over a
# 2 GiB scratch file of its own (the erase destroys what it holds, so never the scan's
# image). Runs `dprobe erase --full --json`, `dd if=/dev/zero bs=1M oflag=direct`,
# `dd ... bs=1M oflag=direct conv=fsync` and `dd ... bs=4M oflag=direct` over the whole device,
# rotating which goes first, and prints
#   throughput ratio dprobe/dd 1 MiB          (target >= 0.95)
#   throughput ratio dprobe/dd 1 MiB + fsync  (reported: dd also making the zeros durable, as the erase does)
#   throughput ratio dprobe/dd 4 MiB          (reported: requests larger than the device's limit)
#   CPU-time ratio   dprobe/dd 1 MiB    (user+sys)
# and dprobe's peak resident memory.
#
# Usage: bench/erase.sh [DPROBE]      (default build/src/cli/dprobe; needs root)
# Environment: DPROBE_BENCH_ERASE_IMAGE (default /var/tmp/dprobe-bench-erase-2g.img),
#              DPROBE_BENCH_RUNS        (runs of each program, default 3)
set -euo pipefail

readonly GIB=1073741824
dprobe="$(realpath "${1:-build/src/cli/dprobe}")"
image="${DPROBE_BENCH_ERASE_IMAGE:-/var/tmp/dprobe-bench-erase-2g.img}"
runs="${DPROBE_BENCH_RUNS:-3}"

(( EUID == 0 )) || { echo "needs root for loop devices" >&2; exit 77; }
[[ -x "$dprobe" ]] || { echo "no dprobe at $dprobe" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (/usr/bin/time) for the peak memory" >&2; exit 1; }

# Every block allocated once: writes into holes would also measure the host's allocator.
if [[ ! -f "$image" || "$(stat -c %s "$image")" != $((2 * GIB)) ]]; then
  echo "writing 2 GiB to $image (once) ..."
  dd if=/dev/zero of="$image.partial" bs=4M count=512 conv=fsync status=none
  mv "$image.partial" "$image"
fi

device=$(losetup --find --show --direct-io=on "$image")
work=$(mktemp -d)
trap 'losetup --detach "$device"; rm -rf "$work"' EXIT
if [[ "$(cat "/sys/block/${device#/dev/}/loop/dio")" != 1 ]]; then
  echo "warning: $device has no direct I/O: the loop driver writes through the page cache" >&2
fi
bytes=$(blockdev --getsize64 "$device")

# The erase is confirmed with the text dprobe info offers for it.
confirmation=$("$dprobe" info --json "$device" | python3 -c '
import json, sys
print(json.load(sys.stdin)["erase_confirmation"])')
echo "device: $device ($bytes bytes) over $image, confirmed as '$confirmation'"

# timed LABEL COMMAND...: appends "label elapsed user sys" (seconds, from the shell's
# getrusage, to the millisecond) to $work/times.
timed() {
  local label="$1" TIMEFORMAT="$1 %3R %3U %3S"
  shift
  { time "$@" > "$work/$label.out" 2> "$work/$label.err"; } 2>> "$work/times"
}

run_dd1m() { dd if=/dev/zero of="$device" bs=1M oflag=direct; }
# A count, since dd skips its fsync when it stops at the end of the device with an error.
run_dd1mfsync() { dd if=/dev/zero of="$device" bs=1M count=$((bytes / 1048576)) oflag=direct conv=fsync; }
run_dd4m() { dd if=/dev/zero of="$device" bs=4M oflag=direct; }
run_dprobe() { "$dprobe" erase "$device" --full --confirm "$confirmation" --json; }

# dd stops with "No space left on device" at the end of the device: that is its success.
check_dd() {
  grep -q "^$bytes bytes" "$work/$1.err" || { echo "$1 did not write the whole device:"; cat "$work/$1.err"; exit 1; }
}

programs=(dd1m dprobe dd1mfsync dd4m)
: > "$work/times"
for (( run = 0; run < runs; run++ )); do
  for (( i = 0; i < ${#programs[@]}; i++ )); do
    program=${programs[(run + i) % ${#programs[@]}]}
    timed "$program" "run_$program" || true
    case "$program" in
      dprobe) grep -q '"completed": true' "$work/dprobe.out" ||
                { echo "dprobe did not complete:"; cat "$work/dprobe.out" "$work/dprobe.err"; exit 1; } ;;
      *) check_dd "$program" ;;
    esac
  done
done

echo
echo "run  program  seconds  MB/s    user    sys"
awk -v bytes="$bytes" '{ n[$1]++; printf "%3d  %-7s %8.3f %7.1f %7.3f %6.3f\n", n[$1], $1, $2, bytes / $2 / 1e6, $3, $4 }' "$work/times"

/usr/bin/time -f %M -o "$work/rss" "$dprobe" erase "$device" --full --confirm "$confirmation" --json > /dev/null
rss=$(cat "$work/rss")

awk -v rss="$rss" '
  { elapsed[$1] += $2; cpu[$1] += $3 + $4 }
  END {
    ratio_1m = elapsed["dd1m"] / elapsed["dprobe"]
    ratio_1m_fsync = elapsed["dd1mfsync"] / elapsed["dprobe"]
    ratio_4m = elapsed["dd4m"] / elapsed["dprobe"]
    cost = cpu["dprobe"] / cpu["dd1m"]
    printf "\nthroughput ratio dprobe/dd bs=1M: %.3f (target >= 0.95) %s\n", ratio_1m, (ratio_1m >= 0.95 ? "met" : "MISSED")
    printf "throughput ratio dprobe/dd bs=1M conv=fsync: %.3f (reported)\n", ratio_1m_fsync
    printf "throughput ratio dprobe/dd bs=4M: %.3f (reported)\n", ratio_4m
    printf "CPU-time ratio   dprobe/dd bs=1M: %.3f   [user+sys: dprobe %.3f s, dd 1M %.3f s, dd 4M %.3f s]\n",
           cost, cpu["dprobe"], cpu["dd1m"], cpu["dd4m"]
    printf "dprobe peak RSS: %d KiB\n", rss
  }' "$work/times"
