#!/bin/sh
# The arithmetic benchmark: arith.cob built by GnuCOBOL (cobc -x -O2), its
# hand-assembled object code (arith.asm) linked for cobolrt, and arith.cob
# compiled by cobolc for cobolrt, run one after the other on this machine.
# All must print the same values; the script prints the time per loop pass
# of each and the ratios to GnuCOBOL, and how long each compiler takes to
# compile a generated 10,000-line program.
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
for tool in cobasm coblink corun cobolc; do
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
"$tools/cobolc" "$here/arith.cob" -o "$work/compiled.obj"
"$tools/coblink" -o "$work/COMPILED.exe" "$work/compiled.obj" >/dev/null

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
compiled_seconds=
round=0
while [ "$round" -lt "$rounds" ]; do
  gnucobol_seconds=$(min "$gnucobol_seconds" "$(timed gnucobol "$work/arith_gnucobol")")
  cobolrt_seconds=$(min "$cobolrt_seconds" "$(timed cobolrt "$work/ARITH.exe")")
  compiled_seconds=$(min "$compiled_seconds" "$(timed compiled "$work/COMPILED.exe")")
  round=$((round + 1))
done

per_pass() { awk -v s="$1" -v n="$passes" 'BEGIN { printf "%.1f ns a pass (%.3f s)", s * 1e9 / n, s }'; }
echo "loop passes:  $passes (the fastest of $rounds runs each)"
echo "GnuCOBOL:     $(per_pass "$gnucobol_seconds")"
echo "cobolrt:      $(per_pass "$cobolrt_seconds")"
echo "cobolc build: $(per_pass "$compiled_seconds")"
echo "ratio cobolrt / GnuCOBOL: $(awk -v a="$cobolrt_seconds" -v b="$gnucobol_seconds" 'BEGIN { printf "%.3f", a / b }')"
echo "ratio cobolc build / GnuCOBOL: $(awk -v a="$compiled_seconds" -v b="$gnucobol_seconds" 'BEGIN { printf "%.3f", a / b }')"

gnucobol_line=$(tr -d '\r' <"$work/gnucobol.out")
cobolrt_line=$(tr -d '\r' <"$work/cobolrt.out")
echo "GnuCOBOL printed: $gnucobol_line"
echo "cobolrt printed:  $cobolrt_line"
if [ "$gnucobol_line" != "$cobolrt_line" ]; then
  echo "arith.sh: the two programs printed different results" >&2
  exit 1
fi

# The cobolc build DISPLAYs its signed items as stored (the sign
# overpunched on the last digit); as values they must equal GnuCOBOL's.
# Both are written as a sign and the digits without leading zeros.
values() {
  tr -d '\r' | awk '{
    for (i = 1; i <= NF; i++) {
      f = $i; sign = "+"
      if (substr(f, 1, 1) == "+" || substr(f, 1, 1) == "-") { sign = substr(f, 1, 1); f = substr(f, 2) }
      gsub(/\./, "", f)
      last = substr(f, length(f), 1)
      p = index("{ABCDEFGHI", last); n = index("}JKLMNOPQR", last)
      if (p) f = substr(f, 1, length(f) - 1) (p - 1)
      if (n) { f = substr(f, 1, length(f) - 1) (n - 1); sign = "-" }
      sub(/^0+/, "", f)
      printf "%s%s%s", (i > 1 ? " " : ""), sign, (f == "" ? "0" : f)
    }
    printf "\n"
  }'
}
compiled_line=$(tr -d '\r' <"$work/compiled.out")
echo "cobolc build printed: $compiled_line"
if [ "$(values <"$work/gnucobol.out")" != "$(values <"$work/compiled.out")" ]; then
  echo "arith.sh: the cobolc build printed other values" >&2
  exit 1
fi

# Compile time of a 10,000-line program (generated: 6,500 data items and
# 700 paragraphs of a comment, ADD, IF and MOVE, whose code fills most of
# the 64 KB root code segment), by cobolc and by cobc (which also runs a C
# compiler).
{
  printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BIG.\n       DATA DIVISION.\n'
  printf '       WORKING-STORAGE SECTION.\n       01  N PIC 9(5) VALUE 0.\n       01  T PIC X(10).\n'
  i=1
  while [ $i -le 6500 ]; do
    printf '       01  ITEM-%d PIC X(6) VALUE "I%d".\n' $i $i
    i=$((i + 1))
  done
  printf '       PROCEDURE DIVISION.\n'
  i=1
  while [ $i -le 699 ]; do
    printf '      * step %d\n       P%d.\n           ADD 1 TO N.\n           IF N > 99 MOVE 0 TO N.\n' $i $i
    printf '           MOVE ITEM-%d TO T.\n' $i
    i=$((i + 1))
  done
  printf '       LAST-PARA.\n           DISPLAY N.\n           STOP RUN.\n'
} >"$work/big.cob"
lines=$(wc -l <"$work/big.cob")
start=$(now); "$tools/cobolc" "$work/big.cob" -o "$work/big.obj"; end=$(now)
cobolc_compile=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
start=$(now); cobc -x -O2 -o "$work/big_gnucobol" "$work/big.cob"; end=$(now)
cobc_compile=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
echo "compiling $lines lines: cobolc $cobolc_compile s, cobc -x -O2 $cobc_compile s"
