#!/usr/bin/env bash
# Plays the built example game with the player for a bounded number of frames (in a copy of the
# game folder) and checks the lines that prove each step happened; then checks the start-up
# failures: no scripts at all, and a script error in "main".
#   player_example.sh <zor-player> <zor-example-server> <built game folder>
set -euo pipefail
player="$1"; server="$2"; game="$3"
work="$(mktemp -d)"
server_pid=""
cleanup() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "---- player output"; cat "$work/out.txt" 2>/dev/null || true; exit 1; }

mkdir -p "$work/demo"
cp -r "$game/PersistentData" "$work/demo/" # the built game, without what earlier plays left
"$server" --port 0 --port-file "$work/port" --once --seconds 20 >"$work/server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 1 200); do [[ -s "$work/port" ]] && break; sleep 0.05; done
[[ -s "$work/port" ]] || fail "the example server did not start"
port="$(cat "$work/port")"

# The game plays three rounds, one a second, then quits by itself; the limit only bounds a hang.
"$player" "$work/demo" --seconds 20 --fps 60 --set "ExampleServerPort=$port" --set "ExamplePlayer=tester" \
  >"$work/out.txt" 2>&1 || fail "the player exited with $?"
for line in "AppRoot:Init" "AppRoot:StartGame" "[demo] main loaded" "[demo] messages registered" \
            "[demo] init: best score so far 0" "[demo] start: Welcome, tester! (3 rounds)" \
            "[demo] round 1:" "[demo] round 3:" "[demo] summary" "[demo] finished with"; do
  grep -qF -- "$line" "$work/out.txt" || fail "missing line: $line"
done
grep -q "Exception" "$work/out.txt" && fail "an exception was logged"
[[ -s "$work/demo/demo_summary.json" ]] || fail "no summary written"
[[ -s "$work/demo/demo_scores.db" ]] || fail "no score database"
[[ $(grep -c "\[demo\] finished with" "$work/out.txt") -eq 1 ]] || fail "the game finished more than once"
# A second game finds the first one's score.
"$player" "$work/demo" --seconds 20 --fps 60 >"$work/out.txt" 2>&1 || fail "the second game exited with $?"
grep -q "\[demo\] init: best score so far [1-9]" "$work/out.txt" || fail "the second game did not see the first score"

# Ctrl-C ends the game cleanly: the quit and destroy steps run (the score is saved) and exit is 0.
"$player" "$work/demo" --fps 60 >"$work/out.txt" 2>&1 &
player_pid=$!
for _ in $(seq 1 100); do grep -q "AppRoot:StartGame" "$work/out.txt" 2>/dev/null && break; sleep 0.05; done
sleep 0.5 # well before the game's own end
kill -INT "$player_pid" || fail "the player was gone before SIGINT"
set +e
wait "$player_pid"; rc=$?
set -e
[[ $rc -eq 0 ]] || fail "the player ended by SIGINT exited with $rc"
grep -qF "[demo] finished with" "$work/out.txt" || fail "SIGINT skipped the destroy steps"

mkdir -p "$work/empty"
set +e
"$player" "$work/empty" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "an empty game folder exited with $rc, not 1"
grep -qF "zor-player: no lua.pak and no scripts folder" "$work/out.txt" || fail "no start-up message"

mkdir -p "$work/broken/PersistentData/lua64"
echo 'error("broken on purpose")' >"$work/broken/PersistentData/lua64/main.lua"
set +e
"$player" "$work/broken" --frames 5 >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 2 ]] || fail "a failing main exited with $rc, not 2"
grep -qF 'zor-player: the script "main" failed' "$work/out.txt" || fail "no script failure message"
grep -qF "broken on purpose" "$work/out.txt" || fail "the script's message is missing"
echo "player example: ok"
