# A newcomer's first minute, with the real mouse: from the splash to the win of level 1.
source "$(dirname "$0")/desktop.sh"

# Each of the two is clicked until it is on offer; a click at any other time does nothing.
wins_with_the_right_picks() {
  saved MaxUnlockedLevel 2 && return
  click -30 -30  # the keys
  click -50 130  # the cabinet
  sleep 0.3
  false
}

start
await_log 'entered Splash'
await_log 'entered Sublevel2'
await "the win" wins_with_the_right_picks
quit
! grep -E ' (warning|error): ' "$data/penny.log" || fail "the log has complaints"
