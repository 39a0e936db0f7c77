#!/usr/bin/env bash
# Builds Vestrel (installing its dependencies first) and starts it.
# Usage: scripts/run.sh [script.gml]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$(nproc)"
exec ./build/vestrel "$@"
