# The data folder across launches: a kill, a second copy, a damaged file.
source "$(dirname "$0")/desktop.sh"

# Only a first launch goes from the lobby into a level by itself.
start
await_log 'entered Sublevel'
refuses 'another copy of the game is using' "$penny" --data-dir "$data"
kill -9 "$game"
wait "$game" 2>/dev/null || true

start
await "the second launch to be counted" saved SessionCount 2
quit

echo 'scribbled over' >"$data/progress.db"
start
await_log 'the saved progress is damaged'
await_log 'entered Sublevel'
quit
[[ $(<"$data/progress.db.damaged-1") == 'scribbled over' ]] || fail "the damaged file was not kept"
