#!/bin/sh
# The arithmetic benchmark: arith.cob built by GnuCOBOL (cobc -x -O2) and
# its hand-assembled object code (arith.asm) linked for cobolrt, run one
# after the other on this machine. Both must print the same line; the
# script prints the time per loop pass of each and their ratio.
# ARITH_ROUNDS (default 3) is how many times each runs, in turns.
#
#   toolchain/bench/arith.sh        (after the native build)
#
# KIT_TOOLS_DIR names the folder with cobasm, coblink and corun (default:
# the native build's toolchain folder).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tools=${KIT_TOOLS_DIR:-$root/build/native/toolchain}
for tool in cobasm coblink corun; do
  [ -x "$tools/$tool" ] || { echo "arith.sh: $tools/$tool is missing; build the native build first" >&2; exit 1; }
done
command -v cobc >/dev/null || { echo "arith.sh: cobc (GnuCOBOL) is not installed" >&2; exit 1; }

# The loop count is the one in the COBOL source.
passes=$(sed -n 's/.*UNTIL I > \([0-9]*\).*/\1/p' "$here/arith.cob")
[ -n "$passes" ] || { echo "arith.sh: no loop count in arith.cob" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cobc -x -O2 -o "$work/arith_gnucobol" "$here/arith.cob"
"$tools/cobasm" "$here/arith.asm" -o "$work/arith.obj"
"$tools/coblink" -o "$work/ARITH.exe" "$work/arith.obj" >/dev/null

now() { date +%s.%N; }
# Runs a program with its output in $work/$1.out; prints the seconds it took.
timed() {
  name=$1
  shift
  start=$(now)
  "$@" >"$work/$name.out" </dev/null || true
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }'
}
# Rounds of one run each, alternating, so that both meet the same load;
# the fastest run of each counts (ARITH_ROUNDS, default 3).
rounds=${ARITH_ROUNDS:-3}
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }
gnucobol_seconds=
cobolrt_seconds=
round=0
while [ "$round" -lt "$rounds" ]; do
  gnucobol_seconds=$(min "$gnucobol_seconds" "$(timed gnucobol "$work/arith_gnucobol")")
  cobolrt_seconds=$(min "$cobolrt_seconds" "$(timed cobolrt "$work/ARITH.exe")")
  round=$((round + 1))
done

per_pass() { awk -v s="$1" -v n="$passes" 'BEGIN { printf "%.1f ns a pass (%.3f s)", s * 1e9 / n, s }'; }
echo "loop passes:  $passes (the fastest of $rounds runs each)"
echo "GnuCOBOL:     $(per_pass "$gnucobol_seconds")"
echo "cobolrt:      $(per_pass "$cobolrt_seconds")"
echo "ratio cobolrt / GnuCOBOL: $(awk -v a="$cobolrt_seconds" -v b="$gnucobol_seconds" 'BEGIN { printf "%.3f", a / b }')"

gnucobol_line=$(tr -d '\r' <"$work/gnucobol.out")
cobolrt_line=$(tr -d '\r' <"$work/cobolrt.out")
echo "GnuCOBOL printed: $gnucobol_line"
echo "cobolrt printed:  $cobolrt_line"
if [ "$gnucobol_line" != "$cobolrt_line" ]; then
  echo "arith.sh: the two programs printed different results" >&2
  exit 1
fi
