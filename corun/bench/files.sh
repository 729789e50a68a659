#!/bin/sh
# Files benchmark (not a test): the same work done by corun's file handlers
# and by a GnuCOBOL program, timed in one run:
#   seq write   100,000 records of 40 bytes written to a record sequential file
#   seq read    the 100,000 read back to the end
#   idx write   100,000 records written to an indexed file (4-byte keys)
#   idx read    100,000 random reads by key (the keys in scrambled order)
# Usage: corun/bench/files.sh [BUILD_DIR]   (default build/native)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/native}" && pwd)
tools="$build/toolchain"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# ---- our programs (assembler source) ----------------------------------------------
# The frame: base slot 1 = items (the integer table too: cell k at items +
# 2k, the name at items + 16, FILE STATUS at items + 48), base slot 2 = the
# record; one file block as the handlers' README lays it out.
frame() {  # $1 organisation, $2 access, $3 file name, $4 body
  cat <<EOF
.data
pcb:   .addr area0, items, rec, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch
       .addr save, items, labels, 0
area0: .space 64
items: .space 16
       .byte "$3"
       .space 16
       .byte "  "
       .space 14
scratch: .space 32
save:  .space 64
labels: .word 0
       .space 16
       .space 18
fb:    .byte 0, $1, 0, $2
       .addr 0
       .word 0x1010
       .addr 0
       .space 10
       .byte 0, 0
       .addr 0
       .space 2
       .word 0x1030
       .space 4
       .addr rec
       .space 2
       .addr 0
       .addr 40, 0
       .byte 4
       .space 5
       .space 292
rec:   .space 40, 32
.code
       .program pcb, params
$4
params: .byte 0, 0
id:    .byte "BENCH ", 0, 0
       .addr 0
EOF
}
# 10 x 10,000 times PARAGRAPH (cells 1 and 2).
loops() {  # $1 open word, $2 inner statements
  cat <<EOF
       .word $1
       .addr fb
       set_store #10, 0x1002
       perform outer, outere, 1
       .word 0x0A00
       .addr fb
       stop
outer: paragraph outere
       set_add #1, 0x2000
       set_store #10000, 0x1004
       perform inner, innere, 2
outere: end_range
inner: paragraph innere
       set_add #7919, 0x2002
$2
innere: end_range
EOF
}
frame 0 0 'SEQ.DAT         ' "$(loops 0x0823 '       .word 0x1800
       .addr fb
       .word 0')" > seqw.asm
frame 0 0 'SEQ.DAT         ' '       .word 0x0813
       .addr fb
loop:  .word 0x2080
       .addr fb
       .addr done
       goto loop
done:  .word 0x0A00
       .addr fb
       stop' > seqr.asm
frame 16 1 'IDX.DAT         ' "$(loops 0x0823 '       .word 0x1800
       .addr fb
       .word 0')" > idxw.asm
frame 16 1 'IDX.DAT         ' "$(loops 0x0813 '       .word 0x2000
       .addr fb')" > idxr.asm
for p in seqw seqr idxw idxr; do "$tools/cobasm" $p.asm -o $p.obj; done

# ---- the GnuCOBOL programs ------------------------------------------------------------
gnu() {  # $1 program name, $2 SELECT clauses, $3 procedure
  cat > $1.cob <<EOF
       IDENTIFICATION DIVISION.
       PROGRAM-ID. $1.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
$2
       DATA DIVISION.
       FILE SECTION.
       FD  F.
       01  R.
           05  R-KEY.
               10  R-HI   BINARY-SHORT UNSIGNED.
               10  R-LO   BINARY-SHORT UNSIGNED.
           05  R-DATA     PIC X(36).
       WORKING-STORAGE SECTION.
       01  I              PIC 9(5) COMP.
       01  J              PIC 9(5) COMP.
       01  LO             PIC 9(9) COMP.
       01  FS             PIC XX.
       PROCEDURE DIVISION.
$3
           STOP RUN.
EOF
  cobc -x -O2 $1.cob
}
seq_select='           SELECT F ASSIGN TO "gseq.dat" ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS FS.'
idx_select='           SELECT F ASSIGN TO "gidx.dat" ORGANIZATION IS INDEXED
               ACCESS MODE IS RANDOM RECORD KEY IS R-KEY
               FILE STATUS IS FS.'
gloops() {  # $1 open, $2 statement
  cat <<EOF
           $1
           MOVE SPACES TO R  MOVE 0 TO LO
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 10
             MOVE I TO R-HI
             PERFORM VARYING J FROM 1 BY 1 UNTIL J > 10000
               ADD 7919 TO LO
               IF LO > 65535 SUBTRACT 65536 FROM LO END-IF
               MOVE LO TO R-LO
               $2
             END-PERFORM
           END-PERFORM
           CLOSE F
EOF
}
gnu gseqw "$seq_select" "$(gloops 'OPEN OUTPUT F' 'WRITE R')"
gnu gseqr "$seq_select" '           OPEN INPUT F
           PERFORM UNTIL FS NOT = "00"
             READ F AT END CONTINUE END-READ
           END-PERFORM
           CLOSE F'
gnu gidxw "$idx_select" "$(gloops 'OPEN OUTPUT F' 'WRITE R INVALID KEY CONTINUE END-WRITE')"
gnu gidxr "$idx_select" "$(gloops 'OPEN INPUT F' 'READ F INVALID KEY CONTINUE END-READ')"

# ---- the runs ---------------------------------------------------------------------------
seconds() { date +%s.%N; }
run() {  # $1 label, then the command
  label=$1; shift
  t0=$(seconds); "$@" > /dev/null; t1=$(seconds)
  printf '%-10s' "$label"; echo "$t0 $t1" | awk '{printf "%8.3f s", $2 - $1}'
}
echo "work             corun   GnuCOBOL"
for p in seqw seqr idxw idxr; do
  case $p in seqw) l="seq write";; seqr) l="seq read";; idxw) l="idx write";; idxr) l="idx read";; esac
  printf '%s' "$(run "$l" "$tools/corun" $p.obj)"
  t0=$(seconds); ./g$p > /dev/null; t1=$(seconds)
  echo "$t0 $t1" | awk '{printf "   %8.3f s\n", $2 - $1}'
done
echo "files: SEQ.DAT $(wc -c < SEQ.DAT) bytes, IDX.DAT $(wc -c < IDX.DAT) bytes;" \
     "GnuCOBOL gseq.dat $(wc -c < gseq.dat) bytes, gidx.dat $(du -b gidx.dat | cut -f1) bytes"
