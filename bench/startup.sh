#!/usr/bin/env bash
# Start-up benchmark: time from the launch to the first painted frame of the
# main window (stamped inside the process when that frame is done), time to
# the process's end and peak memory of a run that ends at that frame, and the
# peak memory of a run that goes on for 1.5 s after start as a player's does,
# each as the median over repeated runs on a private X server, for the game
# and for a bare Qt window as the floor.
# usage: bench/startup.sh [BUILD_DIR] [RUNS] [RUNNING_RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-30}
running_runs=${3:-10}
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

median() { local n; mapfile -t n < <(sort -n); echo "${n[$(((${#n[@]} - 1) / 2))]}"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

# Each run adds "name paint_us exit_us peak_kib" to the times. The two probes
# take turns run by run, so both see the same load on the machine.
: >"$work/times"
run_once() {
  local name=$1 probe=$2 start end paint
  shift 2
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$probe" "$@" >"$work/out" 2>/dev/null
  end=$(date +%s%N)
  paint=$(awk '$1 == "first_paint_ns" { print $2 }' "$work/out")
  [[ -n $paint ]] || { echo "startup: $probe printed no first paint" >&2; exit 2; }
  echo "$name $(((paint - start) / 1000)) $(((end - start) / 1000)) $(cat "$work/rss")" >>"$work/times"
}
"$game" >/dev/null 2>&1; "$floor" >/dev/null 2>&1  # warm the file cache
for _ in $(seq "$runs"); do
  run_once game "$game"
  run_once floor "$floor"
done
for _ in $(seq "$running_runs"); do
  run_once game_running "$game" --run-ms 1500
  run_once floor_running "$floor" --run-ms 1500
done
figures() {
  local name=$1
  echo "$(ms "$(awk -v n="$name" '$1 == n { print $2 }' "$work/times" | median)")" \
    "$(ms "$(awk -v n="$name" '$1 == n { print $3 }' "$work/times" | median)")" \
    "$(awk -v n="$name" '$1 == n { print $4 }' "$work/times" | median)" \
    "$(awk -v n="${name}_running" '$1 == n { print $4 }' "$work/times" | median)"
}

read -r game_paint game_exit game_kib game_running_kib < <(figures game)
read -r floor_paint floor_exit floor_kib floor_running_kib < <(figures floor)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
printf '%-24s %14s %14s %16s %16s\n' "medians" "first paint" "process end" "peak memory" "running 1.5 s"
printf '%-24s %14s %14s %16s %16s\n' "" "($runs runs)" "" "at first paint" "($running_runs runs)"
row() { printf '%-24s %11s ms %11s ms %12s KiB %12s KiB\n' "$@"; }
row "tavi" "$game_paint" "$game_exit" "$game_kib" "$game_running_kib"
row "bare Qt window (floor)" "$floor_paint" "$floor_exit" "$floor_kib" "$floor_running_kib"
printf '%-24s %14s %14s %16s %16s\n' "ratio" "$(ratio "$game_paint" "$floor_paint")" \
  "$(ratio "$game_exit" "$floor_exit")" "$(ratio "$game_kib" "$floor_kib")" \
  "$(ratio "$game_running_kib" "$floor_running_kib")"
