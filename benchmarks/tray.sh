#!/usr/bin/env bash
# Pellidor idle in the tray against a minimal Qt tray program with a menu, measured in the same
# run, in alternating rounds, under Xvfb with a real StatusNotifierItem watcher and host and a
# notification server: resident memory after settling (and its ratio), and the CPU time each
# takes while idle. Builds first. Usage: tray.sh [ROUNDS] [SETTLE_SECONDS] [IDLE_SECONDS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ${PELLIDOR_TRAY_BENCH_INNER:-} != 1 ]]; then
    "$top/scripts/build.sh" >/dev/null
    cmake --build "$top/build" --target minimal_tray >/dev/null
    PELLIDOR_TRAY_BENCH_INNER=1 exec "$top/tests/harness/run-test" --notifications -- \
        "$top/benchmarks/tray.sh" "$@"
fi

rounds=${1:-5} settle=${2:-5} idle=${3:-10}
status-notifier-watcher >/dev/null 2>&1 &
watcher=$!
sleep 0.5
gtk-sni-tray-standalone >/dev/null 2>&1 &
host=$!
trap 'kill $host $watcher 2>/dev/null || true' EXIT
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# measure NAME PROGRAM: prints "rss_kb idle_ticks"
measure() {
    "$2" >/dev/null 2>&1 &
    local pid=$!
    sleep "$settle"
    local rss before after
    rss=$(rss_kb $pid)
    before=$(ticks $pid)
    sleep "$idle"
    after=$(ticks $pid)
    kill -TERM $pid
    wait $pid 2>/dev/null || true
    echo "$rss $((after - before))"
}

pellidor_rss=() minimal_rss=() ratios=() pellidor_cpu=() minimal_cpu=()
for ((r = 1; r <= rounds; r++)); do
    # Alternate which goes first, so that a drift of the machine falls on both.
    if ((r % 2)); then order=(minimal pellidor); else order=(pellidor minimal); fi
    for which in "${order[@]}"; do
        if [[ $which == minimal ]]; then
            read -r rss cpu < <(measure minimal "$top/build/benchmarks/minimal_tray")
            minimal_rss+=("$rss") minimal_cpu+=("$cpu")
        else
            read -r rss cpu < <(measure pellidor "$top/build/src/pellidor")
            pellidor_rss+=("$rss") pellidor_cpu+=("$cpu")
        fi
    done
    ratios+=("$(awk -v a="${pellidor_rss[-1]}" -v b="${minimal_rss[-1]}" 'BEGIN { printf "%.3f", a / b }')")
    printf 'round %d: pellidor %d kB, minimal %d kB, ratio %s; idle CPU ticks %d / %d\n' \
        "$r" "${pellidor_rss[-1]}" "${minimal_rss[-1]}" "${ratios[-1]}" \
        "${pellidor_cpu[-1]}" "${minimal_cpu[-1]}" >&2
done

summary() { # label values...: median, min and max
    local label=$1; shift
    printf '%s\n' "$@" | sort -g | awk -v label="$label" '
        { v[NR] = $1 } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-28s median %s  (min %s, max %s)\n", label, m, v[1], v[NR] }' >&2
}
echo >&2
summary "memory ratio" "${ratios[@]}"
summary "pellidor resident kB" "${pellidor_rss[@]}"
summary "minimal tray resident kB" "${minimal_rss[@]}"
summary "pellidor idle CPU ticks" "${pellidor_cpu[@]}"
summary "minimal idle CPU ticks" "${minimal_cpu[@]}"
echo "(CPU ticks are 1/$(getconf CLK_TCK) s over ${idle} s idle, after ${settle} s to settle)" >&2
