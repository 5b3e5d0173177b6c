#!/usr/bin/env bash
# Glassfold started on one 24-megapixel camera-like JPEG (6000x4000, noisy and blurred, made
# once with ImageMagick under /tmp) as a user starts it, beside feh on the same file: the
# time from exec to the first frame on the X screen that shows the picture, read back from
# the X server by glassfold_first_picture_probe (no hook in either program). feh runs
# windowed with --scale-down, so that it shows the whole picture fitted into its window as
# Glassfold does; plain feh (1:1, the picture's top-left corner) is printed for reference.
# Glassfold starts with clean XDG folders and "Bilderanzahl=1", the single-picture view;
# its in-process figure is the part after its main() was entered.
# Prints medians, ratio_to_feh (goal <= 1.0).
# Run under X with a window manager, e.g. Xvfb :72 -screen 0 1920x1080x24 & DISPLAY=:72 openbox &
#   DISPLAY=:72 bash bench/glassfold_app/first-picture.sh [runs]   (default 7)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bin=$top/build/bin
runs=${1:-7}
# GLASSFOLD=<path> times another build of Glassfold against the same feh runs.
glassfold_exe=${GLASSFOLD:-$bin/glassfold}
folder=/tmp/glassfold-first-picture
photo=$folder/p24mp.jpg
mkdir -p "$folder"
if [ ! -f "$photo" ]; then
    # A green, cloudy picture with sensor-like noise: the probe knows the picture by its colour.
    convert -size 1500x1000 plasma:fractal -colorspace gray -blur 0x2 -resize '6000x4000!' -colorspace sRGB \
        -type TrueColor +level-colors '#0c4a14,#a8f0a0' -attenuate 0.5 +noise Gaussian -quality 92 \
        -sampling-factor 2x2 "$photo.part"
    mv "$photo.part" "$photo"
fi
[ -n "${DISPLAY:-}" ] || { echo "needs an X display with a window manager" >&2; exit 2; }

home=$(mktemp -d)
results=$(mktemp -d)
trap 'rm -rf "$home" "$results"' EXIT
probe=$bin/glassfold_first_picture_probe
stamp=$bin/libglassfold_main_stamp.so

glassfold() {
    rm -rf "${home:?}"/*
    mkdir -p "$home/config/raderuzado-suite" "$home/runtime"
    chmod 700 "$home/runtime"
    printf '[Options]\r\nBilderanzahl=1\r\n' >"$home/config/raderuzado-suite/Glassfold.ini"
    XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime \
        "$probe" --main-stamp="$stamp" -- "$glassfold_exe" "$photo" | tail -1
}
feh_fit() { "$probe" -- feh --scale-down "$photo" | tail -1; }
feh_plain() { "$probe" -- feh "$photo" | tail -1; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Alternated, so that a change of load falls on both.
for ((i = 0; i < runs; ++i)); do
    glassfold >>"$results/g"
    feh_fit >>"$results/f"
    feh_plain >>"$results/p"
done
g=$(field painted_ms <"$results/g" | median)
gin=$(awk '{split($0, f, /[ =]/); for (i = 1; i < length(f); i += 2) v[f[i]] = f[i + 1]; print v["painted_ms"] - v["main_ms"]}' "$results/g" | median)
gmap=$(field mapped_ms <"$results/g" | median)
f=$(field painted_ms <"$results/f" | median)
p=$(field painted_ms <"$results/p" | median)
echo "runs: $runs, load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "glassfold:              painted $g ms (in process, after main(): $gin ms; window mapped $gmap ms)"
echo "feh --scale-down:       painted $f ms"
echo "feh (1:1, for reference): painted $p ms"
awk -v g="$g" -v f="$f" 'BEGIN {printf "ratio_to_feh %.2f (goal <= 1.0)\n", g / f}'
