#!/usr/bin/env bash
# Builds the fuzz targets (build/fuzz, clang with libFuzzer and the sanitizers) and runs each for
# SECONDS (default 60) from its seed corpus of real files. A crash, a sanitizer report, a hang
# (a run over 10 s) or a leak fails it; the input that did it is kept in build/fuzz/artifacts/.
# Each target runs one process on one core, one after the other.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
jobs="${JOBS:-2}"

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs"

seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{SaveDocumentFuzzer,TournamentFileFuzzer,ConfigDocumentsFuzzer,ScenarioLineFuzzer}
cp "$root"/tests/data/saves/*.json "$seeds/SaveDocumentFuzzer/"
cp "$root"/tests/data/tournament/*.bin "$seeds/TournamentFileFuzzer/"
cp "$root"/tests/scenarios/*.jsonl "$root"/tests/scenarios/script/*.jsonl "$seeds/ScenarioLineFuzzer/"
# The configuration target's first byte picks the document the rest replaces.
index=0
for name in GameItems Balance Rooms; do
  for world in dragons monsters babydragons; do
    document="$root/content/IdlerBundles/maincontent_$world/$name.json"
    [ -f "$document" ] || continue
    { printf "\\x$(printf '%02x' "$index")"; cat "$document"; } >"$seeds/ConfigDocumentsFuzzer/$name-$world"
  done
  index=$((index + 1))
done

mkdir -p "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in SaveDocumentFuzzer TournamentFileFuzzer ConfigDocumentsFuzzer ScenarioLineFuzzer; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "Fuzzing $target for ${seconds}s"
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=262144 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds/$target" \
    2>"$build/$target.log" || {
      tail -n 60 "$build/$target.log"
      echo "$target failed; the input is in $build/artifacts/" >&2
      exit 1
    }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '
  echo
done
