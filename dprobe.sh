#!/bin/bash
# Sets up what is missing, builds, and runs the dprobe command: ./dprobe.sh list
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}"
build_project build
exec build/src/cli/dprobe "$@"
