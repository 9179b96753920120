#!/bin/bash
# dprobe metrics: the Prometheus text of the demo drives and of a loop device passes
# promtool's checks, and --output replaces its file atomically without following links.
# Usage: metrics_cli_test.sh DPROBE_BINARY
set -euo pipefail
dprobe=$1
export LANG=C.UTF-8  # the Korean texts, whatever the caller's locale
unset LC_ALL LC_MESSAGES
scratch=$(mktemp -d)
loop_device=
cleanup() {
  [[ -z $loop_device ]] || losetup --detach "$loop_device"
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }
skipped=()

# --- the file: written whole, readable by the node exporter, links left alone ---
out="$scratch/textfile/dprobe.prom"
mkdir "$scratch/textfile"
"$dprobe" --demo metrics --output "$out" || fail "metrics --output exited $?"
[[ $(stat -c %a "$out") == 644 ]] || fail "mode $(stat -c %a "$out")"
grep -q '^dprobe_drive_read_error{device=".*",model=".*",serial=".*",kind="\(HDD\|SSD\|USB\)",bus=".*"} 0$' "$out" ||
  fail "no labelled read-error series: $(head -n 20 "$out")"
inode=$(stat -c %i "$out")
"$dprobe" --demo metrics --output "$out"
[[ $(stat -c %i "$out") != "$inode" ]] || fail "the file was rewritten in place, not replaced"
[[ $(ls -A "$scratch/textfile") == dprobe.prom ]] || fail "left behind: $(ls -A "$scratch/textfile")"

echo "keep me" >"$scratch/elsewhere"
ln -s "$scratch/elsewhere" "$scratch/textfile/linked.prom"
if "$dprobe" --demo metrics --output "$scratch/textfile/linked.prom" 2>"$scratch/err"; then
  fail "wrote through a link"
fi
[[ $(cat "$scratch/elsewhere") == "keep me" && -L "$scratch/textfile/linked.prom" ]] || fail "the link or its file changed"
grep -q "일반 파일이 아니라서" "$scratch/err" || fail "unclear refusal: $(cat "$scratch/err")"
if "$dprobe" --demo metrics --output "$scratch/missing/dprobe.prom" 2>/dev/null; then
  fail "wrote into a folder that does not exist"
fi

# --- promtool on the demo drives and on a loop device ---
if ! command -v promtool >/dev/null; then
  echo "SKIPPED: promtool (Debian package prometheus) is not installed"
  exit 77
fi
promtool check metrics <"$out" || fail "promtool rejects the demo drives' metrics"
grep -q '^dprobe_drive_temperature_celsius{' "$out" || fail "no temperature"
grep -q '^dprobe_ata_smart_attribute_raw{.*,id="9",name=".*"} ' "$out" || fail "no attribute rows"

if (( EUID != 0 )); then
  skipped+=("the loop device (needs root)")
else
  truncate -s 16M "$scratch/disk.img"
  if loop_device=$(losetup --find --show "$scratch/disk.img" 2>/dev/null); then
    "$dprobe" metrics --include-loop >"$scratch/loop.prom" || fail "metrics on the loop device exited $?"
    grep -q "^dprobe_drive_read_error{device=\"$loop_device\",.*} 0$" "$scratch/loop.prom" ||
      fail "the loop device is missing: $(grep "$loop_device" "$scratch/loop.prom")"
    grep -q "^dprobe_drive_size_bytes{device=\"$loop_device\",.*} 16777216$" "$scratch/loop.prom" || fail "loop size"
    promtool check metrics <"$scratch/loop.prom" || fail "promtool rejects the loop device's metrics"
  else
    skipped+=("the loop device (none free)")
  fi
fi
if (( ${#skipped[@]} )); then
  echo "SKIPPED: ${skipped[*]}"
  exit 77
fi
echo "metrics checked"
