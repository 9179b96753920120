#!/bin/bash
# Builds the Debian package from BUILD_DIR and the live image from it, as `./dprobe.sh live`
# does: BUILD_DIR/dprobe-live_VERSION_amd64.iso. Usage: build_image.sh SOURCE_DIR BUILD_DIR
# Exit 0 built, 77 skipped (the reason printed), 1 failed.
set -euo pipefail
source_dir=$1
build_dir=$(realpath "$2")
cd "$source_dir"
source scripts/common.sh
# An image left by an earlier build must never be booted in this one's place.
rm -f "$build_dir"/dprobe-live_*_amd64.iso
status=0
deb=$(build_package "$build_dir") || exit 1
packaging/live/build-image.sh "$deb" "$build_dir" 2> >(tee "$build_dir/live-image.log" >&2) || status=$?
if (( status == 77 )); then
  echo "SKIPPED: $(grep -h '^SKIP:' "$build_dir/live-image.log" | sed 's/^SKIP: //')"
fi
exit "$status"
