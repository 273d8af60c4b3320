#!/usr/bin/env bash
# Runs the start-up of the reference and of Zorvelt alternately, several times each, and reports
# the median whole-process time and peak resident memory of each and their ratios.
# Usage: bench/startup/run.sh [build folder below the repository root, default build-bench]
# [runs, default 15]. Uses the current display if there is one, else Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build-bench}"
runs="${2:-15}"
ref="$build/bench/startup/startup_reference"
app="$build/bench/startup/startup_zorvelt"
[ -x "$ref" ] && [ -x "$app" ] || { echo "build first: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=offscreen; fi

measure() {  # prints "seconds kilobytes"
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o /tmp/startup_bench.$$ "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 ))e-6 $(tail -n 1 /tmp/startup_bench.$$)"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ref_t=(); ref_m=(); app_t=(); app_m=()
measure "$ref" >/dev/null; measure "$app" >/dev/null  # warm the file cache
for _ in $(seq "$runs"); do
  read -r t m < <(measure "$ref"); ref_t+=("$t"); ref_m+=("$m")
  read -r t m < <(measure "$app"); app_t+=("$t"); app_m+=("$m")
done
rm -f /tmp/startup_bench.$$
rt=$(printf '%s\n' "${ref_t[@]}" | median); rm_=$(printf '%s\n' "${ref_m[@]}" | median)
at=$(printf '%s\n' "${app_t[@]}" | median); am=$(printf '%s\n' "${app_m[@]}" | median)
echo "platform: ${QT_QPA_PLATFORM:-display ${DISPLAY:-}${WAYLAND_DISPLAY:-}}, $runs runs each, medians"
printf 'reference: %.3f s, %d KB peak\n' "$rt" "$rm_"
printf 'zorvelt:   %.3f s, %d KB peak\n' "$at" "$am"
awk -v a="$at" -v r="$rt" -v am="$am" -v rm="$rm_" 'BEGIN {
  printf "time ratio %.2f (goal <= 1.30), peak memory +%.1f MB (goal <= 8 MB), ratio %.2f\n",
    (r > 0 ? a / r : 0), (am - rm) / 1024, am / rm }'
