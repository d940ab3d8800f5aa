#!/bin/sh
# The whole local content set built from nothing into a temporary folder, timed: every catalog
# content's archives and previews, the built-in songs and the one-shot sounds. Then the same build
# again, which finds everything up to date.
# Usage: bench/content/full_build.sh [jobs] [keyfall-content]   (defaults: 2, build/keyfall-content)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-2}
program=${2:-$root/build/keyfall-content}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    start=$(date +%s%N)
    "$program" build --out "$work/content" --assets "$work/assets" --settings "$work/settings.json" \
        --jobs "$jobs" > "$work/log"
    elapsed=$(( $(date +%s%N) - start ))
    summary=$(tail -n 1 "$work/log")
    awk -v ns="$elapsed" -v what="$1" -v jobs="$jobs" -v summary="$summary" 'BEGIN {
        printf "%s, %d jobs: %.2f s (%s)\n", what, jobs, ns / 1e9, summary
    }'
}
run "full content set"
run "again, up to date"
