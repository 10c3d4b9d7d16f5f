#!/usr/bin/env bash
# Runs clang-tidy on the game and its tools, after ./play or ./check. It takes minutes, so ./check leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build --quiet 2>/dev/null
