#!/usr/bin/env bash
# Raderuzado with a large "Wallpaper.ini" as a user starts it (offscreen, private settings):
# peak memory of the whole run, and the time from SIGTERM to the end, which saves the list.
# Goals at 200,000 entries: peak under 300 MB, SIGTERM to end under 0.5 s.
# The time to the filled window is measured in process by raderuzado_ui_bench.
# Run: bash bench/raderuzado_app/large-list.sh [entries]   (default 200000; the folder is
# made once under /tmp and kept)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=$top/build/bin
entries=${1:-200000}
folder=/tmp/raderuzado-large-$entries
[ -f "$folder/Wallpaper.ini" ] || "$bin/raderuzado_ui_bench" --make="$folder" --entries="$entries"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/raderuzado-suite"
# The wallpaper command does nothing, so that the desktop's wallpaper stays as it is.
printf '[Options]\nFirstStart=True\nPfadBildOrdner=%s/\nWallpaperBefehl=/bin/true\n' "$folder" >"$home/config/raderuzado-suite/Raderuzado.ini"
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home
export QT_QPA_PLATFORM=offscreen

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

/usr/bin/time -f "%M" -o "$home/peak" "$bin/raderuzado" 2>"$home/err" &
timer=$!
sleep 0.2
pid=$(cat "/proc/$timer/task/$timer/children")
pid=${pid%% *}
# Started when the process has used no processor time for half a second.
last=-1
while :; do
    now=$(cpu_ticks "$pid")
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.5
done
before=$(stat -c %.9Y "$folder/Wallpaper.ini")
sent=$(date +%s%N)
kill -TERM "$pid"
wait "$timer" || true
ended=$(date +%s%N)
after=$(stat -c %.9Y "$folder/Wallpaper.ini")
printf 'entries: %s\npeak: %d MB\nSIGTERM to end: %d ms\nlist saved: %s\n' "$entries" "$(( $(cat "$home/peak") / 1024 ))" \
    "$(( (ended - sent) / 1000000 ))" "$([ "$after" != "$before" ] && echo yes || echo no)"
