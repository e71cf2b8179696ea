# The WebAssembly build's libraries, sourced by scripts/wasm: liblzma from Debian's xz-utils
# source, GoogleTest from Debian's googletest sources and (for --bench) Google Benchmark from
# Debian's benchmark source, each built with emcc and installed into one prefix folder of the
# cache; nlohmann-json's headers are exposed there too, so the cross build never searches the host's
# /usr/include (its C headers would take the place of emscripten's).

# Writes a deb-src list of ours beside the machine's own lists, made from its Debian
# sources: every entry that serves the release's suites, with its type changed to deb-src
# (the host names stay where the machine's configuration has them).
abacor_wasm_deb_src() {
  local list=/etc/apt/sources.list.d/abacor-deb-src.sources
  [ -f "$list" ] && return 0
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  local entries
  entries=$(abacor_wasm_deb_src_entries "$codename")
  if [ -z "$entries" ]; then
    echo "scripts/wasm: no Debian source for $codename in the apt configuration" >&2
    return 1
  fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo >&2 "Adding $list (source packages of the configured Debian sources)"
  printf '%s\n' "$entries" | $sudo tee "$list" >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# The deb-src stanzas for the deb822 files and one-line lists whose suites are the release's.
abacor_wasm_deb_src_entries() {
  local codename=$1 file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v release="$codename" '
      function flush() {
        if (isDeb && wanted && uris != "")
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s\n", uris, suites, components,
                 (signed != "" ? "Signed-By: " signed "\n" : "")
        isDeb = 0; wanted = 0; uris = ""; suites = ""; components = ""; signed = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { for (i = 2; i <= NF; ++i) if ($i == "deb") isDeb = 1 }
      /^URIs:/ { uris = substr($0, index($0, ":") + 2) }
      /^Suites:/ {
        suites = substr($0, index($0, ":") + 2)
        for (i = 2; i <= NF; ++i) if ($i == release || $i ~ ("^" release "-")) wanted = 1
      }
      /^Components:/ { components = substr($0, index($0, ":") + 2) }
      /^Signed-By:/ { signed = substr($0, index($0, ":") + 2) }
      END { flush() }
    ' "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v release="$codename" '
      $1 == "deb" {
        n = 2
        if ($2 ~ /^\[/) while ($n !~ /\]$/) ++n
        suite = $(n + 2)
        if (suite == release || index(suite, release "-") == 1) { $1 = "deb-src"; print }
      }
    ' "$file"
  done
}

# Fetches Debian's source of a package into DIR/PACKAGE-*, once.
abacor_wasm_source() {
  local package=$1 dir=$2
  if ! compgen -G "$dir/$package-*/CMakeLists.txt" >/dev/null; then
    abacor_wasm_deb_src >&2
    mkdir -p "$dir"
    (cd "$dir" && apt-get -o APT::Sandbox::User=root source -qq "$package" </dev/null) >&2
  fi
  local found
  found=$(compgen -G "$dir/$package-*/CMakeLists.txt" | head -n 1)
  dirname "$found"
}

# Builds and installs one CMake project with emcc into the prefix, once (a stamp file says
# it is there). ABACOR_WASM_TARGET, when set, names the one target to build, and
# ABACOR_WASM_COMPONENTS the install components that hold it (a project's tools stay unbuilt).
abacor_wasm_install() {
  local name=$1 source=$2 cache=$3 prefix=$4
  shift 4
  local target=${ABACOR_WASM_TARGET:-} components=${ABACOR_WASM_COMPONENTS:-}
  local stamp="$prefix/.installed-$name"
  [ -f "$stamp" ] && return 0
  echo >&2 "Building $name for WebAssembly"
  local log="$cache/build/$name.log"
  mkdir -p "$cache/build"
  local dir="$cache/build/$name"
  if ! { emcmake cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_CXX_FLAGS=-fwasm-exceptions "$@" &&
         cmake --build "$dir" -j "$(nproc)" ${target:+--target "$target"} &&
         abacor_wasm_install_components "$dir" $components; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "scripts/wasm: building $name failed (log: $log)" >&2
    return 1
  fi
  touch "$stamp"
}

# Installs the given components of a built project, or all of it when none is given.
abacor_wasm_install_components() {
  local dir=$1
  shift
  if [ $# -eq 0 ]; then
    cmake --install "$dir"
    return
  fi
  local component
  for component in "$@"; do
    cmake --install "$dir" --component "$component"
  done
}

# Fills CACHE/prefix, the prefix folder with liblzma, GoogleTest and nlohmann-json's headers
# and package files, and Google Benchmark too when the second argument is "bench".
abacor_wasm_prefix() {
  local cache=$1 with=${2:-}
  local prefix="$cache/prefix"
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  local xz
  xz=$(abacor_wasm_source xz-utils "$cache/src")
  ABACOR_WASM_TARGET=liblzma ABACOR_WASM_COMPONENTS="liblzma_Runtime liblzma_Development" \
    abacor_wasm_install liblzma "$xz" "$cache" "$prefix" -DCMAKE_C_BYTE_ORDER=LITTLE_ENDIAN \
    -DCREATE_XZ_SYMLINKS=OFF -DCREATE_LZMA_SYMLINKS=OFF -DBUILD_TESTING=OFF
  abacor_wasm_install googletest /usr/src/googletest "$cache" "$prefix" -Dgtest_disable_pthreads=ON
  if [ "$with" = bench ]; then
    local benchmark
    benchmark=$(abacor_wasm_source benchmark "$cache/src")
    abacor_wasm_install benchmark "$benchmark" "$cache" "$prefix" -DBENCHMARK_ENABLE_TESTING=OFF \
      -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DGIT_VERSION=0.0.0
  fi
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  rm -rf "$prefix/share/cmake/nlohmann_json"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/nlohmann_json"
}
