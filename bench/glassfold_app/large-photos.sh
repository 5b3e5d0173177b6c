#!/usr/bin/env bash
# Glassfold with camera photos of 45 and 108 megapixels as a user opens them: peak resident
# memory (VmHWM) of the single-picture view and of the slide show, and of the full-screen
# view when an X display and xdotool are there to press F5. Goal: each under 500 MB.
# Run: bash bench/glassfold_app/large-photos.sh   (needs ImageMagick's convert the first
# time; the photos are made once under /tmp and kept)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=$top/build/bin
folder=/tmp/glassfold-large-photos
mkdir -p "$folder"
[ -f "$folder/a45mp.jpg" ] || convert -size 8192x5464 plasma: -quality 90 "$folder/a45mp.jpg"
[ -f "$folder/b108mp.jpg" ] || convert -size 12000x9000 gradient:navy-orange -attenuate 0.3 +noise Gaussian -quality 90 "$folder/b108mp.jpg"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# run <photo> <single|slide|full>: prints the peak resident memory in MB.
run() {
    rm -rf "$home"/*
    mkdir -p "$home/config/raderuzado-suite" "$home/runtime"
    chmod 700 "$home/runtime"
    printf '[Options]\r\nBilderanzahl=1\r\n' >"$home/config/raderuzado-suite/Glassfold.ini"
    local args=("$folder/$1")
    [ "$2" = slide ] && args+=("60/0/0/0/0")
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime \
        "$bin/glassfold" "${args[@]}" 2>"$home/err" &
    local pid=$! last=-1 now
    settle() {
        last=-1
        sleep 1
        while :; do
            now=$(cpu_ticks "$pid")
            [ "$now" = "$last" ] && break
            last=$now
            sleep 0.5
        done
    }
    settle
    if [ "$2" = full ]; then
        local wid
        wid=$(xdotool search --pid "$pid" --onlyvisible | head -1)
        xdotool windowactivate --sync "$wid" key F5
        settle
    fi
    awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" || true
}

modes=(single slide)
if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null; then
    modes+=(full)
else
    export QT_QPA_PLATFORM=offscreen
fi
for photo in a45mp.jpg b108mp.jpg; do
    for mode in "${modes[@]}"; do
        printf '%s %s: peak %s MB\n' "$photo" "$mode" "$(run "$photo" "$mode")"
    done
done
