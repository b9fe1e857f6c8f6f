#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 600) and merges the inputs that reach new coverage
# into fuzz/corpus/<target>. Usage: tools/fuzz-campaign.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
mkdir -p build/fuzz/campaign
for t in "${targets[@]}"; do
  name=${t%_fuzz}
  work=build/fuzz/campaign/$name
  mkdir -p "$work" "fuzz/corpus/$name"
  ./build/fuzz/fuzz/"$t" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/campaign/$name-" "$work" "fuzz/corpus/$name" >"build/fuzz/campaign/$name.log" 2>&1 || echo "$t: finding, see build/fuzz/campaign/$name.log"
  ./build/fuzz/fuzz/"$t" -merge=1 "fuzz/corpus/$name" "$work" >>"build/fuzz/campaign/$name.log" 2>&1
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec" "build/fuzz/campaign/$name.log" | sed "s/^/$name: /"
done
