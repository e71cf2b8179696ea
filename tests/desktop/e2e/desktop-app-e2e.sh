#!/usr/bin/env bash
# End-to-end checks of the built desktop app on a virtual X screen, driven by xdotool and
# checked by pixel samples of window pictures:
#   desktop-app-e2e.sh ABACOR_BINARY CASE
# CASE: appears | typing | scheme | damaged-settings | hostile-files | settings-meanwhile |
#       resize | placement | release-notes | release-notes-keys | fits-2x | label-scale |
#       numpad-point | slider | formula-line | quit | session | history.
# Each run has its own screen, data folder and runtime folder, so cases run in parallel. The
# data folder starts with the state of a run of this version, so no release notes cover the
# window (but in the case release-notes, which starts without it).
set -euo pipefail
app=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/x11.sh"

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  abacor_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI WAYLAND_DISPLAY
# A screen room enough for a window of twice the design size, where a case needs one.
case "$case_name" in
  label-scale) abacor_start_xvfb 2048x1700x24 ;;
  *) abacor_start_xvfb 1280x1024x24 ;;
esac
mkdir -p "$XDG_DATA_HOME/abacor"
[ "$case_name" = release-notes ] ||
  python3 "$here/write-slot.py" "$XDG_DATA_HOME/abacor/state.slot" '{"formatVersion": 3002, "appVersion": 3009}'

STAGE_DARK=002B36
STAGE_LIGHT=FDF6E3
EQUALS_KEY=CB4B16
POPUP_PANEL=586E75
LIST_DARK=073642

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -n "${shot:-}" ] && [ -f "$shot" ] && cp "$shot" "/tmp/abacor-e2e-$case_name.png" &&
    echo "picture kept in /tmp/abacor-e2e-$case_name.png" >&2
  exit 1
}

start_app() {
  "$app" </dev/null >"$work/app.log" 2>&1 &
  pid=$!
  wid=$(abacor_wait_window "$pid" 30) || fail "no window appeared; log: $(cat "$work/app.log")"
  # The first frames are drawn right after the window maps.
  settle
}

# Ends the app as the desktop does at logout (it closes its window and saves as on a close).
stop_app() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || fail "the app ended with status $status; log: $(cat "$work/app.log")"
}

settle() { sleep 0.5; }

shoot() {
  shot="$work/shot-$1.png"
  abacor_capture "$wid" "$shot"
}

# pixel NAME X Y: the colour at X,Y of the last picture.
pixel() { abacor_pixel "$shot" "$1" "$2"; }

# expect_pixel X Y COLOUR WHAT: takes new pictures for up to 10 s until the pixel has the colour
# (a loaded machine may draw late), so no fixed pause decides the outcome.
expect_pixel() {
  local x=$1 y=$2 want=$3 what=$4 got tries=0
  while :; do
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] && return 0
    tries=$((tries + 1))
    [ "$tries" -lt 40 ] || fail "$what at $x,$y is $got, expected $want"
    sleep 0.25
    abacor_capture "$wid" "$shot"
  done
}

size() { abacor_window_size "$wid"; }

# The window's top left corner on the screen as "X Y".
origin() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# The height in pixels of the "=" key's label in the last picture: the bounding box of what is
# not the key's colour inside the key, clear of its edges.
label_height() {
  local w h
  read -r w h < <(size)
  convert "$shot" -crop $((w / 5 - w * 6 / 100))x$((h * 8 / 100))+$((w * 4 / 5 + w * 3 / 100))+$((h - h * 10 / 100)) \
    +repage -fuzz 20% -fill black -opaque "#$EQUALS_KEY" -fill white +opaque black -trim -format '%h' info:
}

# expect_ratio A B WHAT: B is about twice A (within 15 %).
expect_double() {
  [ "$1" -gt 0 ] && [ $((100 * $2)) -ge $((170 * $1)) ] && [ $((100 * $2)) -le $((230 * $1)) ] ||
    fail "$3: $2 px against $1 px, expected about twice"
}

# Waits up to 10 s until the window has the size W H.
wait_size() {
  local tries
  for tries in $(seq 1 40); do
    [ "$(size)" = "$1 $2" ] && return 0
    sleep 0.25
  done
  return 1
}

# A point of the stage that no key or display covers: the window's left edge, half way down.
stage_point() {
  local w h
  read -r w h < <(size)
  echo "1 $((h / 2))"
}

# A point inside the "=" key (bottom-right key of the main grid), clear of its label.
equals_point() {
  local w h
  read -r w h < <(size)
  echo "$((w - w / 20)) $((h - h / 40))"
}

# area_crop AREA: the geometry of a part of the window:
#   display: the top fifth, which holds the display with the result;
#   status: the status bar's left part (angle unit and format with its digit count);
#   result: the status bar's left part, the formula and the result: the top ninth of the
#     window, less the history position at the right ("2/2").
#   result-row: the result's row alone, the whole width: the digits under the formula row.
area_crop() {
  local w h
  read -r w h < <(size)
  case "$1" in
    display) echo "${w}x$((h / 5))+0+0" ;;
    status) echo "$((w * 60 / 100))x$((h * 3 / 100))+0+0" ;;
    result) echo "$((w * 85 / 100))x$((h / 9))+0+0" ;;
    result-row) echo "${w}x$((h * 30 / 760))+0+$((h * 46 / 760))" ;;
  esac
}

# crop_shot AREA FILE: that part of the last picture, into FILE.
crop_shot() { convert "$shot" -crop "$(area_crop "$1")" +repage "$2"; }

# pixels_differ A B: how many pixels of the two pictures differ (not a number where they
# cannot be compared, which every test of it then takes as false).
pixels_differ() {
  local differ
  differ=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  differ=${differ%% *}
  echo "${differ%.*}"
}

# expect_area AREA PICTURE yes|no WHAT: takes new pictures for up to 10 s until the area
# matches the picture (yes) or differs from it (no) in more pixels than the caret's blink and
# a small area's edges account for.
expect_area() {
  local area=$1 picture=$2 want=$3 what=$4 least=50 tries differ
  [ "$area" = status ] && least=10
  for tries in $(seq 1 40); do
    shoot "$area"
    crop_shot "$area" "$work/$area.png"
    differ=$(pixels_differ "$picture" "$work/$area.png")
    if [ "$want" = yes ] && [ "$differ" -eq 0 ] 2>/dev/null; then return 0; fi
    if [ "$want" = no ] && [ "$differ" -gt "$least" ] 2>/dev/null; then return 0; fi
    sleep 0.25
  done
  fail "$what: $differ pixels differ"
}

# expect_same_result PICTURE yes|no WHAT, expect_status PICTURE yes|no WHAT: expect_area of
# the result, of the status bar.
expect_same_result() { expect_area result "$@"; }
expect_status() { expect_area status "$@"; }

# The first row (from the top) of column X of the last picture that has the colour, or nothing
# (awk reads the whole column, so that convert never writes into a closed pipe).
first_row_of() {
  local x=$1 colour=$2 w h
  read -r w h < <(size)
  convert "$shot" -crop "1x$h+$x+0" +repage txt:- | awk -v c="#$colour" '!found && toupper($3) == c { split($1, p, "[,:]"); print p[2]; found = 1 }'
}

press() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
  xdotool "$@"
  settle
}

case "$case_name" in
  appears)
    start_app
    shoot first
    expect_pixel $(stage_point) "$STAGE_DARK" "the stage"
    expect_pixel $(equals_point) "$EQUALS_KEY" "the = key"
    ;;
  typing)
    start_app
    shoot before
    crop_shot display "$work/display-before.png"
    press type --delay 40 '2+3*4'
    press key Return
    expect_area display "$work/display-before.png" no "the result area after 2+3*4 Return"
    ;;
  scheme)
    start_app
    press key F12
    shoot light
    expect_pixel $(stage_point) "$STAGE_LIGHT" "the stage after F12"
    stop_app
    start_app
    shoot restart
    expect_pixel $(stage_point) "$STAGE_LIGHT" "the stage after a restart"
    ;;
  damaged-settings)
    printf 'ABACSLT1\x05\x00\x00\x00not a record' >"$XDG_DATA_HOME/abacor/settings.slot"
    cp "$XDG_DATA_HOME/abacor/settings.slot" "$work/settings.before"
    start_app
    shoot defaults
    expect_pixel $(stage_point) "$STAGE_DARK" "the stage with damaged settings"
    stop_app
    cmp -s "$work/settings.before" "$XDG_DATA_HOME/abacor/settings.slot" ||
      fail "the damaged settings file was changed"
    ;;
  hostile-files)
    # Slot files crafted to hurt: settings nested deeper than any stack, a window place that
    # is a FIFO (an ordinary open would wait for a writer), a session that is a link to an
    # endless device. The app starts with the defaults and leaves each as it was.
    folder="$XDG_DATA_HOME/abacor"
    python3 -c 'print("[" * 300000 + "]" * 300000)' | python3 "$here/write-slot.py" "$folder/settings.slot" -
    cp "$folder/settings.slot" "$work/settings.before"
    mkfifo "$folder/window.slot"
    ln -s /dev/zero "$folder/session.slot"
    start_app
    shoot hostile
    expect_pixel $(stage_point) "$STAGE_DARK" "the stage with hostile slot files"
    expect_pixel $(equals_point) "$EQUALS_KEY" "the = key with hostile slot files"
    press type --delay 40 '1+2'
    press key Return
    stop_app
    cmp -s "$work/settings.before" "$folder/settings.slot" || fail "the settings file was changed"
    [ -p "$folder/window.slot" ] || fail "the FIFO window.slot was replaced"
    [ "$(readlink "$folder/session.slot")" = /dev/zero ] || fail "the session.slot link was replaced"
    ;;
  settings-meanwhile)
    # Another program (abacor-cli, an editor) stores settings while the app runs: the app's
    # next change is made on them, so both changes are kept.
    start_app
    python3 "$here/write-slot.py" "$XDG_DATA_HOME/abacor/settings.slot" \
      '{"formatVersion": 3004, "math": {"defaultAngleUnit": "GRAD"}}'
    press key F12
    shoot light
    expect_pixel $(stage_point) "$STAGE_LIGHT" "the stage after F12"
    stop_app
    python3 "$here/read-slot.py" "$XDG_DATA_HOME/abacor/settings.slot" >"$work/settings.json" ||
      fail "the settings slot does not read"
    python3 - "$work/settings.json" <<'PY' || fail "a change was lost: $(cat "$work/settings.json")"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["math"]["defaultAngleUnit"] == "GRAD", s["math"]
assert s["ui"]["theme"]["colorSchemeName"] == "solarized-light", s["ui"]
PY
    ;;
  resize)
    start_app
    read -r w0 h0 < <(size)
    xdotool windowsize "$wid" $((w0 + 220)) $((h0 + 200))
    wait_size $((w0 + 220)) $((h0 + 200)) || fail "the window is $(size | tr ' ' x)"
    settle
    shoot resized
    expect_pixel $(equals_point) "$EQUALS_KEY" "the = key after resizing"
    ;;
  placement)
    start_app
    xdotool windowsize "$wid" 530 810
    wait_size 530 810 || fail "the window is $(size | tr ' ' x)"
    settle
    stop_app
    start_app
    read -r w h < <(size)
    [ "$w $h" = "530 810" ] || fail "reopened at ${w}x$h, expected 530x810"
    ;;
  session)
    # Memory 7, Sci, 1/3, radians; closed and opened again, the calculator goes on from there:
    # Ans×3 gives 1, and what the second run leaves holds the memory, the modes and all items.
    start_app
    press type --delay 40 '7'
    press key ctrl+s
    press key F7
    press type --delay 40 '1/3'
    press key Return
    press key F2
    stop_app
    [ -f "$XDG_DATA_HOME/abacor/session.slot" ] || fail "no session was written at close"
    start_app
    press type --delay 40 'a*3'
    press key Return
    stop_app
    python3 "$here/read-slot.py" "$XDG_DATA_HOME/abacor/session.slot" >"$work/session.json" ||
      fail "the session slot does not read"
    python3 - "$work/session.json" <<'PY' || fail "the session did not come back: $(cat "$work/session.json")"
import json, sys
s = json.load(open(sys.argv[1]))
assert s["memory"] == {"kind": "real", "value": 7}, s["memory"]
assert abs(s["answer"]["value"] - 1) < 1e-12, s["answer"]
assert s["displayFormat"] == "SCIENTIFIC" and s["angleUnit"] == "RADIAN", (s["displayFormat"], s["angleUnit"])
assert len(s["history"]) == 3, len(s["history"])
PY
    ;;
  history)
    # The items a session left are listed beside the keypad of a wide window; a click on the
    # first shows it in the editor as ▲ does. In the usual window F4 lays the list over the
    # display and takes it away again.
    start_app
    press type --delay 40 '7'
    press key ctrl+s
    press type --delay 40 '1/4'
    press key Return
    press type --delay 40 '2+3'
    press key Return
    stop_app
    start_app
    xdotool windowsize "$wid" 1200 760
    wait_size 1200 760 || fail "the window is $(size | tr ' ' x)"
    settle
    press key Up Up Up
    shoot first-item
    crop_shot result "$work/first-item.png"
    press key Down Down Down
    expect_same_result "$work/first-item.png" no "the formula being edited"
    shoot wide
    top=$(first_row_of 1190 "$LIST_DARK")
    [ -n "$top" ] || fail "no history panel at the right of the wide window"
    convert "$shot" -crop "440x100+750+$top" +repage "$work/rows.png"
    [ "$(convert "$work/rows.png" -format '%k' info:)" -gt 4 ] || fail "the history panel lists nothing"
    press mousemove --window "$wid" 900 $((top + 8)) click 1
    expect_same_result "$work/first-item.png" yes "the first item after a click on it"
    xdotool windowsize "$wid" 480 760
    wait_size 480 760 || fail "the window is $(size | tr ' ' x)"
    settle
    shoot narrow
    expect_pixel 240 52 "$STAGE_DARK" "the display of the usual window"
    press key F4
    expect_pixel 240 52 "$LIST_DARK" "the history over the display after F4"
    press key F4
    expect_pixel 240 52 "$STAGE_DARK" "the display after F4 again"
    ;;
  fits-2x)
    # At a device pixel ratio of 2 a 1280×1024 screen is 640×512 logical pixels.
    export QT_SCALE_FACTOR=2
    start_app
    read -r x y < <(origin)
    read -r w h < <(size)
    [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] || fail "the window ${w}x$h at $x,$y leaves the screen"
    shoot fits
    expect_pixel $(equals_point) "$EQUALS_KEY" "the = key at a device pixel ratio of 2"
    ;;
  label-scale)
    start_app
    wait_size 480 760 || fail "the window opened at $(size | tr ' ' x)"
    shoot design
    design=$(label_height)
    xdotool windowsize "$wid" 960 1520
    wait_size 960 1520 || fail "the window is $(size | tr ' ' x)"
    settle
    shoot double
    expect_double "$design" "$(label_height)" "the = label of a window twice the design size"
    stop_app
    rm -f "$XDG_DATA_HOME/abacor/window.slot"
    export QT_SCALE_FACTOR=2
    start_app
    wait_size 960 1520 || fail "at a device pixel ratio of 2 the window opened at $(size | tr ' ' x)"
    shoot ratio2
    expect_double "$design" "$(label_height)" "the = label at a device pixel ratio of 2"
    ;;
  numpad-point)
    # The numeric keypad's 1 . 5 shows what the main keys' 1.5 show, not 15.
    start_app
    press key KP_1 KP_Decimal KP_5 Return
    shoot numpad
    crop_shot result "$work/numpad.png"
    press key Escape
    press type 1.5
    press key Return
    expect_same_result "$work/numpad.png" yes "numpad 1 . 5 against 1.5"
    press key Escape
    press type 15
    press key Return
    expect_same_result "$work/numpad.png" no "numpad 1 . 5 against 15"
    ;;
  slider)
    # The digit-count slider of "Sci" on its panel; F9 closes it, and no count outside the
    # normal format's range reaches the status bar afterwards.
    start_app
    read -r w h < <(size)
    shoot start
    crop_shot status "$work/status-start.png"
    xdotool mousemove --window "$wid" $((w * 438 / 480)) $((h * 270 / 760)) mousedown 1
    sleep 0.6
    xdotool mouseup 1
    settle
    shoot open
    expect_pixel $((w * 330 / 480)) $((h * 228 / 760)) "$POPUP_PANEL" "the slider's panel"
    # The top of the slider: 12 digits.
    xdotool mousemove --window "$wid" $((w * 359 / 480)) $((h * 188 / 760)) click 1
    settle
    shoot twelve
    expect_status "$work/status-start.png" no "the status bar after moving the slider to 12"
    press key F9
    shoot cleared
    got=$(pixel $((w * 330 / 480)) $((h * 228 / 760)))
    [ "$got" != "$POPUP_PANEL" ] || fail "the slider is still open after F9"
    expect_status "$work/status-start.png" yes "the status bar after F9"
    xdotool mousemove --window "$wid" $((w * 359 / 480)) $((h * 188 / 760)) click 1
    settle
    expect_status "$work/status-start.png" yes "the status bar after a touch where the slider was"
    ;;
  formula-line)
    # Ctrl+Shift+L opens the formula line, where letters are text: sqrt(2)^2 and Enter insert
    # what the keypad's √ ( 2 ) ^ 2 types, and "=" then shows 2.
    start_app
    press key alt+q
    press type --delay 40 '(2)^2'
    press key Return
    shoot keys
    crop_shot result "$work/keys.png"
    press key Escape
    press type 2
    press key Return
    shoot two
    crop_shot result-row "$work/two.png"
    press key Escape
    press key ctrl+shift+l
    press type --delay 40 'sqrt(2)^2'
    press key Return
    press key Return
    expect_same_result "$work/keys.png" yes "the formula line's sqrt(2)^2 against the keypad's"
    expect_area result-row "$work/two.png" yes "the result of sqrt(2)^2 against 2"
    ;;
  quit)
    start_app
    press key ctrl+q
    status=0
    for tries in $(seq 1 40); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.25
    done
    kill -0 "$pid" 2>/dev/null && fail "the app still runs after Ctrl+Q"
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "Ctrl+Q ended the app with status $status"
    [ -f "$XDG_DATA_HOME/abacor/window.slot" ] || fail "Ctrl+Q did not save the window's place"
    ;;
  release-notes)
    start_app
    shoot first-start
    got=$(pixel $(equals_point))
    [ "$got" != "$EQUALS_KEY" ] || fail "nothing covers the keypad at the first start"
    ;;
  release-notes-keys)
    # The display of a start without the notes: the empty formula to compare with.
    python3 "$here/write-slot.py" "$XDG_DATA_HOME/abacor/state.slot" '{"formatVersion": 3002, "appVersion": 3009}'
    start_app
    shoot reference
    crop_shot display "$work/display-reference.png"
    stop_app
    for closing in Return Escape space; do
      rm -rf "${XDG_DATA_HOME:?}/abacor"
      start_app
      shoot "open-$closing"
      [ "$(pixel $(equals_point))" != "$EQUALS_KEY" ] || fail "no release notes at the first start"
      # Keys typed while the notes are open reach nothing behind them, and neither do the
      # window's chords (Ctrl+Q quits only once they are closed); Tab leaves the keyboard with
      # them, so the closing key still closes them.
      press type --delay 40 '12+3'
      press key ctrl+q
      kill -0 "$pid" 2>/dev/null || fail "Ctrl+Q quit behind the release notes"
      press key Tab
      press key "$closing"
      shoot "closed-$closing"
      expect_pixel $(equals_point) "$EQUALS_KEY" "the = key after $closing"
      crop_shot display "$work/display-$closing.png"
      # The caret's blink is all that may differ.
      changed=$(pixels_differ "$work/display-reference.png" "$work/display-$closing.png")
      [ "$changed" -lt 150 ] 2>/dev/null ||
        fail "the display changed behind the notes closed with $closing ($changed pixels)"
      stop_app
    done
    ;;
  *)
    echo "unknown case: $case_name" >&2
    exit 2
    ;;
esac
[ -z "$pid" ] || stop_app
echo "PASS ($case_name)"
