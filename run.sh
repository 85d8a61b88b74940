#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
source tools/ccache-env.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCX_BUILD_TESTS=OFF
cmake --build build/release --target corevantis
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY: starting the program under xvfb-run."
  exec xvfb-run -a build/release/bin/corevantis "$@"
fi
exec build/release/bin/corevantis "$@"
