# The window takes clicks at any size, rests while it is out of sight, and ends cleanly.
source "$(dirname "$0")/desktop.sh"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/task/$game/stat"; }
is_resting() {
  local before=$(cpu_ticks)
  sleep 1
  (($(cpu_ticks) == before))
}
presses_play() {
  click 0 -700
  grep -q 'entered Sublevel' "$data/penny.log"
}

ALSOFT_DRIVERS=none start --scene Lobby
await_log 'the game is silent'

xdotool windowunmap "$window"
await "the hidden game to rest" is_resting
xdotool windowmap --sync "$window" windowmove "$window" 0 0 windowsize --sync "$window" 1000 640
await "a click on the play button of a wide window" presses_play
quit
