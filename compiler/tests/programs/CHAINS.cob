       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHAINS.
      * Arithmetic statements one straight after another on the same
      * items, in every numeric form: each statement must see what the
      * one before stored, also through REDEFINES, tables, size errors,
      * PERFORMed paragraphs and items that are operand and receiver.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A           PIC S9(9)V99 VALUE 12345.67.
       01  B           PIC S9(9)V99 VALUE 0.
       01  C           PIC S9(13)V99 VALUE 0.
       01  LS-A        PIC S9(5)V9 SIGN LEADING SEPARATE VALUE 10.5.
       01  LS-B        PIC S9(5)V9 SIGN LEADING SEPARATE VALUE -2.
       01  LO-A        PIC S9(4) SIGN LEADING VALUE 25.
       01  LO-B        PIC S9(4) SIGN LEADING VALUE 0.
       01  TS-A        PIC S9(4)V99 SIGN TRAILING SEPARATE VALUE 1.25.
       01  P-A         PIC S9(7)V99 COMP-3 VALUE 100.50.
       01  P-B         PIC S9(5) COMP-3 VALUE -7.
       01  PU          PIC 9(5) COMP-3 VALUE 40.
       01  K-SMALL     PIC S9(4) COMP VALUE 12.
       01  K-LARGE     PIC S9(9) COMP VALUE 1000000.
       01  U           PIC 9(5)V99 VALUE 3.
       01  N           PIC S9(3) VALUE 5.
       01  S           PIC S9(3) VALUE 100.
       01  Q           PIC S9(3) VALUE 4.
       01  R           PIC S9(3) VALUE 0.
       01  X           PIC S9(5) VALUE 30.
       01  GRP.
           05  G-X     PIC S9(3)V9 VALUE 1.0.
       01  G-Y REDEFINES GRP PIC S9(4).
       01  TBL.
           05  T       PIC S9(3) OCCURS 3 VALUE 10.
       01  I           PIC 9 VALUE 2.
       01  M1          PIC S9(3) VALUE 1.
       01  M2          PIC S9(3) VALUE 2.
       01  M3          PIC S9(3) VALUE 3.
       01  FLAG        PIC X VALUE "N".
       01  SN          PIC S9 VALUE 1.
       01  Z           PIC S9(3) VALUE 0.
       01  GRP2.
           05  SX      PIC S9(3) VALUE 5.
       01  UX REDEFINES GRP2 PIC 9(2).
       01  SMALL       PIC 9(2) VALUE 90.
       01  W           PIC S9(3) VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
      * One pass of the arithmetic benchmark's loop, twice.
           ADD A TO B
           MULTIPLY 3 BY B GIVING C ROUNDED
           SUBTRACT 1.5 FROM B
           DIVIDE 7 INTO C ROUNDED
           ADD A TO B
           MULTIPLY 3 BY B GIVING C ROUNDED
           SUBTRACT 1.5 FROM B
           DIVIDE 7 INTO C ROUNDED.
           IF B = 24688.34 AND C = 10581.36
               DISPLAY "CHAINS-01 OK" ELSE DISPLAY "CHAINS-01 FAIL".
      * Leading separate and leading overpunched signs.
           ADD LS-A TO LS-B
           MULTIPLY 2 BY LS-B
           SUBTRACT 30 FROM LS-B
           ADD LO-A TO LO-B
           SUBTRACT 40 FROM LO-B
           MULTIPLY LO-B BY LO-B GIVING LO-A.
           IF LS-B = -13 AND LO-B = -15 AND LO-A = 225
               DISPLAY "CHAINS-02 OK" ELSE DISPLAY "CHAINS-02 FAIL".
      * Trailing separate (the engine's own form) beside the others.
           ADD TS-A TO LS-A
           ADD LS-A TO TS-A
           SUBTRACT TS-A FROM LS-A.
           IF LS-A = -1.2 AND TS-A = 12.95
               DISPLAY "CHAINS-03 OK" ELSE DISPLAY "CHAINS-03 FAIL".
      * Packed decimal, signed and unsigned.
           ADD P-B TO P-A
           MULTIPLY 2 BY P-A ROUNDED
           SUBTRACT P-A FROM P-B
           ADD 0.5 TO P-A ROUNDED
           SUBTRACT 50 FROM PU
           ADD 3 TO PU.
           IF P-A = 187.5 AND P-B = -194 AND PU = 13
               DISPLAY "CHAINS-04 OK" ELSE DISPLAY "CHAINS-04 FAIL".
      * Binary items, small and large.
           ADD K-SMALL TO K-LARGE
           MULTIPLY 3 BY K-SMALL
           SUBTRACT K-SMALL FROM K-LARGE
           DIVIDE 4 INTO K-LARGE.
           IF K-SMALL = 36 AND K-LARGE = 249994
               DISPLAY "CHAINS-05 OK" ELSE DISPLAY "CHAINS-05 FAIL".
      * An unsigned receiver drops the sign; the signed one keeps it.
           SUBTRACT 10 FROM N
           ADD N TO U
           SUBTRACT N FROM U
           ADD 3 TO N.
           IF N = -2 AND U = 7
               DISPLAY "CHAINS-06 OK" ELSE DISPLAY "CHAINS-06 FAIL".
      * The same bytes under two descriptions (REDEFINES).
           ADD 1 TO G-X
           ADD 1 TO G-Y
           ADD 1 TO G-X.
           IF G-X = 3.1 AND G-Y = 31
               DISPLAY "CHAINS-07 OK" ELSE DISPLAY "CHAINS-07 FAIL".
      * One item as operand and receiver.
           ADD M1 TO M1
           ADD M1 TO M2
           MULTIPLY M1 BY M1
           COMPUTE M3 = M3 * M3 - M3 / 3 + M1.
           IF M1 = 4 AND M2 = 4 AND M3 = 12
               DISPLAY "CHAINS-08 OK" ELSE DISPLAY "CHAINS-08 FAIL".
      * The divisor is also the quotient's receiver, with a remainder.
           DIVIDE Q INTO X GIVING Q REMAINDER R
           ADD Q TO R.
           IF Q = 7 AND R = 9
               DISPLAY "CHAINS-09 OK" ELSE DISPLAY "CHAINS-09 FAIL".
      * A size error keeps the receiver's value for the next statement.
           ADD 950 TO S ON SIZE ERROR MOVE "Y" TO FLAG END-ADD
           ADD 1 TO S
           ADD 1 TO S NOT ON SIZE ERROR ADD 10 TO S END-ADD
           ADD 1 TO S.
           IF S = 113 AND FLAG = "Y"
               DISPLAY "CHAINS-10 OK" ELSE DISPLAY "CHAINS-10 FAIL".
      * Table elements by a literal and by a variable subscript.
           ADD 5 TO T (2)
           ADD 1 TO T (I)
           ADD 1 TO T (2)
           SUBTRACT T (2) FROM T (1).
           IF T (1) = -7 AND T (2) = 17 AND T (3) = 10
               DISPLAY "CHAINS-11 OK" ELSE DISPLAY "CHAINS-11 FAIL".
      * A PERFORMed paragraph changes the item between two statements.
           MOVE 0 TO N.
           ADD 1 TO N
           PERFORM SET-N
           ADD 1 TO N.
           IF N = 51
               DISPLAY "CHAINS-12 OK" ELSE DISPLAY "CHAINS-12 FAIL".
      * Statements in the branches of an IF, and after it.
           MOVE 0 TO N.
           ADD 4 TO N
           IF N > 3
               ADD 10 TO N
               SUBTRACT 1 FROM N
           ELSE
               ADD 100 TO N
           END-IF
           ADD 1 TO N.
           IF N = 14
               DISPLAY "CHAINS-13 OK" ELSE DISPLAY "CHAINS-13 FAIL".
      * Several receivers, then each of them as an operand.
           MOVE 1 TO M1 M2 M3.
           ADD 1 TO M1 M2 M3
           ADD M1 TO M2
           ADD M2 TO M3
           MULTIPLY M3 BY M1 M2.
           IF M1 = 12 AND M2 = 24 AND M3 = 6
               DISPLAY "CHAINS-14 OK" ELSE DISPLAY "CHAINS-14 FAIL".
      * A store is read back by a subscript, by an overlapping item
      * and on the size-error path before the item is stored again.
           ADD 1 TO SN
           COMPUTE T (SN) = 5
           ADD 1 TO SN
           ADD T (2) TO Z
           ADD 10 TO SX
           ADD UX TO Z
           ADD 100 TO SX
           ADD 1 TO SX
           ADD 20 TO SMALL
               ON SIZE ERROR ADD SX TO W END-ADD
               NOT ON SIZE ERROR ADD 1 TO SX END-ADD
           END-ADD
           ADD 1 TO SX.
           IF SN = 3 AND Z = 6 AND SX = 117 AND W = 116 AND T (1) = -7
               DISPLAY "CHAINS-15 OK" ELSE DISPLAY "CHAINS-15 FAIL".
           STOP RUN.
       SET-N.
           MOVE 50 TO N.
