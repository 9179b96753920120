#!/bin/bash
# Surface scan against dd on the same block device: a read-only loop device with direct
# I/O over a 4 GiB file of random data (made once, kept in /var/tmp). Runs a whole-range
# `dprobe scan --json` with 128-sector blocks and `dd bs=64k iflag=direct` over a 2 GiB
# device, alternating which goes first, and prints
#   throughput ratio dprobe/dd   (target >= 0.98)
#   CPU-time ratio   dprobe/dd   (user+sys, target <= 1.2)
# and dprobe's peak resident memory over a 2 GiB and a 4 GiB range (it must stay flat).
#
# Usage: bench/scan.sh [DPROBE]      (default build/src/cli/dprobe; needs root)
# Environment: DPROBE_BENCH_IMAGE (default /var/tmp/dprobe-bench-4g.img),
#              DPROBE_BENCH_RUNS  (runs of each program, default 3)
set -euo pipefail

readonly GIB=1073741824
readonly BLOCK_SECTORS=128
dprobe="$(realpath "${1:-build/src/cli/dprobe}")"
image="${DPROBE_BENCH_IMAGE:-/var/tmp/dprobe-bench-4g.img}"
runs="${DPROBE_BENCH_RUNS:-3}"

(( EUID == 0 )) || { echo "needs root for loop devices" >&2; exit 77; }
[[ -x "$dprobe" ]] || { echo "no dprobe at $dprobe" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (/usr/bin/time) for the peak memory" >&2; exit 1; }

# Real data, not a sparse file: holes would be answered without touching the disk.
if [[ ! -f "$image" || "$(stat -c %s "$image")" != $((4 * GIB)) ]]; then
  echo "writing 4 GiB of random data to $image (once) ..."
  dd if=/dev/urandom of="$image.partial" bs=4M count=1024 status=none
  mv "$image.partial" "$image"
fi

attach() {
  losetup --find --show --read-only --direct-io=on "$@" "$image"
}
device_2g=$(attach --sizelimit $((2 * GIB)))
device_4g=$(attach)
work=$(mktemp -d)
trap 'losetup --detach "$device_2g"; losetup --detach "$device_4g"; rm -rf "$work"' EXIT
for device in "$device_2g" "$device_4g"; do
  if [[ "$(cat "/sys/block/${device#/dev/}/loop/dio")" != 1 ]]; then
    echo "warning: $device has no direct I/O: the loop driver reads through the page cache" >&2
  fi
done
echo "devices: $device_2g (2 GiB), $device_4g (4 GiB) over $image"

# timed LABEL COMMAND...: appends "label elapsed user sys" (seconds, from the shell's
# getrusage, to the millisecond) to $work/times.
timed() {
  local label="$1" TIMEFORMAT="$1 %3R %3U %3S"
  shift
  { time "$@" > "$work/$label.out" 2> "$work/$label.err"; } 2>> "$work/times"
}

run_dd() { dd if="$device_2g" of=/dev/null bs=$((BLOCK_SECTORS * 512)) iflag=direct; }
run_dprobe() { "$dprobe" scan "$device_2g" --block-sectors "$BLOCK_SECTORS" --json; }

: > "$work/times"
for (( run = 1; run <= runs; run++ )); do
  if (( run % 2 )); then
    timed dd run_dd; timed dprobe run_dprobe
  else
    timed dprobe run_dprobe; timed dd run_dd
  fi
  grep -q '"completed": true' "$work/dprobe.out" || { echo "dprobe did not complete:"; cat "$work/dprobe.err"; exit 1; }
done

echo
echo "run  program  seconds  MB/s    user    sys"
awk -v bytes=$((2 * GIB)) '{ n[$1]++; printf "%3d  %-7s %8.3f %7.1f %7.3f %6.3f\n", n[$1], $1, $2, bytes / $2 / 1e6, $3, $4 }' "$work/times"

peak_kib() {
  /usr/bin/time -f %M -o "$work/rss" "$dprobe" scan "$1" --block-sectors "$BLOCK_SECTORS" --json > /dev/null
  cat "$work/rss"
}
rss_2g=$(peak_kib "$device_2g")
rss_4g=$(peak_kib "$device_4g")

awk -v rss_2g="$rss_2g" -v rss_4g="$rss_4g" '
  { elapsed[$1] += $2; cpu[$1] += $3 + $4 }
  END {
    throughput = elapsed["dd"] / elapsed["dprobe"]
    cost = cpu["dprobe"] / cpu["dd"]
    printf "\nthroughput ratio dprobe/dd: %.3f (target >= 0.98) %s\n", throughput, (throughput >= 0.98 ? "met" : "MISSED")
    printf "CPU-time ratio   dprobe/dd: %.3f (target <= 1.2)  %s   [user+sys: dprobe %.3f s, dd %.3f s]\n",
           cost, (cost <= 1.2 ? "met" : "MISSED"), cpu["dprobe"], cpu["dd"]
    printf "dprobe peak RSS: %d KiB over 2 GiB, %d KiB over 4 GiB (growth %d KiB)\n", rss_2g, rss_4g, rss_4g - rss_2g
  }' "$work/times"
