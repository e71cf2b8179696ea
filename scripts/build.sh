# Configuring, building and testing for the scripts, each step named on one line (on standard
# error, so that a calculator's output stays clean) and the build's [n/N] counter updating in
# place; nothing is printed when nothing needs building. Compiler messages and failures pass
# through; a failed configure shows its log. Sourced by the scripts after deps.sh.

# Configures BUILD_DIR with Ninja and the given cache options. Said only for a new folder: an
# existing one is configured again quietly, so that its options are the script's.
abacor_configure() {
  local build=$1
  shift
  mkdir -p "$build"
  [ -f "$build/build.ninja" ] || echo "Configuring ${build#"$root"/}/" >&2
  if ! cmake -S "$root" -B "$build" -G Ninja "$@" >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    return 1
  fi
}

# Builds in BUILD_DIR (further arguments go to cmake --build: targets, -j).
abacor_build() {
  local build=$1
  shift
  local name=${build#"$root"/}/
  local status
  set +e
  NINJA_STATUS='[%f/%t] ' cmake --build "$build" "$@" 2>&1 | abacor_show_progress "Building $name"
  status=${PIPESTATUS[0]}
  set -e
  return "$status"
}

# Reads ninja's output: "[n/N] …" lines become one updating line (on a terminal; elsewhere the
# first and the last are printed), CMake's re-run chatter is dropped, anything else passes
# through.
abacor_show_progress() {
  local title=$1 line counter="" shown=0 tty=0
  [ -t 2 ] && tty=1
  while IFS= read -r line; do
    if [[ $line =~ ^\[0/[0-9]+\]\  ]]; then
      # The check of the globbed source folders comes before every build, even an empty one.
      :
    elif [[ $line =~ ^\[([0-9]+/[0-9]+)\]\  ]]; then
      counter=${BASH_REMATCH[1]}
      if [ $tty -eq 1 ]; then
        printf '\r\033[K%s [%s]' "$title" "$counter" >&2
      elif [ $shown -eq 0 ]; then
        printf '%s [%s]\n' "$title" "$counter" >&2
      fi
      shown=1
    elif [[ $line == "ninja: no work to do." || $line == "-- "* || $line == "Re-running CMake..." ]]; then
      :
    else
      [ $tty -eq 1 ] && [ $shown -eq 1 ] && printf '\r\033[K' >&2
      printf '%s\n' "$line" >&2
      [ $tty -eq 1 ] && [ -n "$counter" ] && printf '%s [%s]' "$title" "$counter" >&2
    fi
  done
  if [ $shown -eq 1 ]; then
    if [ $tty -eq 1 ]; then
      printf '\r\033[K%s [%s]\n' "$title" "$counter" >&2
    else
      printf '%s [%s]\n' "$title" "$counter" >&2
    fi
  fi
}
