#!/usr/bin/env bash
# The module in a real browser: headless Chromium loads tests/wasm/browser.html from a server
# on the loopback address twice with one profile. The first load evaluates three formulas,
# switches the colour scheme and saves; the second must find the slots in localStorage.
#   tests/wasm/browser-test.sh BUILD_WASM_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/site" "$work/profile"
cp "$build/abacor-core.js" "$build/abacor-core.wasm" "$work/site/"
cp "$here/browser.html" "$work/site/index.html"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 50); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start"; cat "$work/server.log"; exit 1; }

load() {
  chromium --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" --virtual-time-budget=10000 \
    --dump-dom "http://127.0.0.1:$port/index.html$1" 2>/dev/null | sed -n '/<pre id="out">/,/<\/pre>/p'
}
first=$(load "?switch")
second=$(load "")
echo "first load:"; echo "$first"
echo "second load:"; echo "$second"
failed=0
expect() {
  if grep -qF "$2" <<<"$1"; then echo "ok: $2"; else echo "missing: $2"; failed=$((failed + 1)); fi
}
for text in "started true" "2+3*4 = 14" "sqrt(2) = 1.41421356237" "sin(30) = 0.5" "colorScheme solarized-dark" \
  "stored abacor/settings.slot abacor/state.slot" "done"; do
  expect "$first" "$text"
done
expect "$second" "colorScheme solarized-light"
echo "$((9 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
