#!/bin/bash
# Sets up what is missing, builds everything (the fuzz targets too, with clang, and a
# sanitizer build) and runs every test: unit, integration on loop devices (as root), the
# fuzz targets for a bounded time and the emulated-drive VM tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_project build
if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
  CXX=clang++ cmake -S . -B build-fuzz -DDPROBE_FUZZ_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build build-fuzz -j "$(nproc)" >&2
# Every parser of outside bytes or text is fuzzed for a while (longer: DPROBE_FUZZ_SECONDS=600);
# a crash stops the tests here and its input stays in build-fuzz/.
for target in fuzz_identify_smart fuzz_sense_data fuzz_mountinfo fuzz_sysfs_values fuzz_fault_model fuzz_health_logs \
              fuzz_kernel_uevent; do
  (cd build-fuzz && tests/fuzz/$target -max_total_time="${DPROBE_FUZZ_SECONDS:-15}" -max_len=2048 -seed=1 \
     >"$target.log" 2>&1) || { tail -n 40 "build-fuzz/$target.log" >&2; exit 1; }
done
# The core, the platform, the CLI and their tests once more under AddressSanitizer and UBSan.
build_project build-asan -DDPROBE_SANITIZE=ON
(cd build-asan && ctest --output-on-failure)
cd build
ctest --output-on-failure "$@"
