#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs all tests under a virtual X display;
# then builds and runs the tests once more in an optimised Release build.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
source tools/ccache-env.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCX_SANITIZE=ON -DCX_BUILD_TESTS=ON
cmake --build build/test
export XDG_RUNTIME_DIR="$(mktemp -d)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
(cd build/test &&
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$(nproc)" --timeout 600)

# The same tests in an optimised build without sanitizers, in a folder of its
# own, so that faults that only the optimiser shows come to light as well.
cmake -S . -B build/release-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCX_SANITIZE=OFF -DCX_BUILD_TESTS=ON \
  -DCX_BUILD_BENCH=OFF
cmake --build build/release-test
(cd build/release-test &&
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j"$(nproc)" --timeout 600)
