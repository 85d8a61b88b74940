#!/usr/bin/env bash
# Builds in Release and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
source tools/ccache-env.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCX_BUILD_TESTS=OFF
cmake --build build/release
for b in build/release/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  "$b"
done
