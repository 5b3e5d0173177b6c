#!/usr/bin/env bash
# Runs the whole test suite again and again while every core is kept busy, to find the test
# that fails only on a loaded machine before CI does. Run by hand; CI does not run it.
#
#   scripts/stress-tests.sh [-n runs] [-k] [-j jobs] [-l loaders] [-b build-dir] [-- ctest arguments]
#
#   -n  how many runs of the suite (default 10); it stops at the first run that fails
#   -k  keep going after a failed run, to see every test that fails
#   -j  ctest jobs (default: the number of cores)
#   -l  busy loops beside the tests (default: the number of cores; 0: none)
#   -b  an existing build folder; without it the suite is built first (scripts/build.sh)
#
# Every failing test is printed with its output; the exit code is 1 when a run failed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=10
jobs=$(nproc)
loaders=$(nproc)
build=""
keep_going=0
while getopts "n:kj:l:b:h" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    k) keep_going=1 ;;
    j) jobs=$OPTARG ;;
    l) loaders=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) ;;
    *) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift

if [ -z "$build" ]; then
  bash "$top/scripts/build.sh"
  build="$top/build"
fi
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build" >&2; exit 2; }

# The load: stress-ng when it is there, busy shell loops otherwise. Ended however the script ends.
load_pids=()
stop_load() {
  for pid in "${load_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap stop_load EXIT
trap 'exit 130' INT TERM
if [ "$loaders" -gt 0 ]; then
  if command -v stress-ng >/dev/null; then
    stress-ng --cpu "$loaders" --quiet &
    load_pids+=($!)
  else
    for _ in $(seq "$loaders"); do
      bash -c 'while :; do :; done' &
      load_pids+=($!)
    done
  fi
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/stress-tests.XXXXXX")
echo "Suite in $build: $runs runs, ctest -j$jobs, $loaders busy loops; logs in $logs"
failed_runs=0
for run in $(seq "$runs"); do
  log="$logs/run-$run.log"
  start=$(date +%s)
  if (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j"$jobs" --output-on-failure "$@" >"$log" 2>&1); then
    echo "run $run/$runs: passed ($(($(date +%s) - start)) s, load $(cut -d' ' -f1 /proc/loadavg))"
    continue
  fi
  failed_runs=$((failed_runs + 1))
  echo "run $run/$runs: FAILED ($(($(date +%s) - start)) s, load $(cut -d' ' -f1 /proc/loadavg))"
  # Each failing test with its output: ctest prints the output of a failed test right
  # after the test's own result line. Long lines (file contents) are cut.
  awk '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
      show = ($0 !~ / Passed +[0-9.]+ sec$/ && $0 !~ /Skipped|Not Run/)
      if (show) print "---- " $0
      next
    }
    /^ *Start +[0-9]+: / { next }
    /^[0-9]+% tests passed/ { show = 0 }
    show { print "     " substr($0, 1, 300) }
  ' "$log"
  sed -n '/^The following tests FAILED:/,$p' "$log"
  [ "$keep_going" -eq 1 ] || break
done
if [ "$failed_runs" -eq 0 ]; then
  echo "All $runs runs passed."
  exit 0
fi
echo "$failed_runs of $run runs failed. Full output: $logs"
exit 1
