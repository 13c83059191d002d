#!/usr/bin/env bash
# Builds Pellidor and prints what reading and writing the server password cost, on a private
# session bus with a keyring of its own (the test harness's), never the user's.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
"$top/tests/harness/run-test" -- "$top/build/benchmarks/secret_store_benchmark"
