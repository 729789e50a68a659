# Sourced by ./test and ./run: installs what a fresh Debian machine lacks
# and builds (./test both builds, ./run the native one). Leaves BUILD_NATIVE
# and BUILD_WINDOWS set.

ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD_NATIVE="$ROOT/build/native"
BUILD_WINDOWS="$ROOT/build/windows"
JOBS=$(nproc 2>/dev/null || echo 2)

# Debian packages: what building and running the kit needs, and what only
# the tests need besides (GoogleTest and benchmarks, the Windows build and
# Wine in Xvfb with the console font its OEM font is made of, tmux, the
# fuzzer's clang). ./run sets KIT_RUN_ONLY=1 and
# installs only the first list; ./test installs both.
RUN_PACKAGES="g++ cmake ninja-build gnucobol3"
TEST_PACKAGES="googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64 mingw-w64 wine wine64 xvfb xauth tmux clang
  libclang-rt-14-dev xdotool console-data zlib1g-dev"
if [ "${KIT_RUN_ONLY:-0}" = 1 ]; then
  PACKAGES=$RUN_PACKAGES
else
  PACKAGES="$RUN_PACKAGES $TEST_PACKAGES"
fi

# Prints the packages of the list given that are not installed.
missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s ' "$p"
  done
}

missing_packages() { missing_of $PACKAGES; }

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
  # The tests are built whenever GoogleTest is there; ./run on a machine
  # without it builds only the programs.
  tests=ON
  [ "${KIT_RUN_ONLY:-0}" = 1 ] && [ -n "$(missing_of libgtest-dev libgmock-dev)" ] && tests=OFF
  echo "== native build"
  cmake -S "$ROOT" -B "$BUILD_NATIVE" -G Ninja -DKIT_TESTS=$tests >/dev/null || exit 1
  cmake --build "$BUILD_NATIVE" -j "$JOBS" || exit 1
  if [ "${KIT_NATIVE_ONLY:-0}" != 1 ]; then
    echo "== windows build"
    cmake -S "$ROOT" -B "$BUILD_WINDOWS" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
      -DKIT_NATIVE_BUILD_DIR="$BUILD_NATIVE" >/dev/null || exit 1
    cmake --build "$BUILD_WINDOWS" -j "$JOBS" || exit 1
  fi
}
