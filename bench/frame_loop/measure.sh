#!/usr/bin/env bash
# CPU time per second of wall time, and frame times where the program reports them, for the game's menu
# left alone, the menu scrolling and a run, and for the trivial SDL windows beside them, all under one
# Xvfb with SDL's dummy sound driver. Usage: bench/frame_loop/measure.sh [BUILD_DIR] [SECONDS]
# (BUILD_DIR a RelWithDebInfo build with the content target built; SECONDS of measuring, 30 by default).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build-rel}" && pwd)
seconds=${2:-30}
warmup=${WARMUP:-5}

if [[ -z ${MEASURE_UNDER_XVFB:-} ]]; then
  export MEASURE_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$seconds"
fi

export SDL_AUDIODRIVER=dummy KEYFALL_FRAME_TIMES=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=$(getconf CLK_TCK)

{
  for _ in $(seq 400); do echo "wheel 30"; echo "wheel -30"; done
} >"$work/scroll.txt"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME COMMAND...: starts the command, lets it settle, then counts its CPU over the window.
measure() {
  local name=$1
  shift
  "$@" >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep "$warmup"
  local start end t0 t1
  start=$(cpu_ticks "$pid")
  t0=$(date +%s.%N)
  sleep "$seconds"
  end=$(cpu_ticks "$pid")
  t1=$(date +%s.%N)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local frames
  frames=$(grep -h -o 'frames [0-9]* p50 .*' "$work/out" "$work/err" | tail -1 || true)
  awk -v n="$name" -v a="$start" -v b="$end" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v f="$frames" \
    'BEGIN { printf "%-22s %6.1f %% of a core  %s\n", n, 100 * (b - a) / hz / (t1 - t0), f }'
}

floor=$build/bench/frame_loop/frame_loop_floor
font=$build/assets/fonts/DejaVuSans.ttf
# The game opens a window of the display's height at 9:16 on this screen; the floors open the same.
size=607x1080
game() { rm -rf "$work/data"; mkdir -p "$work/data"; exec "$build/keyfall" --data-dir "$work/data" "$@"; }

measure "floor text 60 fps" "$floor" text "$font" "$size"
measure "floor on events" "$floor" events "$font" "$size"
measure "floor rows" "$floor" rows "$font" "$size"
measure "floor tiles" "$floor" tiles "$font" "$size"
measure "floor tiles + music" "$floor" music "$font" "$size"
measure "menu left alone" game
measure "menu scrolling" game menu --script "$work/scroll.txt"
measure "run (play 1)" game play 1 --autoplay
