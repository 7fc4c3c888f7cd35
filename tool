#!/usr/bin/env bash
# The developer's program, built when stale. See ./tool --help.
set -euo pipefail
source "$(dirname "$0")/cmake/prepare.sh"
prepare varnel-tool
exec "$build/bin/varnel-tool" "$@"
