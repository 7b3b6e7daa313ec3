#!/usr/bin/env bash
# Start-up, memory and day-change costs of Tarv under Xvfb, against the floor
# of a bare Qt window showing one line of Japanese text in the same font.
#
#   bench/startup.sh [-n rounds] [-c changes] BUILD_DIR [BASELINE_TARV]
#
# BUILD_DIR holds tarv and bench/{startup_probe,bare_window}. BASELINE_TARV,
# when given, is another build of tarv (with its pictures folder beside it)
# measured in the same run, so that a before and an after share one machine
# state. Runs are interleaved (the order rotates every round) and the medians
# are printed; the first round warms the caches and is not counted.
#
# First, start-up (startup_probe): exec -> first window mapped, exec -> the
# window fully painted (its content first equals what it settles to), exec ->
# the last change of _NET_WM_ICON, the size of _NET_WM_ICON, peak RSS and the
# CPU time of a start, settle and SIGTERM.
# Then, day changes: every Tarv runs at once with libfaketime reading the
# date from a file that moves on by one day a second; RSS after each change,
# CPU per change, then CPU and wake-ups a second while idle.
set -euo pipefail

rounds=15
changes=40  # fewer let one busy second of the machine move the mean
while getopts "n:c:" opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    c) changes=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=$(realpath "${1:?usage: $0 [-n rounds] [-c changes] BUILD_DIR [BASELINE_TARV]}")
baseline=${2:+$(realpath "$2")}
probe=$build/bench/startup_probe

tmp=$(mktemp -d "${TMPDIR:-/tmp}/tarv-startup.XXXXXX")
xvfb_pid=""
app_pids=()
cleanup() {
  local pid
  for pid in "${app_pids[@]}" $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# name, program, Dock date in the preferences ("" for the bare window)
variants=("bare|$build/bench/bare_window|" "off|$build/tarv|False" "on|$build/tarv|True")
if [ -n "$baseline" ]; then variants+=("base-off|$baseline|False" "base-on|$baseline|True"); fi

# A home of its own for each variant, with the preferences it starts from.
prepare_home() {
  local name=$1 dock=$2 home=$tmp/home-$1
  mkdir -p "$home/.config/Hollowcrag" "$home/run"
  chmod 700 "$home/run"
  [ -n "$dock" ] && printf '%s\n' 40 50 0 0 0 False 100 "$dock" 0 >"$home/.config/Hollowcrag/Tarv prefs"
  echo "$home"
}

run_env() {
  local home=$1
  shift
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" "$@"
}

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# ---- Start-up ---------------------------------------------------------------
echo "start-up: $rounds rounds (+1 warm-up) of ${#variants[@]} programs on $DISPLAY"
for ((round = 0; round <= rounds; round++)); do  # round 0 warms up
  n=${#variants[@]}
  for ((k = 0; k < n; k++)); do
    IFS='|' read -r name program dock <<<"${variants[$(((k + round) % n))]}"
    home=$(prepare_home "$name" "$dock")
    line=$(run_env "$home" "$probe" -- "$program")
    ((round > 0)) && echo "$line" >>"$tmp/start-$name"
  done
done

column_median() { awk -v c="$2" '{print $c}' "$tmp/start-$1" | median; }
declare -A map paint icon bytes peak cpu
printf '\n%-9s %8s %9s %8s %10s %8s %8s\n' program map_ms paint_ms icon_ms icon_bytes peak_MB cpu_ms
for v in "${variants[@]}"; do
  name=${v%%|*}
  map[$name]=$(column_median "$name" 1)
  paint[$name]=$(column_median "$name" 2)
  icon[$name]=$(column_median "$name" 3)
  bytes[$name]=$(column_median "$name" 4)
  peak[$name]=$(column_median "$name" 5)
  cpu[$name]=$(column_median "$name" 6)
  printf '%-9s %8.2f %9.2f %8.2f %10d %8.1f %8.1f\n' "$name" "${map[$name]}" "${paint[$name]}" "${icon[$name]}" \
    "${bytes[$name]}" "$(awk -v k="${peak[$name]}" 'BEGIN {print k / 1024}')" "${cpu[$name]}"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
ratios() {
  local p=$1
  echo "${p:-after}: painted off/bare $(ratio "${paint[${p}off]}" "${paint[bare]}")," \
    "painted on/off $(ratio "${paint[${p}on]}" "${paint[${p}off]}")," \
    "mapped off/bare $(ratio "${map[${p}off]}" "${map[bare]}")," \
    "mapped on/off $(ratio "${map[${p}on]}" "${map[${p}off]}")," \
    "peak on/off $(ratio "${peak[${p}on]}" "${peak[${p}off]}")"
}
echo
ratios ""
[ -n "$baseline" ] && ratios "base-"

# ---- Day changes and idle ----------------------------------------------------
faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1 || true)
if [ -z "$faketime_lib" ]; then
  echo "libfaketime is not installed: no day-change figures"
  exit 0
fi
date_file=$tmp/date
day=0
set_day() { date -d "2026-03-01 + $1 days" '+%Y-%m-%d 12:00:00' >"$date_file"; }
set_day 0

pids=()
names=()
for v in "${variants[@]}"; do
  IFS='|' read -r name program dock <<<"$v"
  [ -z "$dock" ] && continue
  home=$(prepare_home "$name" "$dock")
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" LD_PRELOAD="$faketime_lib" \
    FAKETIME_TIMESTAMP_FILE="$date_file" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$program" >/dev/null 2>&1 </dev/null &
  pids+=($!)
  names+=("$name")
  # A quarter second apart, so that their once-a-second ticks, and with them
  # their changes of day, do not fall at one moment and contend with each
  # other and with the X server.
  sleep 0.25
done
app_pids=("${pids[@]}")

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {print s}'; }  # every thread's time on a CPU
switches() { awk '/ctxt_switches/ {s += $2} END {print s}' "/proc/$1/status"; }

sleep 3
declare -A rss_first cpu_first
for i in "${!pids[@]}"; do
  rss_first[$i]=$(rss_kb "${pids[$i]}")
  cpu_first[$i]=$(cpu_ns "${pids[$i]}")
  echo "${rss_first[$i]}" >"$tmp/rss-$i"
done
for ((day = 1; day <= changes; day++)); do
  set_day "$day"
  sleep 1
  for i in "${!pids[@]}"; do rss_kb "${pids[$i]}" >>"$tmp/rss-$i"; done
done
sleep 1  # the last change is taken at the next tick
declare -A cpu_changes
for i in "${!pids[@]}"; do cpu_changes[$i]=$(($(cpu_ns "${pids[$i]}") - cpu_first[$i])); done
seconds=$((changes + 1))

idle=10
declare -A cpu_idle sw_idle
for i in "${!pids[@]}"; do
  cpu_idle[$i]=$(cpu_ns "${pids[$i]}")
  sw_idle[$i]=$(switches "${pids[$i]}")
done
sleep "$idle"
printf '\n%-9s %9s %9s %9s %13s %13s %11s %9s\n' program rss0_MB rssN_MB rss_max ms_per_change net_ms_change idle_cpu_% wakeups_s
for i in "${!pids[@]}"; do
  pid=${pids[$i]}
  idle_ns=$(($(cpu_ns "$pid") - cpu_idle[$i]))
  idle_sw=$(($(switches "$pid") - sw_idle[$i]))
  awk -v name="${names[$i]}" -v first="${rss_first[$i]}" -v last="$(tail -1 "$tmp/rss-$i")" \
    -v max="$(sort -g "$tmp/rss-$i" | tail -1)" -v cpu="${cpu_changes[$i]}" -v n="$changes" -v secs="$seconds" \
    -v idle="$idle_ns" -v isecs="$idle" -v sw="$idle_sw" 'BEGIN {
      per = cpu / n / 1e6; net = (cpu - idle / isecs * secs) / n / 1e6
      printf "%-9s %9.1f %9.1f %9.1f %13.2f %13.2f %11.3f %9.1f\n", name, first / 1024, last / 1024, max / 1024,
        per, net, idle / isecs / 1e7, sw / isecs }'
done
echo
echo "RSS (MB) after each change:"
for i in "${!pids[@]}"; do
  printf '%-9s' "${names[$i]}"
  awk '{printf " %.1f", $1 / 1024} END {print ""}' "$tmp/rss-$i"
done
