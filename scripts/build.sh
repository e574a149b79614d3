#!/usr/bin/env bash
# Configures and builds into build/:
#   build.sh programs  the two programs only (what ./run needs);
#   build.sh all       the programs, the tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-all}" in
  programs) extras=OFF ;;
  all) extras=ON ;;
  *)
    echo "usage: $0 [programs|all]" >&2
    exit 64
    ;;
esac
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVALE_TESTS=$extras -DCORVALE_BENCH=$extras >/dev/null
cmake --build build
