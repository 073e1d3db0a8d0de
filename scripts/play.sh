#!/usr/bin/env bash
# Installs what is missing, builds everything, starts the example game server on 127.0.0.1,
# plays the example game with the desktop player for a few seconds, shows what happened and
# stops the server.
#   scripts/play.sh              (ZOR_BUILD_DIR, ZOR_JOBS and ZOR_PLAY_SECONDS are honoured)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
dir="${ZOR_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" "$dir"

game="$dir/examples/demo"
player="$dir/app/zor-player/zor-player"
server="$dir/examples/zor-example-server"
seconds="${ZOR_PLAY_SECONDS:-10}" # an upper bound: the game quits by itself after its rounds
work="$(mktemp -d)"
server_pid=""
cleanup() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$server" --port 0 --port-file "$work/port" --once --seconds $((seconds + 30)) >"$work/server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 1 200); do [[ -s "$work/port" ]] && break; sleep 0.05; done
if [[ ! -s "$work/port" ]]; then
  echo "play: the example server did not start"; cat "$work/server.txt"; exit 1
fi
port="$(cat "$work/port")"

echo "play: the example server listens on 127.0.0.1:$port; playing (at most $seconds seconds)"
rm -f "$game/demo_summary.json" # the summary shown below is this game's
status=0
"$player" "$game" --seconds "$seconds" --fps 30 --set "ExampleServerPort=$port" || status=$?

echo "---- the server saw"
cat "$work/server.txt"
if [[ $status -ne 0 ]]; then
  echo "play: the player exited with $status"
  exit "$status"
fi
if [[ ! -s "$game/demo_summary.json" ]]; then
  echo "play: the game ended before it was played (no summary)"
  exit 1
fi
echo "---- the game's summary ($game/demo_summary.json)"
cat "$game/demo_summary.json"
