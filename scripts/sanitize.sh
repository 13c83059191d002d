#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-sanitize
# (benchmarks left out) and runs every test through CTest, as scripts/test.sh does. Any
# undefined behaviour, memory error or leak ends the test program with a failure; the leaks
# GLib and GIO keep for themselves are suppressed (scripts/lsan.supp).
#   scripts/sanitize.sh [CTEST ARGS...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-sanitize
jobs=${PELLIDOR_JOBS:-$(nproc)}
"$top/scripts/install-deps.sh"

flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=g++ -DPELLIDOR_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs"

# The slow unwinder for allocations: GLib and Qt are built without frame pointers, and only
# their frames show that a leak lies inside them. Eight frames are enough for that and keep
# every allocation cheap enough for the tests' own time limits.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=8:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp:print_suppressions=0
ctest --test-dir "$build" -j "$jobs" --output-on-failure "$@"
