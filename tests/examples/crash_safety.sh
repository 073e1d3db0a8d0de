#!/usr/bin/env bash
# The player killed (SIGKILL) at several points of the launcher's work, then started again, ends
# with a correct installation and plays. The installation runs as on Android: the packaged files
# are fetched from the example's patch server, which also serves the version file and the patches,
# every body sent slowly, so that the extraction and the patch downloads span many frames. Each run
# is killed once its progress line shows the point; the last run is left to finish and play.
#   crash_safety.sh <zor-player> <zor-example-server> <built game folder>
#                   <zor-example-patch-server> <built version server folder>
set -euo pipefail
player="$1"; server="$2"; game="$3"; patch_server="$4"; versions="$5"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "---- last player output"; cat "$work/out.txt" 2>/dev/null || true
  echo "---- patch server output"; tail -n 40 "$work/patch.txt" 2>/dev/null || true
  exit 1
}
wait_port() { # port file, what
  for _ in $(seq 1 200); do [[ -s "$1" ]] && return 0; sleep 0.05; done
  fail "the $2 did not start"
}

# One web root: the packaged folder under /pkg, the version server's files beside it.
mkdir -p "$work/www"
cp -r "$game/Data/StreamingAssets" "$work/www/pkg"
# In Simplified Chinese each step has a text of its own (in English the extraction of the packaged
# files and that of a patch both read "Extracting...").
sed -i 's/^Language = .*/Language = chs/' "$work/www/pkg/config.ini"
extracting="正在释放资源..."; downloading="正在下载更新包..."; installing="正在安装更新包..."; launching="正在启动游戏..."
# The extraction's progress while lua.pak.7z is fetched: its index in the list over the count.
lua_index="$(grep -n '^lua.pak.7z|' "$work/www/pkg/filelist.txt" | cut -d: -f1)"
[[ -n "$lua_index" ]] || fail "lua.pak.7z is not in the packaged list"
lua_percent=$(( (lua_index - 1) * 100 / $(wc -l <"$work/www/pkg/filelist.txt") ))
cp -r "$versions/ver" "$versions/cdn" "$work/www/"
"$patch_server" "$work/www" --port 0 --port-file "$work/patch_port" --drip-ms 10 --drip-bytes 64 \
  --seconds 170 >"$work/patch.txt" 2>&1 &
pids+=($!)
"$server" --port 0 --port-file "$work/port" --seconds 170 >"$work/server.txt" 2>&1 &
pids+=($!)
wait_port "$work/patch_port" "patch server"
wait_port "$work/port" "example server"
base="http://127.0.0.1:$(cat "$work/patch_port")"
mkdir -p "$work/demo" "$work/phone"
args=("$work/demo" --platform android --packaged "$base/pkg" --persistent "$work/phone" --fps 60 --seconds 60
  --set "ExampleServerPort=$(cat "$work/port")" --set "VersionBaseUrl=$base/ver")
data="$work/phone/PersistentData"

# Starts the player and kills it with SIGKILL once its output matches the pattern.
kill_at() { # extended regex of a progress line
  "$player" "${args[@]}" >"$work/out.txt" 2>&1 &
  local pid=$!
  for _ in $(seq 1 3000); do
    if grep -qE -- "$1" "$work/out.txt"; then
      kill -KILL "$pid"
      wait "$pid" 2>/dev/null || true
      echo "killed at: $(grep -E -- "$1" "$work/out.txt" | head -n 1)"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  wait "$pid" 2>/dev/null || true
  fail "the player never reached: $1"
}

kill_at "launcher: $extracting [1-9][0-9]?%"                   # in the middle of the extraction
kill_at "launcher: $extracting $lua_percent%"                     # again, fetching lua.pak.7z: it starts over
kill_at "launcher: $downloading.*\(1/2\)"                         # in the first patch's download
kill_at "launcher: $installing"                                   # as the first patch is written out
# The second patch: (2/2) after a kill before the first one was recorded, (1/1) after one.
kill_at "launcher: $downloading.*\((2/2|1/1)\)"                   # in the second patch's download
kill_at "launcher: $installing"                                   # as the second patch is written out
kill_at "launcher: $launching"                                    # as it launches

# Started again, it finishes the installation and plays.
"$player" "${args[@]}" >"$work/out.txt" 2>&1 || fail "the last start exited with $?"
grep -qF "[demo] finished with" "$work/out.txt" || fail "the game was not played to its end"
grep -qF "[demo] installed version 1.0.2, scripts 1.0.2 (second patch)" "$work/out.txt" ||
  fail "the game did not start on the patched installation"

# The installation, file by file.
grep -qx "EngineVersion = 1.1.0" "$data/config.ini" || fail "EngineVersion not recorded"
grep -qx "Version = 1.0.2" "$data/config.ini" || fail "not at version 1.0.2"
xz --format=lzma -dc "$work/www/pkg/lua.pak.7z" >"$work/lua.pak"
cmp -s "$work/lua.pak" "$data/lua.pak" || fail "lua.pak is not the packaged package"
cmp -s "$work/www/pkg/demo.pb" "$data/protos/proto.pb" || fail "protos/proto.pb is not the packaged one"
cmp -s "$work/www/pkg/Resource" "$data/Resource" || fail "Resource is not the packaged manifest"
mkdir -p "$work/patched"
unzip -qo "$work/www/cdn/android/patch/1.0.2/1.0.1-1.0.2.zip" -d "$work/patched"
cmp -s "$work/patched/lua64/game/patchnote.lua" "$data/lua64/game/patchnote.lua" ||
  fail "the second patch's file is not installed"
leftovers="$(find "$data" -name '*.download' -o -name '*.zip' -o -name '*.7z' -o -name '*decode')"
[[ -z "$leftovers" ]] || fail "left behind: $leftovers"
echo "crash safety: ok"
