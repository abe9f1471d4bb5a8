#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it for a bounded time.
#   fuzz/run_fuzz.sh [seconds] [target]   (default 60 seconds of input_readers_fuzz)
# The targets: input_readers_fuzz (the input readers), whole_run_fuzz (whole analyses with their
# report and plot data file checked) and unit_systems_fuzz (the same pile in English and SI).
# The build goes to $VARNO_FUZZ_BUILD_DIR (default build-fuzz/ at the top of the tree); the
# target's seed corpus under fuzz/ is read but not changed. Exits non-zero when the fuzzer finds
# a crash, a hang, a leak, a sanitizer report or a finding of the target's own checks; the input
# that caused it is left in the build directory under fuzz-artifacts/.
set -euo pipefail

seconds="${1:-60}"
target="${2:-input_readers_fuzz}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VARNO_FUZZ_BUILD_DIR:-$root/build-fuzz}"

case "$target" in
  input_readers_fuzz) seeds=("$root/fuzz/corpus"); extra=(-max_len=16384 -dict="$root/fuzz/input_readers.dict") ;;
  whole_run_fuzz) seeds=("$root/fuzz/corpus_whole_run"); extra=(-max_len=16384) ;;
  unit_systems_fuzz) seeds=("$root/fuzz/corpus_whole_run"); extra=(-max_len=4096) ;;
  *) echo "run_fuzz.sh: no fuzz target '$target'" >&2; exit 2 ;;
esac

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DVARNO_FUZZ=ON -DVARNO_TESTS=OFF -DVARNO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$target"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"

"$build/fuzz/$target" \
  -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 "${extra[@]}" \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  "$work" "${seeds[@]}"
