#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/
# and runs every test there (offscreen). Any report fails the run.
# Arguments go to ctest (e.g. -R glassfold); SANITIZE_JOBS sets the parallelism.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-sanitize"
jobs=${SANITIZE_JOBS:-$(nproc)}
bash "$top/scripts/install-deps.sh"

# Leaks are checked too; sanitize-leaks.supp lists the few that system libraries own.
# strict_string_checks stays off: libxkbcommon hands strndup unterminated buffers, which
# stops every program started on an X display.
# intercept_tls_get_addr stays off: with it, the leak check at exit crashes ("Tracer caught
# signal 11") once pictures have been decoded on worker threads, before it reports anything.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$top/scripts/sanitize-leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_BUILD_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" -j "$jobs"

cd "$dir"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$jobs" "$@"
