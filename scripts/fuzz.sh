#!/usr/bin/env bash
# Builds the libFuzzer targets in ./build-fuzz with clang, ASan and UBSan, and runs each for a
# number of executions, starting from its committed corpus (fuzz/corpus/<name>, without the
# "fuzz_" prefix). New inputs go to build-fuzz/corpus/<name>, crashes to build-fuzz/crashes/.
#   scripts/fuzz.sh [RUNS] [TARGET...]      RUNS: executions per target (default 1000000)
#   scripts/fuzz.sh --smoke                 a few seconds each, for CI
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-fuzz
jobs=${PELLIDOR_JOBS:-$(nproc)}
all=(fuzz_settings_json fuzz_screenshot_name fuzz_remote_name fuzz_transfer_text fuzz_history
     fuzz_image_end fuzz_image_metadata fuzz_autostart_exec fuzz_watched_folders)

runs=1000000
limit=()
if [[ ${1:-} == --smoke ]]; then
    runs=20000 limit=(-max_total_time=10)
    shift
elif [[ ${1:-} =~ ^[0-9]+$ ]]; then
    runs=$1
    shift
fi
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all[@]}")

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPELLIDOR_FUZZ=ON -DPELLIDOR_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    echo "== $target: $runs executions"
    status=0
    "$build/fuzz/$target" -runs="$runs" "${limit[@]}" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name-" "$corpus" "$top/fuzz/corpus/$name" \
        >"$build/$name.log" 2>&1 || status=$?
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|broken:|ERROR:|SUMMARY:|runtime error|Test unit written' \
        "$build/$name.log" || true
    [[ $status -eq 0 ]] || { echo "$target: FAILED (log: $build/$name.log)"; exit 1; }
done
