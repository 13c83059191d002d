#!/usr/bin/env bash
# Builds Pellidor and prints what rescanning the watched folder and recognising screenshot names
# cost. The folders are made in a temporary directory, removed afterwards.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/build.sh" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/build/benchmarks/watching_benchmark" "$work"
