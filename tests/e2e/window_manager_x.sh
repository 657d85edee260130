# Sourced by the X tests that need a window manager, after private_x.sh.
# start_window_manager starts openbox on the private display, sets wm_pid and
# waits until it manages the screen.
start_window_manager() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
  fail "the window manager did not start"
}
