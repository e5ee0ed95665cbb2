#!/usr/bin/env bash
# Starts the local test server on 127.0.0.1 and the client against it, from a
# build folder. Extra arguments go to the client. The server stops with the client.
set -euo pipefail
build=${1:-build}
shift || true
port=${NUVERO_LOCAL_PORT:-2907}

"$build/tools/testserver/nuvero-testserver" --port "$port" > "$build/testserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

export NUVERO_DEFAULT_HOST=${NUVERO_DEFAULT_HOST:-127.0.0.1}
"$build/nuvero" "$@"
