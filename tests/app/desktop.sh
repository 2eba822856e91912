# Sourced by the tests of the real executable, whose argument is the build folder. Gives each a virtual display and a
# scratch folder, and clears up after it.
set -euo pipefail

build=$1
penny=$build/penny
scratch=$(mktemp -d)
data=$scratch/data
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

unset LANGUAGE WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null LANG=C.UTF-8

fail() {
  echo "FAILED: $*"
  tail -n 30 "$scratch/output" "$data/penny.log" 2>/dev/null
  exit 1
}

# await WHAT COMMAND...: until the command succeeds. The limit is only there to end a hang.
await() {
  local limit=$((SECONDS + 240))
  until "${@:2}" &>/dev/null; do
    ((SECONDS < limit)) || fail "waited in vain for $1"
    [[ -z ${game:-} ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
    sleep 0.1
  done
}

await_log() { await "'$1' in the log" grep -q "$1" "$data/penny.log"; }

# saved KEY VALUE: the store on disk has it.
saved() { [[ $(sqlite3 -readonly "$data/progress.db" "SELECT value FROM prefs WHERE key = '$1'") == "$2" ]]; }

# start [OPTION...]: sets $game and $window.
start() {
  rm -f "$data/penny.log"
  "$penny" --data-dir "$data" "$@" &>"$scratch/output" &
  game=$!
  await_log entered
  window=$(xdotool search --name '^Penny in a Pickle$')
}

quit() {
  kill "$game"
  wait "$game" || fail "the game ended with status $?"
  game=
}

# click X Y: with the real mouse, at a point of the 1080x1920 screen, from its middle and with y up.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local height=$((HEIGHT * 9 < WIDTH * 16 ? HEIGHT : WIDTH * 16 / 9))
  xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * height / 1920)) $((HEIGHT / 2 - $2 * height / 1920)) click 1
}

# refuses PATTERN COMMAND...: the command ends with status 1, and says only that: in one line, and in a box on the
# display, which is closed here as a player closes it.
refuses() { refusal "$1" box "${@:2}"; }
# The same for a command that has no display to show the box on.
refuses_unseen() { refusal "$1" '' "${@:2}"; }

refusal() {
  local status=0 box shown=
  timeout 120 "${@:3}" &>"$scratch/output" &
  local refusing=$!
  while kill -0 "$refusing" 2>/dev/null; do
    box=$(xwininfo -name 'Penny in a Pickle has stopped' 2>/dev/null | awk '/Window id:/ {print $4}') || true
    if [[ -n $box ]]; then
      shown=box
      xdotool windowfocus "$box" key Return 2>/dev/null || true
    fi
    sleep 0.1
  done
  wait "$refusing" || status=$?
  ((status == 1)) || fail "status $status instead of '$1'"
  grep -q "$1" "$scratch/output" && (($(wc -l <"$scratch/output") == 1)) || fail "expected the one line '$1'"
  [[ $shown == "$2" ]] || fail "'$1' was ${shown:-not} shown in a box"
}

Xvfb -displayfd 3 -screen 0 1280x1080x24 -noreset 3>"$scratch/display" &>/dev/null &
await "the display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
