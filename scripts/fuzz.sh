#!/usr/bin/env bash
# Runs one fuzz target with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh TARGET [SECONDS]     TARGET: records, answers, charset or formcodec
#
# Builds in build-fuzz/ with clang (installed with apt-get when missing), starts from the
# target's corpus in fuzz/corpus/TARGET and adds what it finds to build-fuzz/corpus/TARGET.
# A crashing input is written to build-fuzz/artifacts/TARGET/; once fixed, copy it into
# fuzz/corpus/TARGET so ctest replays it on every run.
set -euo pipefail

target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

runtime=$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null | head -n1 || true)
if ! command -v clang++ >/dev/null || [ -z "$runtime" ]; then
  sudo_if_needed apt-get update
  sudo_if_needed apt-get install -y clang libclang-rt-14-dev || sudo_if_needed apt-get install -y clang
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "fuzz_$target" -j2

mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
dict=()
[ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
cd "$build"
exec "./fuzz_$target" "$build/corpus/$target" "$root/fuzz/corpus/$target" "${dict[@]}" \
  -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/$target/" -rss_limit_mb=4096 -max_len=65536
