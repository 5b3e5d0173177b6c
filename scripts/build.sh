#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: the targets given
# as arguments, or the whole suite.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build "$top/build" -j "$(nproc)" --target "$@"
else
  cmake --build "$top/build" -j "$(nproc)"
fi
