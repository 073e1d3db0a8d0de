#!/usr/bin/env bash
# Installs what is missing, builds everything, starts the example game server and the example's
# version and patch server on 127.0.0.1, and starts the example installation with the desktop
# player: the first start extracts the packaged files into the game folder's PersistentData,
# patches them from 1.0.0 to the published version and plays; later starts find the installation
# in place and play at once. Then it shows what the servers saw and the game's summary, and stops
# the servers. The player replays examples/demo/input/start.txt, which clicks the start panel's
# button and drags and wheels the world's map camera, and writes the last frame to
# <build dir>/example-game.png.
#   scripts/play.sh [--fresh]    --fresh: start again from an empty data folder
#   (ZOR_BUILD_DIR, ZOR_JOBS and ZOR_PLAY_SECONDS are honoured)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fresh=0
for arg in "$@"; do
  case "$arg" in
    --fresh) fresh=1 ;;
    *) echo "usage: scripts/play.sh [--fresh]"; exit 64 ;;
  esac
done
bash "$root/scripts/setup.sh"
dir="${ZOR_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" "$dir"

game="$dir/examples/demo"
versions="$dir/examples/versions"
player="$dir/app/zor-player/zor-player"
server="$dir/examples/zor-example-server"
patch_server="$dir/examples/zor-example-patch-server"
input="$root/examples/demo/input/start.txt"
screenshot="$dir/example-game.png"
seconds="${ZOR_PLAY_SECONDS:-25}" # an upper bound: the game quits by itself after its rounds
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_port() { # port file, log, name
  for _ in $(seq 1 200); do [[ -s "$1" ]] && return 0; sleep 0.05; done
  echo "play: the $3 did not start"; cat "$2"; exit 1
}
"$server" --port 0 --port-file "$work/port" --once --seconds $((seconds + 30)) >"$work/server.txt" 2>&1 &
pids+=($!)
"$patch_server" "$versions" --port 0 --port-file "$work/patch_port" --seconds $((seconds + 30)) \
  >"$work/patch_server.txt" 2>&1 &
pids+=($!)
wait_port "$work/port" "$work/server.txt" "example server"
wait_port "$work/patch_port" "$work/patch_server.txt" "patch server"
port="$(cat "$work/port")"
patch_port="$(cat "$work/patch_port")"

data="$game/PersistentData"
if [[ $fresh -eq 1 ]]; then
  rm -rf "$data"
  echo "play: --fresh: the data folder $data is gone; the launcher installs again"
fi
if grep -qs '^EngineVersion = ' "$data/config.ini"; then
  echo "play: the installation in $data is in place: no extraction; the launcher checks the version server"
else
  echo "play: first start: the launcher extracts the packaged files of $game/Data/StreamingAssets into"
  echo "      $data and patches them from 1.0.0 to the version the patch server publishes"
fi
echo "play: the example server listens on 127.0.0.1:$port, the patch server on 127.0.0.1:$patch_port;"
echo "      playing (at most $seconds seconds)"
rm -f "$game/demo_summary.json" # the summary shown below is this game's
status=0
"$player" "$game" --seconds "$seconds" --fps 30 --set "ExampleServerPort=$port" \
  --set "VersionBaseUrl=http://127.0.0.1:$patch_port/ver" --input "$input" --screenshot "$screenshot" \
  2>"$work/player_log.txt" || status=$?
grep -F "[demo]" "$work/player_log.txt" || true

echo "---- the patch server saw"
cat "$work/patch_server.txt"
echo "---- the game server saw"
cat "$work/server.txt"
if [[ $status -ne 0 ]]; then
  echo "---- the player's log"
  cat "$work/player_log.txt"
  echo "play: the player exited with $status"
  exit "$status"
fi
if [[ ! -s "$game/demo_summary.json" ]]; then
  echo "play: the game ended before it was played (no summary)"
  exit 1
fi
installed="$(sed -n 's/^Version = //p' "$data/config.ini")"
echo "play: installed version $installed in $data"
echo "play: the last frame is in $screenshot"
echo "---- the game's summary ($game/demo_summary.json)"
cat "$game/demo_summary.json"
