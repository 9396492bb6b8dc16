#!/usr/bin/env bash
# Whole-process start-up of the app against a bare Qt Quick Controls (Material) window: exec to
# the first frame (both print its wall-clock time and quit right after it with
# --quit-after-first-frame), exec to the end of the process, and the peak resident memory, runs
# alternating app / bare window so both see the same machine state. Prints the medians and the
# ratios; with hyperfine installed, also its own comparison (of whole runs, exit included).
#
#   bench/startup.sh [RUNS]        (default 10; KOVALO_BUILD_DIR picks the build, default build/)
#
# The offscreen platform is used unless QT_QPA_PLATFORM says otherwise. Settings are kept in a
# throw-away home so that a remembered phone number does not tilt the app's runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KOVALO_BUILD_DIR:-$here/build}
runs=${1:-10}
app=$build_dir/src/kovalo
bare=$build_dir/bench/bare_window
for exe in "$app" "$bare"; do
  [[ -x $exe ]] || { echo "not built: $exe (cmake --build $build_dir)" >&2; exit 1; }
done
if [[ ! -x /usr/bin/time ]]; then
  echo "installing time" >&2
  if [[ $(id -u) -eq 0 ]]; then apt-get install -y time >/dev/null; else sudo apt-get install -y time >/dev/null; fi
fi
if ! command -v hyperfine >/dev/null; then
  echo "installing hyperfine (for the block-wise comparison)" >&2
  if [[ $(id -u) -eq 0 ]]; then apt-get install -y hyperfine >/dev/null 2>&1 || true
  else sudo apt-get install -y hyperfine >/dev/null 2>&1 || true; fi
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export XDG_CACHE_HOME=$home/.cache

# One run: prints "frame_seconds exit_seconds peak_kib": exec to the first frame (the program
# prints that frame's wall-clock time), exec to the end of the process, and the peak resident
# memory; fails when the program did not leave with 0 or printed no frame time.
measure() {
  local out=$home/time.$$ log=$home/out.$$ start end frame
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$out" "$@" --quit-after-first-frame >"$log" 2>/dev/null || {
    echo "failed: $*" >&2
    return 1
  }
  end=$EPOCHREALTIME
  frame=$(sed -n 's/^first frame at \([0-9]*\) us$/\1/p' "$log")
  [[ -n $frame ]] || { echo "no first-frame time from: $*" >&2; return 1; }
  awk -v s="$start" -v e="$end" -v f="$frame" -v m="$(tail -n1 "$out")" \
    'BEGIN { printf "%.4f %.4f %s\n", f / 1e6 - s, e - s, m }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up of each, so that both start from a warm page cache.
measure "$app" >/dev/null
measure "$bare" >/dev/null

app_f=() app_t=() app_m=() bare_f=() bare_t=() bare_m=()
for ((i = 0; i < runs; ++i)); do
  read -r f t m < <(measure "$bare")
  bare_f+=("$f") bare_t+=("$t") bare_m+=("$m")
  read -r f t m < <(measure "$app")
  app_f+=("$f") app_t+=("$t") app_m+=("$m")
done

af=$(printf '%s\n' "${app_f[@]}" | median)
bf=$(printf '%s\n' "${bare_f[@]}" | median)
at=$(printf '%s\n' "${app_t[@]}" | median)
bt=$(printf '%s\n' "${bare_t[@]}" | median)
am=$(printf '%s\n' "${app_m[@]}" | median)
bm=$(printf '%s\n' "${bare_m[@]}" | median)
echo "median of $runs alternating runs ($QT_QPA_PLATFORM platform):"
awk -v af="$af" -v bf="$bf" -v at="$at" -v bt="$bt" -v am="$am" -v bm="$bm" 'BEGIN {
  printf "  exec to first frame  app %.3f s   bare window %.3f s   ratio %.2f\n", af, bf, af / bf
  printf "  exec to exit         app %.3f s   bare window %.3f s   ratio %.2f\n", at, bt, at / bt
  printf "  peak memory          app %.1f MiB  bare window %.1f MiB  ratio %.2f\n", am / 1024, bm / 1024, am / bm
}'

if command -v hyperfine >/dev/null && [[ ${KOVALO_NO_HYPERFINE:-} == "" ]]; then
  echo
  hyperfine -N --style basic --warmup 2 --runs "$runs" \
    -n "bare window" "$bare --quit-after-first-frame" \
    -n app "$app --quit-after-first-frame"
fi
