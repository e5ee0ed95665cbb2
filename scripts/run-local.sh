#!/usr/bin/env bash
# Starts the local test server on 127.0.0.1 (game port and data site) and the client against it,
# from a build folder. The client reads the config file written into the build folder
# (nuvero-local.conf). Extra arguments go to the client. The server stops with the client.
set -euo pipefail
build=${1:-build}
shift || true
port=${NUVERO_LOCAL_PORT:-2907}
http_port=${NUVERO_LOCAL_HTTP_PORT:-8907}

"$build/tools/testserver/nuvero-testserver" --port "$port" --http-port "$http_port" > "$build/testserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

# Wait until both ports answer (the server prints its addresses once it listens).
for _ in $(seq 1 50); do
  grep -q "data site on" "$build/testserver.log" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$build/testserver.log" >&2; exit 1; }
  sleep 0.1
done

config="$build/nuvero-local.conf"
cat > "$config" <<CONF
# Written by scripts/run-local.sh: the client against the local test server.
dataUrl = http://127.0.0.1:$http_port/
serverListUrl = http://127.0.0.1:$http_port/serverlist.txt
defaultHost = 127.0.0.1
reachabilityHost = 127.0.0.1
probeExemptHost = 127.0.0.1
modUpdateUrl = http://127.0.0.1:$http_port/mod/
CONF

"$build/nuvero" --config "$config" "$@"
