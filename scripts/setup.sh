# Sourced by ./test and ./run: installs what a fresh Debian machine lacks
# and builds both builds. Leaves BUILD_NATIVE and BUILD_WINDOWS set.

ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD_NATIVE="$ROOT/build/native"
BUILD_WINDOWS="$ROOT/build/windows"
JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages the builds and the tests need.
PACKAGES="g++ cmake ninja-build googletest libgtest-dev libgmock-dev
  libbenchmark-dev g++-mingw-w64-x86-64 mingw-w64 wine wine64 xvfb xauth
  tmux gnucobol3 clang libclang-rt-14-dev xdotool"

missing_packages() {
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s ' "$p"
  done
}

install_missing() {
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "== installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null &&
      apt-get install -y -q --no-install-recommends $missing >/dev/null ||
      { echo "apt-get failed" >&2; exit 1; }
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    exit 1
  fi
}

configure_and_build() {
  echo "== native build"
  cmake -S "$ROOT" -B "$BUILD_NATIVE" -G Ninja >/dev/null || exit 1
  cmake --build "$BUILD_NATIVE" -j "$JOBS" || exit 1
  if [ "${KIT_NATIVE_ONLY:-0}" != 1 ]; then
    echo "== windows build"
    cmake -S "$ROOT" -B "$BUILD_WINDOWS" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
      -DKIT_NATIVE_BUILD_DIR="$BUILD_NATIVE" >/dev/null || exit 1
    cmake --build "$BUILD_WINDOWS" -j "$JOBS" || exit 1
  fi
}
