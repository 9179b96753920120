#!/bin/bash
# Sets up what is missing, builds everything (the fuzz targets too, with clang) and runs
# every test: unit, integration on loop devices (as root) and the emulated-drive VM tests.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_project build
if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
  CXX=clang++ cmake -S . -B build-fuzz -DDPROBE_FUZZ_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build build-fuzz -j "$(nproc)" >&2
# A short fuzzing run of the IDENTIFY/SMART decoders; a crash stops the tests here.
build-fuzz/tests/fuzz/fuzz_decoders -runs=200000 -max_len=1536 -seed=1 >&2 2>build-fuzz/fuzz.log ||
  { cat build-fuzz/fuzz.log >&2; exit 1; }
# The same for the sense, NVMe log, self-test and error log parsers.
build-fuzz/tests/fuzz/fuzz_health_logs -runs=100000 -max_len=4700 -seed=1 >&2 2>build-fuzz/fuzz_health.log ||
  { cat build-fuzz/fuzz_health.log >&2; exit 1; }
cd build
ctest --output-on-failure "$@"
