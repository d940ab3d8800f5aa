#!/usr/bin/env bash
# The headless menu's resident memory (VmRSS) once it has played PLAYS runs of the first six songs one
# after another with the automatic player and sits at home. Usage: bench/audio/menu_memory.sh
# [BUILD_DIR] [PLAYS] (BUILD_DIR a RelWithDebInfo build with the content target built; 20 plays by
# default). Run it with 1 and with 20 plays: the menu should stay its size.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
plays=${2:-20}
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp KEYFALL_ASSET_DIR=$build/assets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "tab home"
  for ((i = 0; i < plays; i++)); do
    echo "press $((i % 6)) play"
    # The rating prompt opens after the sixth run; it is told not to ask again.
    if ((i == 5)); then echo "rating dont-ask"; fi
  done
  # Game time at home, which a headless menu runs through in a few seconds of wall time.
  echo "wait 3000"
} >"$work/script.txt"

"$build/keyfall" menu --headless --autoplay --laps 1 --at-offer give-up --script "$work/script.txt" \
  --report "$work/report.json" --settings "$build/settings.json" --data-dir "$work/data" >/dev/null 2>&1 &
pid=$!
resident=0
while kill -0 "$pid" 2>/dev/null; do
  now=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [[ -n $now ]] && resident=$now
  sleep 0.05
done
wait "$pid"
booked=$(grep -o '"runsBooked": *[0-9]*' "$work/report.json" | grep -o '[0-9]*$')
echo "plays: $plays, runs booked: $booked, VmRSS at home afterwards: $resident KiB ($((resident / 1024)) MiB)"
