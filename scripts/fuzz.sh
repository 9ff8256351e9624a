#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each for SECONDS seconds (default 20) on its seeds. Exits non-zero when any
# target finds a crash, a sanitizer report, a failed check, a leak or an input that
# takes more than 10 s; the input is kept in build-fuzz/findings/<target>/.
#
#   bash scripts/fuzz.sh 600             # ten minutes a target
#   RQ_FUZZ_TARGETS="inifile bank" bash scripts/fuzz.sh 60
#   RQ_FUZZ_JOBS=2 bash scripts/fuzz.sh  # two targets at a time
set -euo pipefail

SECONDS_PER_TARGET="${1:-20}"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RQ_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
JOBS="${RQ_FUZZ_JOBS:-1}"
TARGETS=(${RQ_FUZZ_TARGETS:-bank textdecode inifile savedtest textcatalogue revisionlist archive reporttemplate expression})

RQ_SETUP_NO_BUILD=1 bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/setup-fuzz.sh"

CC=clang-14 CXX=clang++-14 cmake -S "$ROOT/fuzz" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$BUILD" --parallel 2 --target $(printf 'fuzz_%s ' "${TARGETS[@]}")

# Seeds: the committed ones (sample per-user files, a sample bank) and the program's own
# data from share/.
SHARE_SEEDS="$BUILD/share-seeds"
rm -rf "$SHARE_SEEDS" && mkdir -p "$SHARE_SEEDS/ini" "$SHARE_SEEDS/templates"
cp "$ROOT/share/lang.ini" "$SHARE_SEEDS/ini/"
cp "$ROOT"/share/*.fr3 "$SHARE_SEEDS/templates/"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)"

run_target() {
  local target="$1"
  local corpus="$BUILD/corpus/$target"
  local findings="$BUILD/findings/$target"
  local log="$BUILD/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  local seeds=("$ROOT/fuzz/seeds/$target")
  local max_len=65536
  case "$target" in
    # Long inputs make thousands of entries, each one written and read again: shorter
    # ones give many more runs in the same time.
    inifile) seeds+=("$SHARE_SEEDS/ini") max_len=16384 ;;
    textcatalogue) seeds+=("$SHARE_SEEDS/ini") ;;
    reporttemplate) seeds+=("$SHARE_SEEDS/templates") max_len=131072 ;;
    textdecode) seeds+=("$ROOT/fuzz/seeds/bank") ;;
    archive) seeds+=("$ROOT/fuzz/seeds/savedtest") ;;
  esac
  local dict=()
  case "$target" in
    inifile | textcatalogue | archive) dict=(-dict="$ROOT/fuzz/dict/ini.dict") ;;
    savedtest) dict=(-dict="$ROOT/fuzz/dict/savedtest.dict") ;;
    bank | textdecode) dict=(-dict="$ROOT/fuzz/dict/bank.dict") ;;
    reporttemplate | expression) dict=(-dict="$ROOT/fuzz/dict/template.dict") ;;
  esac
  local status=0
  "$BUILD/fuzz_$target" "${dict[@]}" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 \
    -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  local done_line cov features runs edges
  done_line="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)"
  cov="$(grep -oE 'cov: [0-9]+' <<<"$done_line" | grep -oE '[0-9]+' || true)"
  features="$(grep -oE 'ft: [0-9]+' <<<"$done_line" | grep -oE '[0-9]+' || true)"
  runs="$(grep -E '^stat::number_of_executed_units:' "$log" | awk '{print $2}' || true)"
  # Coverage: edges reached of the edges instrumented in the target (libFuzzer's "cov"),
  # and its finer features ("ft").
  edges="$(grep -oE '\([0-9]+ inline 8-bit counters\)' "$log" | head -1 | grep -oE '^\([0-9]+' |
    tr -d '(' || true)"
  if [ "$status" = 0 ]; then
    printf '%-15s ok  %10s runs  edges %5s of %5s  features %5s  corpus %s\n' "$target" \
      "${runs:-?}" "${cov:-?}" "${edges:-?}" "${features:-?}" "$(ls "$corpus" | wc -l)"
  else
    printf '%-15s FINDING  exit %s, see %s and %s\n' "$target" "$status" "$log" "$findings"
    grep -E 'ERROR:|runtime error:|check failed|SUMMARY' "$log" | head -5 || true
  fi
  return "$status"
}

failed=0
pids=()
names=()
for target in "${TARGETS[@]}"; do
  run_target "$target" &
  pids+=($!)
  names+=("$target")
  if ((${#pids[@]} >= JOBS)); then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
