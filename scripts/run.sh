#!/usr/bin/env bash
# Sets up, builds and starts tavo.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$here/scripts/setup.sh" "$here/build/release"
exec "$here/build/release/app/tavo" "$@"
