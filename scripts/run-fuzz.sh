#!/usr/bin/env bash
# Runs every fuzz target of a build made with -DCARROM_FUZZ=ON, each on its
# seed corpus (fuzz/corpus/<target>/), and prints one line per target.
#
#   scripts/run-fuzz.sh [--build DIR] [--seconds N] [--jobs N] [--seed N] [TARGET...]
#
# Defaults: build/fuzz, 3 seconds a target, 4 targets at a time, seed 1, all
# targets. The seed corpora are only read; what a run finds goes to
# DIR/fuzz-runs/<target>/, and an input that crashes a target is written
# there as crash-* (replay it with `DIR/fuzz/<target> FILE`). Exits 1 when a
# target fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
seconds=3
jobs=4
seed=1
targets=()

usage() {
  echo "usage: scripts/run-fuzz.sh [--build DIR] [--seconds N] [--jobs N] [--seed N] [TARGET...]" >&2
  exit "${1:-2}"
}
whole() { [[ "$1" =~ ^[0-9]+$ ]] || { echo "run-fuzz: $2 must be a whole number, not \"$1\"" >&2; exit 2; }; }

while [ $# -gt 0 ]; do
  case "$1" in
    --build) [ $# -ge 2 ] || usage; build="$2"; shift 2 ;;
    --seconds) [ $# -ge 2 ] || usage; whole "$2" --seconds; seconds="$2"; shift 2 ;;
    --jobs) [ $# -ge 2 ] || usage; whole "$2" --jobs; jobs="$2"; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; whole "$2" --seed; seed="$2"; shift 2 ;;
    -h|--help) usage 0 ;;
    -*) echo "run-fuzz: unknown option \"$1\"" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ "$jobs" -ge 1 ] || jobs=1

bin="$build/fuzz"
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$bin"/*_fuzz; do
    [ -x "$exe" ] && targets+=("$(basename "$exe")")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets under $bin (build them with -DCARROM_FUZZ=ON)" >&2
  exit 1
fi

runs="$build/fuzz-runs"
mkdir -p "$runs"

# One target: a fresh working corpus beside the committed seeds, a time
# limit per input so a hang fails the run instead of stalling it.
run_one() {
  local name="$1" exe="$bin/$1" out="$runs/$1"
  rm -rf "$out"
  mkdir -p "$out/corpus"
  local seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  if [ ! -x "$exe" ]; then
    echo "FAIL $name: $exe is not built" >"$out/summary"
    return
  fi
  local status=0
  "$exe" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/" "$out/corpus" "${seeds[@]}" >"$out/log" 2>&1 || status=$?
  local execs
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    printf 'ok   %-22s %10s runs in %ss\n' "$name" "${execs:-?}" "$seconds" >"$out/summary"
  else
    local artifact
    artifact="$(ls "$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-* 2>/dev/null | head -n 1 || true)"
    printf 'FAIL %-22s exit %s; log %s%s\n' "$name" "$status" "$out/log" "${artifact:+; input $artifact}" \
      >"$out/summary"
  fi
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
for name in "${targets[@]}"; do
  summary="$runs/$name/summary"
  [ -f "$summary" ] || echo "FAIL $name: the run stopped before it finished" >"$summary"
  cat "$summary"
  if grep -q '^FAIL' "$summary"; then failed=1; fi
done
exit "$failed"
