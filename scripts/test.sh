#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (in parallel, output shown on failure).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
ctest --test-dir "$top/build" -j "$(nproc)" --output-on-failure "$@"
