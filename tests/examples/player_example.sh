#!/usr/bin/env bash
# Plays the built example game with the player against the example server (started here on a
# free port, which it writes into a file) in a copy of the game folder, and checks the lines that
# prove each step happened on both sides; then checks the failures: no server, no scripts at all,
# and a script error in "main".
#   player_example.sh <zor-player> <zor-example-server> <built game folder>
set -euo pipefail
player="$1"; server="$2"; game="$3"
work="$(mktemp -d)"
server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  server_pid=""
}
trap 'stop_server; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "---- player output"; cat "$work/out.txt" 2>/dev/null || true
  echo "---- server output"; cat "$work/server.txt" 2>/dev/null || true
  exit 1
}
expect_lines() { # file, lines...
  local file="$1"; shift
  for line in "$@"; do grep -qF -- "$line" "$file" || fail "missing line in $(basename "$file"): $line"; done
}

mkdir -p "$work/demo"
cp -r "$game/PersistentData" "$work/demo/" # the built game, without what earlier plays left
# One game after another; the time limit only bounds a hang.
"$server" --port 0 --port-file "$work/port" --seconds 60 >"$work/server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 1 200); do [[ -s "$work/port" ]] && break; sleep 0.05; done
[[ -s "$work/port" ]] || fail "the example server did not start"
port="$(cat "$work/port")"

# The game plays three rounds, one a second, then says bye and quits when the server closes.
"$player" "$work/demo" --seconds 20 --fps 60 --set "ExampleServerPort=$port" --set "ExamplePlayer=tester" \
  >"$work/out.txt" 2>&1 || fail "the player exited with $?"
expect_lines "$work/out.txt" "AppRoot:Init" "AppRoot:StartGame" "[demo] main loaded" "[demo] messages registered" \
  "[demo] init: best score so far 0" "[demo] connecting to 127.0.0.1:$port" \
  "[demo] template Board@prefabs/board.ab loaded: Board(Clone) with its image board@atlas/demo" \
  "[demo] image coin@atlas/demo loaded: sprite coin" \
  "[demo] template Coin@prefabs/coin.ab loaded: Coin(Clone), its animation playing" \
  "[demo] the coin spun " "turns, faded out and was hidden after" \
  "[demo] connected to 127.0.0.1:$port (connection 1)" "[demo] start: Welcome, tester! (3 rounds)" \
  "[demo] round 1:" "[demo] round 2:" "[demo] round 3:" "[demo] the server closed the game" \
  "[demo] world: scene world loaded, parts in view: Castle, Flower, House, Pine, Rock" \
  "Signpost:OnPick:(0.0, 2.0, 20.0)" "[demo] world: picked Signpost at (0.00, 2.00, 20.00)" \
  "[demo] world: the camera pans to (0.00, 0.00, 100.00)" "[demo] world: the camera zooms to (0.00, 4.00, -40.00)" \
  "[demo] world: after the camera moved, parts in view: Castle, Flower, House, Rock" \
  "[demo] battle report: the Azure banner against the Raiders at Ford of Ash" \
  "[demo] battle replayed: 5 records on connection -1, winner the Azure banner" \
  "[demo] summary" "[demo] finished with"
expect_lines "$work/server.txt" "server: hello from tester" "server: round 1 guess 4" "server: round 3 guess 10" \
  "server: bye"
grep -qE "^\[(Exception|Error)\]" "$work/out.txt" && fail "an error was logged"

[[ $(grep -c "\[demo\] finished with" "$work/out.txt") -eq 1 ]] || fail "the game finished more than once"
[[ -s "$work/demo/demo_scores.db" ]] || fail "no score database"
[[ -s "$work/demo/demo_summary.json" ]] || fail "no summary written"
# What the game loaded from its bundles, and the server it played on.
expect_lines "$work/demo/demo_summary.json" '"template":"Board(Clone)"' '"image":"coin(Clone)"' '"points":' '"server":"127.0.0.1:'"$port"'"'
# The coin's baked animation played: its face turned and was hidden at the end of its fade.
expect_lines "$work/demo/demo_summary.json" '"coin":{' '"hidden":true' '"turns":'
# The world it streamed, picked and panned over, and the battle it replayed.
expect_lines "$work/demo/demo_summary.json" '"afterMove":["Castle","Flower","House","Rock"]' \
  '"picked":"Signpost at (0.00, 2.00, 20.00)"' '"focusPoint":"(0.00, 0.00, 100.00)"' \
  '"winner":"the Azure banner"' '"connection":-1' '"records":5'
# The summary's rounds are the server's verdicts, as the server logged them.
for round in 1 2 3; do
  secret="$(sed -n "s/^server: round $round guess [0-9]* secret \([0-9]*\)$/\1/p" "$work/server.txt")"
  grep -qF "\"round\":$round" "$work/demo/demo_summary.json" || fail "round $round missing from the summary"
  grep -q "\[demo\] round $round: guessed [0-9]*, the number was $secret," "$work/out.txt" ||
    fail "round $round does not show the server's number $secret"
done

# A second game finds the first one's score.
"$player" "$work/demo" --seconds 20 --fps 60 --set "ExampleServerPort=$port" >"$work/out.txt" 2>&1 ||
  fail "the second game exited with $?"
grep -q "\[demo\] init: best score so far [1-9]" "$work/out.txt" || fail "the second game did not see the first score"

# Ctrl-C ends the game cleanly: the quit and destroy steps run (the score is saved) and exit is 0.
"$player" "$work/demo" --fps 60 --set "ExampleServerPort=$port" >"$work/out.txt" 2>&1 &
player_pid=$!
# Its first round is a second after the welcome, the last one two seconds later: in between.
for _ in $(seq 1 200); do grep -qF "[demo] round 1:" "$work/out.txt" 2>/dev/null && break; sleep 0.05; done
grep -qF "[demo] round 1:" "$work/out.txt" || { kill "$player_pid"; fail "the third game did not start"; }
kill -INT "$player_pid" || fail "the player was gone before SIGINT"
set +e
wait "$player_pid"; rc=$?
set -e
[[ $rc -eq 0 ]] || fail "the player ended by SIGINT exited with $rc"
grep -qF "[demo] finished with" "$work/out.txt" || fail "SIGINT skipped the destroy steps"

# Without the server the game ends at once with a clear message and exit code 3.
stop_server
set +e
"$player" "$work/demo" --seconds 20 --fps 60 --set "ExampleServerPort=$port" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 3 ]] || fail "a game without its server exited with $rc, not 3"
expect_lines "$work/out.txt" "[demo] the example server at 127.0.0.1:$port is not there" \
  "zor-player: the game quit with code 3"
grep -qF "[demo] finished with" "$work/out.txt" && fail "a game that was not played was saved"

mkdir -p "$work/empty"
set +e
"$player" "$work/empty" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "an empty game folder exited with $rc, not 1"
expect_lines "$work/out.txt" "zor-player: no lua.pak and no scripts folder"

mkdir -p "$work/broken/PersistentData/lua64"
echo 'error("broken on purpose")' >"$work/broken/PersistentData/lua64/main.lua"
set +e
"$player" "$work/broken" --frames 5 >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 2 ]] || fail "a failing main exited with $rc, not 2"
expect_lines "$work/out.txt" 'zor-player: the script "main" failed' "broken on purpose"
echo "player example: ok"
