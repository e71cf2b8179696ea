# Debian packages the build and the tests need; sourced by the scripts.
ABACOR_PACKAGES=(cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  liblzma-dev nlohmann-json3-dev libmuparser-dev qt6-base-dev fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth x11-utils xdotool imagemagick python3 help2man)
# The fuzz targets (scripts/fuzz) need clang with its libFuzzer and sanitizer runtimes.
ABACOR_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/bench reads the benchmarks' JSON results with jq.
ABACOR_BENCH_PACKAGES=(jq)
# scripts/package: dpkg-shlibdeps (with file) finds the package's dependencies, lintian checks it.
ABACOR_PACKAGE_PACKAGES=(dpkg-dev file lintian)

# Installs whatever of the given packages is missing (as root, or through sudo).
abacor_install_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing packages: ${missing[*]}" >&2
  # apt-get's own report only when it fails. Another install may hold the package lock
  # (several builds on one machine): wait for it.
  local log
  log=$(mktemp)
  if ! { $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"; } \
    </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
# A virtual X screen, input and pictures for the end-to-end tests of the desktop app (also in
# ABACOR_PACKAGES, as the tests need them), the screenshots and the start-up benchmark.
ABACOR_X11_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick python3)
# The WebAssembly build (scripts/wasm): emscripten and node, headless Chromium and a web
# server (python3) for the browser test, the tools that fetch and unpack Debian's source
# packages, GoogleTest's sources, and what the native side of its comparisons needs.
ABACOR_WASM_PACKAGES=(emscripten nodejs chromium python3 dpkg-dev cmake ninja-build g++ pkg-config googletest
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev liblzma-dev nlohmann-json3-dev)
