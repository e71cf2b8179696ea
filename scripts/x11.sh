# X11 helpers for the end-to-end tests, the screenshots and the start-up benchmark; sourced.
# Needs Xvfb, xdotool and ImageMagick (ABACOR_X11_PACKAGES in scripts/deps.sh).

# Starts a virtual screen (default 1280x1024x24) on a free display number and exports
# DISPLAY; ABACOR_XVFB_PID is the server's process.
abacor_start_xvfb() {
  local screen=${1:-1280x1024x24}
  local numberFile
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numberFile" 2>/dev/null </dev/null &
  ABACOR_XVFB_PID=$!
  local i
  for i in $(seq 1 500); do
    [ -s "$numberFile" ] && break
    kill -0 "$ABACOR_XVFB_PID" 2>/dev/null || break
    sleep 0.02
  done
  if [ ! -s "$numberFile" ]; then
    rm -f "$numberFile"
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$numberFile")"
  rm -f "$numberFile"
}

abacor_stop_xvfb() {
  if [ -n "${ABACOR_XVFB_PID:-}" ]; then
    kill "$ABACOR_XVFB_PID" 2>/dev/null || true
    wait "$ABACOR_XVFB_PID" 2>/dev/null || true
    ABACOR_XVFB_PID=""
  fi
}

# Prints the id of the first visible window of the process, polling every 20 ms for up to
# TIMEOUT seconds (default 30); fails when none appears or the process ends.
abacor_wait_window() {
  local pid=$1 timeout=${2:-30}
  local end=$((SECONDS + timeout)) wid
  while [ "$SECONDS" -le "$end" ]; do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

# The window's inner size as "WIDTH HEIGHT".
abacor_window_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# Saves a picture of the window (or "root") to FILE.
abacor_capture() {
  import -window "$1" "$2"
}

# The colour of one pixel of a picture as six hex digits, upper case (002B36).
abacor_pixel() {
  convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}
