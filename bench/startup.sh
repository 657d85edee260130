#!/usr/bin/env bash
# Start-up benchmark: time from process start to the first painted frame of
# the main window, and peak memory, each over repeated runs on a private X
# server, for the game and for a bare Qt window as the floor.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-30}
game=$build/bench/tavi-startup-probe
floor=$build/bench/tavi-bare-window
for probe in "$game" "$floor"; do
  [[ -x $probe ]] || { echo "startup: $probe is not built (cmake --build $build)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
trap '[[ -n $xvfb_pid ]] && kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
for display in $(seq 200 254); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
  Xvfb ":$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdpyinfo -display ":$display" >/dev/null 2>&1 && break; sleep 0.1; done
  export DISPLAY=":$display"
  break
done
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM

# Prints "median_ms peak_kib" for one probe.
measure() {
  local probe=$1 times=() peaks=() start end
  "$probe" >/dev/null 2>&1  # warm the file cache
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$probe" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
    peaks+=($(cat "$work/rss"))
  done
  local median_us peak
  median_us=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  peak=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  echo "$((median_us / 1000)).$(((median_us % 1000) / 100)) $peak"
}

read -r game_ms game_kib < <(measure "$game")
read -r floor_ms floor_kib < <(measure "$floor")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-28s %12s %16s\n' "" "first paint" "peak memory"
printf '%-28s %9s ms %12s KiB\n' "tavi" "$game_ms" "$game_kib"
printf '%-28s %9s ms %12s KiB\n' "bare Qt window (floor)" "$floor_ms" "$floor_kib"
printf '%-28s %12s %16s\n' "ratio" "$(ratio "$game_ms" "$floor_ms")" "$(ratio "$game_kib" "$floor_kib")"
