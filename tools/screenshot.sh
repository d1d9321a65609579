#!/usr/bin/env bash
# Starts the built program under a virtual X display (xvfb-run), waits until the
# splash window has given way to the main window, saves a PNG of the screen and
# stops the program again; then checks that the picture is not blank.
#
#   tools/screenshot.sh [BUILD_DIR [OUTPUT.png [SECONDS]]]
#
# BUILD_DIR holds dimtra and tests/dimtra_grab_screen (default: build);
# OUTPUT defaults to BUILD_DIR/screenshot.png; SECONDS is the wait before the
# picture is taken (default 4: the splash window stays 2.5 s).
# Exit status: 0 picture taken and not blank, 1 failure, 77 xvfb-run missing.
set -euo pipefail

build_dir=$(cd "${1:-build}" && pwd)
output=${2:-$build_dir/screenshot.png}
seconds=${3:-4}
program="$build_dir/dimtra"
grabber="$build_dir/tests/dimtra_grab_screen"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "screenshot.sh: xvfb-run is not installed (package xvfb)" >&2
    exit 77
fi
for file in "$program" "$grabber"; do
    if [ ! -x "$file" ]; then
        echo "screenshot.sh: $file is missing; build it first" >&2
        exit 1
    fi
done
mkdir -p "$(dirname "$output")"
rm -f "$output"

# Inside the virtual display: start the program, wait, grab, stop the program.
# "." as the decimal point, so that no warning about the separator covers the window.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    bash -c '
        program=$1 grabber=$2 output=$3 seconds=$4
        "$program" &
        pid=$!
        sleep "$seconds"
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || status=$?
            echo "screenshot.sh: dimtra ended before the picture was taken (status ${status:-0})" >&2
            exit 1
        fi
        "$grabber" "$output" || { kill "$pid"; exit 1; }
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    ' screenshot "$program" "$grabber" "$output" "$seconds"

"$grabber" --check "$output"
echo "screenshot.sh: saved $output"
