#!/usr/bin/env bash
# Installs what is needed, builds, and starts Pellidor on the current desktop.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "$top/build/src/pellidor"
