#!/bin/sh
# Writes LONGPROG.cob (or the file named by $1): a program of more than
# 4,095 lines, so that line numbers pass what the run-time's line-number
# instruction holds. Eight groups of 55 paragraphs each add to a total,
# which the program checks against the sums worked out here.
out=${1:-$(dirname "$0")/../programs/LONGPROG.cob}
groups=8
paragraphs=55
{
  printf '%s\n' \
    "       IDENTIFICATION DIVISION." \
    "       PROGRAM-ID. LONGPROG." \
    "      * Written by make_long.sh: more than 4,095 lines. Each group" \
    "      * of paragraphs runs as one PERFORM THRU range and adds to" \
    "      * TOTAL; the program checks each sum." \
    "       DATA DIVISION." \
    "       WORKING-STORAGE SECTION." \
    "       01  TOTAL               PIC 9(9) VALUE 0." \
    "       01  WORK                PIC 9(5) VALUE 0." \
    "       01  STEPS               PIC 9(5) VALUE 0." \
    "       01  BIG-STEPS           PIC 9(5) VALUE 0." \
    "       01  SMALL-STEPS         PIC 9(5) VALUE 0." \
    "       01  SLOTS." \
    "           05  SLOT-N            PIC 9(5) OCCURS 50 TIMES." \
    "       PROCEDURE DIVISION." \
    "       MAIN."
  total=0
  g=1
  while [ $g -le $groups ]; do
    p=1
    while [ $p -le $paragraphs ]; do
      total=$((total + p * 3 + g))
      p=$((p + 1))
    done
    printf '           PERFORM G%d-P001 THRU G%d-END.\n' $g $g
    printf '           IF TOTAL = %d DISPLAY "LONG-%02d " TOTAL " OK"\n' $total $g
    printf '               ELSE DISPLAY "LONG-%02d " TOTAL " FAIL".\n' $g
    g=$((g + 1))
  done
  big=0
  g=1
  while [ $g -le $groups ]; do
    p=1
    while [ $p -le $paragraphs ]; do
      [ $((p * 3 + g)) -gt 100 ] && big=$((big + 1))
      p=$((p + 1))
    done
    g=$((g + 1))
  done
  printf '           DISPLAY "LONG-%02d " STEPS " " BIG-STEPS " " SMALL-STEPS.\n' $((groups + 1))
  printf '           IF BIG-STEPS = %d AND STEPS = %d\n' $big $((groups * paragraphs))
  printf '               DISPLAY "LONG-%02d OK" ELSE DISPLAY "LONG-%02d FAIL".\n' $((groups + 2)) $((groups + 2))
  printf '           PERFORM LAST-PARAGRAPH.\n'
  printf '           STOP RUN.\n'
  g=1
  while [ $g -le $groups ]; do
    p=1
    while [ $p -le $paragraphs ]; do
      printf '       G%d-P%03d.\n' $g $p
      printf '      * Paragraph %d of group %d.\n' $p $g
      printf '           ADD 1 TO STEPS.\n'
      printf '           COMPUTE WORK = %d * 3 + %d.\n' $p $g
      printf '           ADD WORK TO TOTAL.\n'
      printf '           MOVE WORK TO SLOT-N(%d).\n' $((p % 50 + 1))
      printf '           IF WORK > 100\n'
      printf '               ADD 1 TO BIG-STEPS\n'
      printf '           ELSE\n'
      printf '               ADD 1 TO SMALL-STEPS\n'
      printf '           END-IF.\n'
      p=$((p + 1))
    done
    printf '       G%d-END.\n' $g
    printf '           EXIT.\n'
    g=$((g + 1))
  done
  printf '%s\n' \
    "       LAST-PARAGRAPH." \
    "           DISPLAY \"LONG-$(printf '%02d' $((groups + 3))) \" SLOT-N(1) \" \" SLOT-N(50)."
} > "$out"
