#!/usr/bin/env bash
# Builds everything and runs every test; then builds the fuzz targets with clang in a folder of
# their own (ORVANE_FUZZ_BUILD_DIR, default build/fuzz) and runs each briefly on its corpus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORVANE_BUILD_DIR:-$root/build}"
fuzz="${ORVANE_FUZZ_BUILD_DIR:-$build/fuzz}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
tests="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
bash "$root/scripts/build.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=Fuzz -DORVANE_BUILD_FUZZ=ON \
  -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$fuzz" --target orvane_fuzz -j "$jobs"
status=0
(cd "$build" && ctest --output-on-failure -j "$tests" --timeout 600) || status=1
(cd "$fuzz" && ctest --output-on-failure -j "$tests" --timeout 600) || status=1
exit "$status"
