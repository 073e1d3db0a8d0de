#!/usr/bin/env bash
# Installs and plays the built example game with the player in a copy of the game folder: the
# launcher extracts the packaged files and patches them from 1.0.0 through the example's patch
# server, then the game plays against the example server (both started here on free ports, which
# they write into files). Checks the lines that prove each step happened on every side and the
# installation left behind; that a second start neither extracts nor downloads a patch; then the
# failures: no server, no scripts at all, and a script error in "main". The first game starts its
# rounds when the start panel's time runs out and each round guesses by itself; the second one
# starts on the click the input file replays, and its first round's guess is the click through the
# hint's hole.
#   player_example.sh <zor-player> <zor-example-server> <built game folder>
#                     <zor-example-patch-server> <built version server folder> <start input file>
set -euo pipefail
player="$1"; server="$2"; game="$3"; patch_server="$4"; versions="$5"; input="$6"
work="$(mktemp -d)"
server_pid=""
patch_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  server_pid=""
}
stop_patch_server() {
  if [[ -n "$patch_pid" ]]; then kill "$patch_pid" 2>/dev/null || true; wait "$patch_pid" 2>/dev/null || true; fi
  patch_pid=""
}
trap 'stop_server; stop_patch_server; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "---- player output"; cat "$work/out.txt" 2>/dev/null || true
  echo "---- server output"; cat "$work/server.txt" 2>/dev/null || true
  echo "---- patch server output"; cat "$work/patch.txt" 2>/dev/null || true
  exit 1
}
expect_lines() { # file, lines...
  local file="$1"; shift
  for line in "$@"; do grep -qF -- "$line" "$file" || fail "missing line in $(basename "$file"): $line"; done
}

mkdir -p "$work/demo"
cp -r "$game/Data" "$work/demo/" # the built installation, without what earlier plays left
"$patch_server" "$versions" --port 0 --port-file "$work/patch_port" --seconds 500 >"$work/patch.txt" 2>&1 &
patch_pid=$!
for _ in $(seq 1 200); do [[ -s "$work/patch_port" ]] && break; sleep 0.05; done
[[ -s "$work/patch_port" ]] || fail "the patch server did not start"
patch_port="$(cat "$work/patch_port")"
ver="VersionBaseUrl=http://127.0.0.1:$patch_port/ver"
# One game after another; the time limit only bounds a hang.
"$server" --port 0 --port-file "$work/port" --seconds 500 >"$work/server.txt" 2>&1 &
server_pid=$!
for _ in $(seq 1 200); do [[ -s "$work/port" ]] && break; sleep 0.05; done
[[ -s "$work/port" ]] || fail "the example server did not start"
port="$(cat "$work/port")"

# The game plays three rounds, then says bye and quits when the server closes. The time limits
# here only bound a hang: in a thread-sanitizer build a frame of the example takes seconds.
"$player" "$work/demo" --seconds 150 --fps 60 --set "ExampleServerPort=$port" --set "ExamplePlayer=tester" \
  --set "$ver" >"$work/out.txt" 2>&1 || fail "the player exited with $?"
# The launcher extracted, patched 1.0.0 -> 1.0.1 -> 1.0.2 with its progress shown, then launched.
expect_lines "$work/out.txt" "launcher: Extracting... 0%" "launcher: Extracting... 100%" \
  "launcher: Updating...(" "(1/2)" "(2/2)" "launcher: Launching... 100%" \
  "[demo] installed version 1.0.2, scripts 1.0.2 (second patch)" \
  "[demo] notice: the example's patch server brought this installation up to 1.0.2"
expect_lines "$work/patch.txt" "GET /ver/version.ini 200" "GET /ver/patchlist.txt 200" \
  "GET /cdn/unkown/patch/1.0.1/1.0.0-1.0.1.zip 200" "GET /cdn/unkown/patch/1.0.2/1.0.1-1.0.2.zip 200" \
  "GET /ver/svrlistv2.lua 200" "GET /ver/notice.lua 200"
data="$work/demo/PersistentData"
expect_lines "$data/config.ini" "EngineVersion = 1.1.0" "Version = 1.0.2" "PatchBaseUrl = http://127.0.0.1:$patch_port/cdn/unkown/patch"
[[ -s "$data/lua.pak" && -s "$data/protos/proto.pb" && -s "$data/Resource" ]] || fail "the installation lacks a file"
grep -qF 'version = "1.0.2"' "$data/lua64/game/patchnote.lua" || fail "the second patch's script is not installed"
ls "$data/download"/*.zip >/dev/null 2>&1 && fail "a patch archive was left in the download folder"
[[ -s "$data/download/configs/notice.lua" && -s "$data/download/configs/svrlistv2.lua" ]] || fail "the update's scripts are missing"
expect_lines "$work/demo/demo_summary.json" '"installed":{' '"version":"1.0.2"' '"scripts":"1.0.2"' 
expect_lines "$work/out.txt" "AppRoot:Init" "AppRoot:StartGame" "[demo] main loaded" "[demo] messages registered" \
  "[demo] init: best score so far 0" "[demo] connecting to 127.0.0.1:$port" \
  "[demo] template Board@prefabs/board.ab loaded: Board(Clone) with its image board@atlas/demo" \
  "[demo] image coin@atlas/demo loaded: sprite coin" \
  "[demo] template Coin@prefabs/coin.ab loaded: Coin(Clone), its animation playing" \
  "[demo] the coin spun " "turns, faded out and was hidden after" \
  "[demo] connected to 127.0.0.1:$port (connection 1)" "[demo] start: Welcome, tester! (3 rounds)" \
  "[demo] start panel: shown; the rounds start on a click or in 4 seconds" \
  "[demo] start panel: no click in 4 seconds, the rounds start" \
  "[demo] round 1:" "[demo] round 2:" "[demo] round 3:" "[demo] the server closed the game" \
  "[demo] world: scene world loaded, parts in view: Castle, Flower, House, Pine, Rock" \
  "Signpost:OnPick:(0.0, 2.0, 20.0)" "[demo] world: picked Signpost at (0.00, 2.00, 20.00)" \
  "[demo] world: no input moved the camera; the script moves it" \
  "[demo] world: the camera pans to (0.00, 0.00, 100.00)" "[demo] world: the camera zooms to (0.00, 4.00, -40.00)" \
  "[demo] world: after the camera moved, parts in view: Castle, Flower, House, Rock" \
  "[demo] battle report: the Azure banner against the Raiders at Ford of Ash" \
  "[demo] battle replayed: 5 records on connection -1, winner the Azure banner" \
  "[demo] summary" "[demo] finished with"
# The rich-text line: the emoji atlas loaded, no link clicked without input.
expect_lines "$work/out.txt" "[demo] rich text: waiting for the emoji atlas emoji@atlas/emoji" \
  "[demo] rich text: shown, with the emoji atlas"
grep -qF "[demo] rich text: the link" "$work/out.txt" && fail "a link clicked without input"
expect_lines "$work/server.txt" "server: hello from tester" "server: round 1 guess 4" "server: round 3 guess 10" \
  "server: bye"
# The world HUD: its atlas, the name plate over the signpost with the rounds' bar, the tiles.
expect_lines "$work/out.txt" "[demo] hud: atlas hud@atlas/hud.ab loaded, sprite bar_fill 60 x 6" \
  "[demo] hud: name plate \"tester\" over the signpost, 7 coloured tiles beside it" \
  "[demo] hud: the bar shows 1 of 3 rounds" "[demo] hud: the bar shows 3 of 3 rounds"
grep -qE "^\[(Exception|Error)\]" "$work/out.txt" && fail "an error was logged"

[[ $(grep -c "\[demo\] finished with" "$work/out.txt") -eq 1 ]] || fail "the game finished more than once"
[[ -s "$work/demo/demo_scores.db" ]] || fail "no score database"
[[ -s "$work/demo/demo_summary.json" ]] || fail "no summary written"
# What the game loaded from its bundles, and the server it played on.
expect_lines "$work/demo/demo_summary.json" '"template":"Board(Clone)"' '"image":"coin(Clone)"' '"points":' '"server":"127.0.0.1:'"$port"'"'
# The coin's baked animation played: its face turned and was hidden at the end of its fade.
expect_lines "$work/demo/demo_summary.json" '"coin":{' '"hidden":true' '"turns":' '"plays":'
# The world it streamed, picked and panned over, and the battle it replayed.
expect_lines "$work/demo/demo_summary.json" '"afterMove":["Castle","Flower","House","Rock"]' \
  '"picked":"Signpost at (0.00, 2.00, 20.00)"' '"focusPoint":"(0.00, 0.00, 100.00)"' '"moved":"script"' \
  '"winner":"the Azure banner"' '"connection":-1' '"records":5' '"startPanel":"waited"'
# The image effects corner: the grayed tile and the QR code of the summary after the last round.
expect_lines "$work/out.txt" "[demo] image effects: the bonus tile is grayed, the summary's QR code is shown" \
  '[demo] image effects: QR code "zor-demo player=tester points=0 round=0"'
expect_lines "$work/demo/demo_summary.json" '"imagefx":{' '"gray":true' '"code":"zor-demo player=tester points=' \
  ' round=3"'
# The model view drew its turning cube into a render texture of its element's size.
expect_lines "$work/out.txt" "[demo] model view: a cube in a 312x172 render texture, turning 40 degrees a second"
expect_lines "$work/demo/demo_summary.json" '"modelView":{' '"model":"Cube"' '"texture":"312x172"' '"turned":'
grep -qF "[demo] start panel: the start button was clicked" "$work/out.txt" && fail "a click without input"
grep -qF "[demo] world: the input moves the camera" "$work/out.txt" && fail "the camera moved by input without input"
expect_lines "$work/demo/demo_summary.json" '"hud":{' '"namePlate":"tester"' '"tiles":7' '"roundsShown":3'
# The guess buttons, the hint over them and the history of the rounds, played without a click.
expect_lines "$work/out.txt" \
  "[demo] round 1: the guess buttons are open (a click, or a guess by itself in 2 seconds)" \
  "[demo] hint: the first round's hint is shown, its hole over Guess5" \
  "[demo] round 1: no click in 2 seconds, the round guesses 4 by itself" "[demo] hint: gone with the first guess" \
  "[demo] round 3: no click in 2 seconds, the round guesses 10 by itself" \
  "[demo] history: the scroll list History(Clone) is in place" "[demo] history: row 2 shows round 3"
grep -qF "clicked, the guess is" "$work/out.txt" && fail "a guess button clicked without input"
expect_lines "$work/demo/demo_summary.json" '"how":"by itself"' '"clicked":0' '"byThemselves":3' '"rows":3'
# The text styles: loaded from their template bundle (the first record of 8 kept), the styled
# button's label in style 9 while disabled and 8 once interactable, and the typed line. The typer
# shows a character a frame at the most, so a sanitizer build's slow frames may end the game
# before the line is out: the line is checked once it was typed.
expect_lines "$work/out.txt" "[demo] text style: loading TextStyles@prefabs/textstyles.ab" \
  "[demo] text style: styles loaded, the first record of style 8 kept (size 26)" \
  "[demo] text style: the button is disabled, its label in style 9 (size 22)" \
  "[demo] text style: the button is interactable, its label in style 8 (size 26)"
expect_lines "$work/demo/demo_summary.json" '"textStyle":{' '"loaded":true' '"disabledStyle":9' '"enabledStyle":8'
if grep -qF "[demo] text style: typed" "$work/out.txt"; then
  expect_lines "$work/out.txt" "[demo] text style: typed 'Styledtext,typed' (16 characters)"
  expect_lines "$work/demo/demo_summary.json" '"typed":"Styledtext,typed"'
else
  echo "player example: the game ended before its typer had shown the whole line"
fi
# The summary's rounds are the server's verdicts, as the server logged them.
for round in 1 2 3; do
  secret="$(sed -n "s/^server: round $round guess [0-9]* secret \([0-9]*\)$/\1/p" "$work/server.txt")"
  grep -qF "\"round\":$round" "$work/demo/demo_summary.json" || fail "round $round missing from the summary"
  grep -q "\[demo\] round $round: guessed [0-9]*, the number was $secret," "$work/out.txt" ||
    fail "round $round does not show the server's number $secret"
done

# A second game finds the first one's score, on the installation in place: no extraction, and
# the version check finds nothing to patch. Its rounds start on the replayed click of the start
# button, and its last frame is written as a PNG.
cp "$work/patch.txt" "$work/patch.txt.before"
"$player" "$work/demo" --seconds 150 --fps 60 --set "ExampleServerPort=$port" --set "$ver" --input "$input" \
  --screenshot "$work/last.png" >"$work/out.txt" 2>&1 || fail "the second game exited with $?"
expect_lines "$work/out.txt" "[demo] start panel: the start button was clicked" "[demo] round 3:"
# The input file's drags and wheel steps move the map camera unless the first round's hint held
# them back until the game was over (its timeline shifts with the launch); then the script did.
grep -qE "\[demo\] world: (the input moves the camera|no input moved the camera; the script moves it)" \
  "$work/out.txt" || fail "neither the input nor the script moved the map camera"
# The replayed click on button 5 goes through the hint's hole.
expect_lines "$work/out.txt" "[demo] hint: a click went through the hole to Guess5 (inTarget true)" \
  "[demo] history: row 2 shows round 3"
# Each round takes a click or, when the clicks came too late for it (a sanitizer build's frames
# take seconds, and events wait for the frames), guesses by itself; the first round's click can
# only be 5.
for round in 1 2 3; do
  grep -qE "\[demo\] round $round: (button [0-9]+ clicked, the guess is|no click in 2 seconds)" "$work/out.txt" ||
    fail "round $round neither took a click nor guessed by itself"
done
grep -qE "\[demo\] round 1: button [0-46-9]" "$work/out.txt" && fail "the first round took a click outside the hint's hole"
if grep -qF "clicked, the guess is" "$work/out.txt"; then
  expect_lines "$work/demo/demo_summary.json" '"how":"clicked"'
fi
# The input file clicks the rich-text line's link from 4 s on; whether one lands depends on where
# the game's timeline stands (the first round's hint holds clicks back), so a logged click must
# name the link's command (the replayed click itself is checked by the UI script tests).
expect_lines "$work/demo/demo_summary.json" '"richText":{' '"emoji":true'
if grep -qF "[demo] rich text: the link" "$work/out.txt"; then
  expect_lines "$work/out.txt" "[demo] rich text: the link rules was clicked (查看规则)"
  expect_lines "$work/demo/demo_summary.json" '"link":"rules"'
fi
[[ $(grep -c "\[demo\] start panel: the start button was clicked" "$work/out.txt") -eq 1 ]] ||
  fail "the start button started the rounds more than once"
grep -qF "[demo] start panel: no click in" "$work/out.txt" && fail "the click did not start the rounds"
[[ "$(head -c 8 "$work/last.png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || fail "no PNG screenshot"
grep -q "\[demo\] init: best score so far [1-9]" "$work/out.txt" || fail "the second game did not see the first score"
grep -qF "launcher: Extracting..." "$work/out.txt" && fail "the second start extracted again"
expect_lines "$work/out.txt" "No Need Update !!CurVer = 1.0.2, RemoteVersion = 1.0.2"
tail -n +"$(($(wc -l <"$work/patch.txt.before") + 1))" "$work/patch.txt" >"$work/patch.second.txt"
grep -qF ".zip" "$work/patch.second.txt" && fail "the second start downloaded a patch"
grep -qF "patchlist.txt" "$work/patch.second.txt" && fail "the second start fetched the patch list"

# Ctrl-C ends the game cleanly: the quit and destroy steps run (the score is saved) and exit is 0.
"$player" "$work/demo" --fps 60 --set "ExampleServerPort=$port" --set "$ver" >"$work/out.txt" 2>&1 &
player_pid=$!
# Its first round comes a few seconds after the welcome (a minute or two in a sanitizer build), the
# last one some seconds later: in between.
for _ in $(seq 1 2400); do grep -qF "[demo] round 1: guessed" "$work/out.txt" 2>/dev/null && break; sleep 0.05; done
grep -qF "[demo] round 1: guessed" "$work/out.txt" || { kill "$player_pid"; fail "the third game did not start"; }
kill -INT "$player_pid" || fail "the player was gone before SIGINT"
set +e
wait "$player_pid"; rc=$?
set -e
[[ $rc -eq 0 ]] || fail "the player ended by SIGINT exited with $rc"
grep -qF "[demo] finished with" "$work/out.txt" || fail "SIGINT skipped the destroy steps"

# Without the server the game ends at once with a clear message and exit code 3.
stop_server
set +e
"$player" "$work/demo" --seconds 60 --fps 60 --set "ExampleServerPort=$port" --set "$ver" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 3 ]] || fail "a game without its server exited with $rc, not 3"
expect_lines "$work/out.txt" "[demo] the example server at 127.0.0.1:$port is not there" \
  "zor-player: the game quit with code 3"
grep -qF "[demo] finished with" "$work/out.txt" && fail "a game that was not played was saved"

# Without the version server the launcher shows its quit box (on the console, in the installation's
# language), presses OK for the player and ends the start: nothing of the game runs.
stop_patch_server
set +e
"$player" "$work/demo" --seconds 60 --fps 60 --set "ExampleServerPort=$port" --set "$ver" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "a start without the version server exited with $rc, not 1"
expect_lines "$work/out.txt" "launcher box: Update: Update Failed!! [OK]" "launcher box: pressed OK" \
  "zor-player: the launcher ended the start"
grep -qF "[demo]" "$work/out.txt" && fail "the game ran after the quit box"

mkdir -p "$work/empty"
set +e
"$player" "$work/empty" >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "an empty game folder exited with $rc, not 1"
expect_lines "$work/out.txt" "zor-player: no lua.pak and no scripts folder"
# The launcher sets the log filter to ordinary lines at its creation; the player's level stands.
set +e
"$player" "$work/empty" --log-level error >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 1 ]] || fail "an empty game folder at level error exited with $rc, not 1"
grep -qE "^\[Log\]" "$work/out.txt" && fail "--log-level error let ordinary lines through"
expect_lines "$work/out.txt" "AppLauncher:Extract Resources Incomplete!!"

mkdir -p "$work/broken/PersistentData/lua64"
echo 'error("broken on purpose")' >"$work/broken/PersistentData/lua64/main.lua"
set +e
"$player" "$work/broken" --frames 5 --debug-mode >"$work/out.txt" 2>&1; rc=$?
set -e
[[ $rc -eq 2 ]] || fail "a failing main exited with $rc, not 2"
expect_lines "$work/out.txt" 'zor-player: the script "main" failed' "broken on purpose"
echo "player example: ok"
