#!/usr/bin/env bash
# Builds the libFuzzer harnesses under fuzz/ with clang and runs each in turn.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]   (targets: rtf codec hints calltips ...;
#        default: all of them). Extra libFuzzer options may be given in FUZZ_ARGS.
# Everything it writes goes under build-fuzz/ (ignored by git): the growing
# corpus in corpus/<target>, crashes, timeouts and the log in findings/<target>.
# The seeds in tests/fuzz_seeds/<target> are read, never written.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for harness in fuzz/fuzz_*.cpp; do
    name=$(basename "$harness" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

# Fuzzing needs clang with its sanitizer and libFuzzer runtimes; the ordinary
# build and the tests do not, so they are installed here rather than in deps.sh.
bash scripts/deps.sh
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v clang++ >/dev/null; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q clang
fi
clang_major=$(clang++ -dumpversion | cut -d. -f1)
runtime="libclang-rt-${clang_major}-dev"
if ! dpkg-query -W -f='${Status}' "$runtime" 2>/dev/null | grep -q "install ok installed"; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$runtime"
fi

build=$root/build-fuzz
cmake -S . -B "$build" -DVESTREL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -jobs=1 -timeout=10 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
  echo "== fuzz_$target for $seconds s"
  # With -jobs the run's output goes to fuzz-0.log in the working folder;
  # only its closing figures are shown here.
  status=0
  (cd "$findings" && "$build/fuzz/fuzz_$target" "${options[@]}" ${FUZZ_ARGS:-} \
    "$corpus" "$root/tests/fuzz_seeds/$target" >/dev/null 2>&1) || status=$?
  grep -E "^#[0-9]+.*(DONE|cov:)" "$findings/fuzz-0.log" | tail -1 || true
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$findings/fuzz-0.log" || true
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    echo "exit status $status"
    grep -E "ERROR|check failed|Test unit written" "$findings/fuzz-0.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (see build-fuzz/findings/<target>/)"
  exit 1
fi
echo "no findings"
