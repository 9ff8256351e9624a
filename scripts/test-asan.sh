#!/usr/bin/env bash
# Builds the program and its tests with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan, and runs the whole test suite there. Any
# sanitizer report fails the test that caused it. The only reports let through are the
# known ones inside Qt WebEngine and fontconfig, listed with their reasons in
# scripts/sanitizers/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RQ_ASAN_BUILD_DIR:-$ROOT/build-asan}"

RQ_SETUP_NO_BUILD=1 bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/setup-fuzz.sh"

SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# The tests and what they need; the benchmarks and the screenshot tool are left out.
cmake --build "$BUILD" --parallel 2 --target rq_tests

SUPPRESSIONS="$ROOT/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$SUPPRESSIONS/ubsan.supp"
export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$BUILD"
ctest --output-on-failure --timeout 900 -E '^tst_updates$'
# The update pages show web views. Chromium inside Qt WebEngine frees some of its own
# objects with a sized delete of another size (libQt6WebEngineCore, not our code), and
# ASan cannot suppress that report by library: this one test runs without that check.
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  ctest --output-on-failure --timeout 900 -R '^tst_updates$'

