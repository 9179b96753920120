#!/bin/bash
# Sets up what is missing, builds, and runs D-PROBE:
#   ./dprobe.sh                 the window on this machine's drives (as root)
#   ./dprobe.sh --demo          the window on three simulated drives (no root needed)
#   ./dprobe.sh VERB ...        the dprobe command (list, info, smart, decode, dump, scan, erase, metrics)
#   ./dprobe.sh package         the Debian package build/dprobe_VERSION_ARCH.deb
#   ./dprobe.sh live            the bootable USB image build/dprobe-live_VERSION_amd64.iso (as root)
# Without a display the window cannot open: the command line lists the drives instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}"

if [[ "${1:-}" == package ]]; then
  ensure_packages "${PACKAGE_PACKAGES[@]}"
  build_package build
  exit
fi
if [[ "${1:-}" == live ]]; then
  ensure_packages "${PACKAGE_PACKAGES[@]}" "${LIVE_PACKAGES[@]}"
  packaging/live/build-image.sh "$(build_package build)" build
  exit
fi
build_project build

case "${1:-}" in
  list|info|smart|decode|dump|scan|erase|metrics|--help|--version) exec build/src/cli/dprobe "$@" ;;
esac
status=0
build/src/gui/dprobe-gui "$@" || status=$?
if (( status == 3 )); then
  echo "No display here: the drive list from the command line instead." >&2
  exec build/src/cli/dprobe "$@" list
fi
exit "$status"
