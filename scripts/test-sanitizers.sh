#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer in build-asan/ and runs them there. Any finding
# stops the test that made it, so it fails. Leaks that system libraries keep
# on purpose are listed in tests/sanitizers/lsan.supp; ours never are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Compiling is nearly all of the cost and the tests run in seconds either way,
# so -O0 (15% less compile time than -O1), with line tables only for readable
# stack traces. Debug also keeps Qt's own assertions in its inline code. The
# tests run one at a time: several share the settings folder of Qt's test mode.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build-asan --parallel "$(nproc)" --target vestrel_tests
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure
