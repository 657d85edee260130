# Sourced by the X tests that need a window manager, after private_x.sh.
# start_window_manager starts openbox on the private display, sets wm_pid and
# waits until it manages the screen; an openbox that ends at once (as it may
# while the new server is still settling) is started once more.
start_window_manager() {
  local tries
  for tries in 1 2; do
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  done
  wm_pid=
  echo "--- the window manager's output:" >&2
  cat "$work/wm.log" >&2
  fail "the window manager did not start"
}
