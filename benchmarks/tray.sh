#!/usr/bin/env bash
# Pellidor idle in the tray against two floors, measured in the same run, in rounds whose order
# turns, under Xvfb with a real StatusNotifierItem watcher and host and a notification server:
# a bare Qt tray program (a plain square for its icon) and the same with the style's standard
# icon; Pellidor never opened, and Pellidor after its settings window was opened (the
# ShowSettings bus method) and closed (WM_DELETE_WINDOW, as a close button sends it). Prints
# resident memory after settling with its ratios to the floors, the peak resident memory of
# the window's own program (pellidor-settings, a child of the tray program) while it was open, the CPU time each takes while
# idle, and the mappings where Pellidor's memory lies above the bare floor and where it grew
# while the window was open. Builds first. Another build's program may be measured in place of
# this one's. Usage: tray.sh [ROUNDS] [SETTLE_SECONDS] [IDLE_SECONDS] [PELLIDOR_PROGRAM]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ ${PELLIDOR_TRAY_BENCH_INNER:-} != 1 ]]; then
    "$top/scripts/build.sh" >/dev/null
    cmake --build "$top/build" --target minimal_tray close_window >/dev/null
    PELLIDOR_TRAY_BENCH_INNER=1 exec "$top/tests/harness/run-test" --notifications -- \
        "$top/benchmarks/tray.sh" "$@"
fi

rounds=${1:-5} settle=${2:-5} idle=${3:-10} program=${4:-$top/build/src/pellidor}
status-notifier-watcher >/dev/null 2>&1 &
watcher=$!
sleep 0.5
gtk-sni-tray-standalone >/dev/null 2>&1 &
host=$!
trap 'kill $host $watcher 2>/dev/null || true' EXIT
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
smaps_dir=$(mktemp -d)

# The running Pellidor's settings window, opened over the bus and closed again. The peak
# resident kB of the process that showed it goes to $window_peak_file.
window_peak_file=$(mktemp)
open_and_close_settings() {
    gdbus call --session --dest org.pellidor.Pellidor --object-path /org/pellidor/Pellidor \
        --method org.pellidor.Pellidor.ShowSettings >/dev/null
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        sleep 0.1
        # Shown: given a moment to be drawn, then closed.
        local window
        if window=$(xdotool search --onlyvisible --name '^Pellidor Settings$' 2>/dev/null); then
            sleep 1
            local owner
            owner=$(xdotool getwindowpid "${window%%$'\n'*}" 2>/dev/null || true)
            [[ -n $owner ]] && awk '/^VmHWM:/ { print $2 }' "/proc/$owner/status" >"$window_peak_file"
            "$top/build/benchmarks/close_window" "Pellidor Settings"
            return
        fi
    done
    echo "tray.sh: the settings window never appeared" >&2
    return 1
}

# measure KIND: prints "rss_kb idle_ticks"
measure() {
    local pid
    case $1 in
    bare) "$top/build/benchmarks/minimal_tray" --bare >/dev/null 2>&1 & pid=$! ;;
    style) "$top/build/benchmarks/minimal_tray" >/dev/null 2>&1 & pid=$! ;;
    *) "$program" >/dev/null 2>&1 & pid=$! ;;
    esac
    sleep "$settle"
    if [[ $1 == closed ]]; then
        open_and_close_settings
        window_peak=$(cat "$window_peak_file")
        sleep "$settle"
    fi
    if [[ $1 != style ]]; then
        awk '/^[0-9a-f]+-/ { name = ($6 == "" ? "[anon]" : $6) } /^Rss:/ { rss[name] += $2 }
            END { for (n in rss) print n, rss[n] }' "/proc/$pid/smaps" | sort >"$smaps_dir/$1"
    fi
    local rss before after
    rss=$(rss_kb $pid)
    before=$(ticks $pid)
    sleep "$idle"
    after=$(ticks $pid)
    kill -TERM $pid
    wait $pid 2>/dev/null || true
    echo "$rss $((after - before)) ${window_peak:-0}"
}

kinds=(bare style pellidor closed)
declare -A rss_of cpu_of
window_peaks=
for ((r = 1; r <= rounds; r++)); do
    # The order turns each round, so that a drift of the machine falls on all.
    order=("${kinds[@]:r % 4}" "${kinds[@]:0:r % 4}")
    for kind in "${order[@]}"; do
        read -r rss cpu peak < <(measure "$kind")
        rss_of[$kind]+="$rss " cpu_of[$kind]+="$cpu "
        [[ $kind == closed ]] && window_peaks+="$peak "
        eval "last_$kind=$rss"
    done
    ratio_bare+=("$(awk -v a="$last_pellidor" -v b="$last_bare" 'BEGIN { printf "%.3f", a / b }')")
    ratio_style+=("$(awk -v a="$last_pellidor" -v b="$last_style" 'BEGIN { printf "%.3f", a / b }')")
    ratio_closed+=("$(awk -v a="$last_closed" -v b="$last_bare" 'BEGIN { printf "%.3f", a / b }')")
    printf 'round %d: bare %d kB, style icon %d kB, pellidor %d kB, after the settings %d kB\n' \
        "$r" "$last_bare" "$last_style" "$last_pellidor" "$last_closed" >&2
done

summary() { # label values...: median, min and max
    local label=$1; shift
    printf '%s\n' "$@" | sort -g | awk -v label="$label" '
        { v[NR] = $1 } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-42s median %s  (min %s, max %s)\n", label, m, v[1], v[NR] }' >&2
}
echo >&2
summary "bare tray resident kB" ${rss_of[bare]}
summary "style-icon tray resident kB" ${rss_of[style]}
summary "pellidor resident kB, never opened" ${rss_of[pellidor]}
summary "pellidor resident kB, settings closed" ${rss_of[closed]}
summary "settings window program peak kB" ${window_peaks}
summary "ratio to bare, never opened" "${ratio_bare[@]}"
summary "ratio to style-icon, never opened" "${ratio_style[@]}"
summary "ratio to bare, settings closed" "${ratio_closed[@]}"
summary "bare tray idle CPU ticks" ${cpu_of[bare]}
summary "pellidor idle CPU ticks, never opened" ${cpu_of[pellidor]}
summary "pellidor idle CPU ticks, settings closed" ${cpu_of[closed]}
echo "(CPU ticks are 1/$(getconf CLK_TCK) s over ${idle} s idle, after ${settle} s to settle)" >&2
echo >&2
# rise FROM TO TITLE: the 15 mappings whose resident kB grew most from one program to the other.
rise() {
    echo "$3" >&2
    join -a 1 -a 2 -e 0 -o 0,1.2,2.2 "$smaps_dir/$1" "$smaps_dir/$2" |
        awk '{ print $3 - $2, $2, $3, $1 }' | sort -rn | head -15 |
        awk '{ printf "  %8d %8d %+8d  %s\n", $2, $3, $1, $4 }' >&2
}
rise bare pellidor "resident kB by mapping (last round): bare tray, pellidor never opened, the rise"
echo >&2
rise pellidor closed "resident kB by mapping (last round): pellidor never opened, settings closed, the rise"
rm -rf "$smaps_dir" "$window_peak_file"
