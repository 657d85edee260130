# Sourced by the X tests, first of all: it makes the test's temporary folder
# (work), clears the pids of what the test starts, and ends all of them and
# removes the folder on exit (cleanup; a test with more to end traps its own
# exit and calls cleanup last).
work=$(mktemp -d)
# In a sanitizer build the window system's own libraries (D-Bus, the X and
# graphics libraries) leave allocations behind at exit that are not the
# game's; its own leaks are looked for in the offscreen tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
xvfb_pid=
wm_pid=
game_pid=
busy_pids=()
trap cleanup EXIT

# start_x starts an Xvfb of its own and sets DISPLAY and xvfb_pid, or fails.
# The server chooses its display itself (-displayfd) and tells it once it
# takes connections: only the server can see every display in use, a
# server's socket in another root or namespace among them, which a look for
# free socket files here would miss. A server that cannot then be reached
# on the display it named is ended and another started, a few times. The
# server never resets: one that resets as its last client leaves (an xdotool
# looking for the window) drops a game that is connecting just then.
# usage: start_x WIDTHxHEIGHT
start_x() {
  local size=$1 display tries
  for tries in 1 2 3; do
    display=
    rm -f "$work/displayfd"
    mkfifo "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # The read ends as soon as the server writes its number, or at once when
    # it ends without one; the bound is for a server that hangs, far beyond
    # what a busy machine takes.
    read -r -t 120 display <"$work/displayfd" || true
    rm -f "$work/displayfd"
    if [[ $display =~ ^[0-9]+$ ]] && kill -0 "$xvfb_pid" 2>/dev/null &&
       xdpyinfo -display ":$display" >/dev/null 2>&1; then
      export DISPLAY=":$display"
      learn_function_keys
      return
    fi
    echo "the X server on :${display:-?} could not be reached (try $tries)" >>"$work/xvfb-tries.log"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  fail "no X display could be started"
}

# xdotool presses a key through the first entry of the keymap that holds its
# symbol, with that entry's modifiers; on Debian unstable's X server (21.1.25)
# that entry is Alt's for every function key, so "key F2" sent Alt+F2, which
# is not F2. A bare function key in a key command goes by its keycode
# instead, which xdotool presses alone, as a keyboard's own F2 is. start_x
# reads the keycodes off the server (xkbcomp of x11-xkb-utils, which Xvfb
# itself needs); without them xdotool is left to choose.
declare -gA function_keys=()
learn_function_keys() {
  local name code
  function_keys=()
  while read -r name code; do
    function_keys[F$((10#$name))]=$code
  done < <(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | sed -n -E 's/^ *<FK([0-9]+)> *= *([0-9]+);.*/\1 \2/p')
}
xdotool() {
  local words=() word
  case ${1:-} in
    key | keydown | keyup)
      for word in "$@"; do words+=("${function_keys[$word]:-$word}"); done
      command xdotool "${words[@]}" ;;
    *) command xdotool "$@" ;;
  esac
}

# Prints the id of the first shown window named exactly NAME, waiting up to
# TENTHS tenths of a second for it, and stops early once the process PID (when
# given) has ended; prints nothing when no such window came.
# usage: await_window NAME TENTHS [PID]
await_window() {
  local name=$1 tenths=$2 pid=${3:-} found=
  for _ in $(seq "$tenths"); do
    found=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) || true
    [[ -n $found ]] && break
    [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "$found"
}

# Starts the game (tavi) on the test's own settings folder and waits for its
# main window, which it gives the focus: sets game_pid and window, or fails
# with WHY.
# usage: open_main_window [WHY]
open_main_window() {
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(await_window 'TAVI for Win32' 100 "$game_pid")
  [[ -n $window ]] || fail "${1:-the main window did not appear}"
  xdotool windowfocus --sync "$window"
  sleep 0.5
}

# Sets X and Y to the main window's corner as X has it (under a window
# manager xdotool's own geometry is off by the frame) and top to the top of
# its client area below the menu bar, 236 px high at 96 dpi.
read_board_origin() {
  read -r X Y < <(xwininfo -id "$window" | sed -n 's/^\s*Absolute upper-left [XY]:\s*//p' | paste -sd' ')
  top=$((Y + $(xwininfo -id "$window" | sed -n 's/^\s*Height:\s*//p') - 236))
}

# Makes the machine busy on purpose: a busy loop for every processor and one
# more (their number in loops), until stop_busy or the clean-up ends them.
make_busy() {
  loops=$(($(nproc) + 1))
  for _ in $(seq "$loops"); do
    bash -c 'while :; do :; done' &
    busy_pids+=($!)
  done
}
stop_busy() {
  ((${#busy_pids[@]} == 0)) && return
  kill "${busy_pids[@]}" 2>/dev/null || true
  wait "${busy_pids[@]}" 2>/dev/null || true
  busy_pids=()
}

# The clean-up and failure report the X tests share. They read work (the
# test's temporary folder), ini (the settings file) and the pids of the game,
# the window manager and the X server, whichever a test started.
cleanup() {
  stop_busy
  [[ -n ${game_pid:-} ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  [[ -f ${ini:-} ]] && { echo "--- settings file:" >&2; cat "$ini" >&2; }
  [[ -f $work/game.log ]] && { echo "--- the game's output:" >&2; cat "$work/game.log" >&2; }
  [[ -f $work/xvfb.log ]] && { echo "--- the X server's output:" >&2; tail -5 "$work/xvfb.log" >&2; }
  [[ -f $work/xvfb-tries.log ]] && cat "$work/xvfb-tries.log" >&2
  if [[ -n ${xvfb_pid:-} ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "--- the X server (pid $xvfb_pid, on ${DISPLAY:-no display}) had already ended" >&2
  fi
  exit 1
}
