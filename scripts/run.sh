#!/usr/bin/env bash
# Installs, builds and starts one program of the suite (default: raderuzado).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
prog=${1:-raderuzado}
[ $# -gt 0 ] && shift
bash "$top/scripts/build.sh" programs
if [ ! -x "$top/build/bin/$prog" ]; then
  echo "$prog is not built yet in this version of the suite." >&2
  exit 1
fi
exec "$top/build/bin/$prog" "$@"
