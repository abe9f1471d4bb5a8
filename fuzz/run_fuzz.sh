#!/usr/bin/env bash
# Builds the input-reader fuzzer with clang and runs it for a bounded time.
#   fuzz/run_fuzz.sh [seconds]        (default 60)
# The build goes to $VARNO_FUZZ_BUILD_DIR (default build-fuzz/ at the top of the tree); the
# seed corpus fuzz/corpus/ is read but not changed. Exits non-zero when the fuzzer finds a
# crash, a hang, a leak or a sanitizer report; the input that caused it is left in the build
# directory under fuzz-artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VARNO_FUZZ_BUILD_DIR:-$root/build-fuzz}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DVARNO_FUZZ=ON -DVARNO_TESTS=OFF -DVARNO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target input_readers_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/fuzz-artifacts"

"$build/fuzz/input_readers_fuzz" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 -dict="$root/fuzz/input_readers.dict" \
  -artifact_prefix="$build/fuzz-artifacts/" \
  "$work" "$root/fuzz/corpus"
