#!/usr/bin/env bash
# Starts the client from a build folder. Extra arguments go to the client.
set -euo pipefail
build=${1:-build}
shift || true
exec "$build/nuvero" "$@"
