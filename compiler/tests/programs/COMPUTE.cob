       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMPUTE.
      * Arithmetic as a billing program uses it: precedence, powers,
      * unary minus, ROUNDED and truncation of negative and scaled
      * results, SIZE ERROR on every statement, several receivers,
      * COMP and COMP-3 receivers and the signs of REMAINDER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A                   PIC S9(5)V99 VALUE 12.5.
       01  B                   PIC S9(5)V99 VALUE -4.
       01  C                   PIC S9(5)V99.
       01  N                   PIC S9(7).
       01  N2                  PIC S9(7).
       01  SMALL               PIC 99.
       01  SMALL2              PIC 99.
       01  PRICE               PIC 9(5)V99 VALUE 19.99.
       01  QTY                 PIC 9(3) VALUE 3.
       01  RATE                PIC V9(4) VALUE .0825.
       01  TAX                 PIC 9(5)V99.
       01  TOTAL               PIC 9(7)V99.
       01  BIN4                PIC S9(4) COMP.
       01  BIN9                PIC S9(9) COMP.
       01  PACK                PIC S9(7)V99 COMP-3.
       01  PACK-INT            PIC S9(5) COMP-3.
       01  QUOT                PIC S9(3).
       01  REM                 PIC S9(3).
       01  REM-V               PIC S9V99.
       01  HUNDREDS            PIC S9(3)PP.
       01  SHOW                PIC -(7)9.99.
       01  SHOW2               PIC -(7)9.99.
       01  SHOW-I              PIC -(9)9.
       PROCEDURE DIVISION.
       MAIN.
           COMPUTE N = 2 + 3 * 4 - 6 / 2.
           COMPUTE N2 = (2 + 3) * (4 - 6) / 2.
           MOVE N TO SHOW-I. DISPLAY "CMP-01 " SHOW-I.
           MOVE N2 TO SHOW-I. DISPLAY "CMP-02 " SHOW-I.
           COMPUTE N = 2 ** 10 - 3 ** 2 * 2.
           MOVE N TO SHOW-I. DISPLAY "CMP-03 " SHOW-I.
           COMPUTE N = (-2) ** 3 + 5 ** 0.
           MOVE N TO SHOW-I. DISPLAY "CMP-04 " SHOW-I.
           COMPUTE C = - A + B.
           MOVE C TO SHOW. DISPLAY "CMP-05 " SHOW.
           COMPUTE C = - (A - B) * 2.
           MOVE C TO SHOW. DISPLAY "CMP-06 " SHOW.
           COMPUTE C = A * - B / 3.
           MOVE C TO SHOW. DISPLAY "CMP-07 " SHOW.
           COMPUTE C ROUNDED = A * - B / 3.
           MOVE C TO SHOW. DISPLAY "CMP-08 " SHOW.
           COMPUTE N = -7.5.
           COMPUTE N2 ROUNDED = -7.5.
           MOVE N TO SHOW-I. MOVE N2 TO SHOW.
           DISPLAY "CMP-09 " SHOW-I SHOW.
           COMPUTE N ROUNDED = -7.49.
           MOVE N TO SHOW-I. DISPLAY "CMP-10 " SHOW-I.
           COMPUTE TAX ROUNDED = PRICE * QTY * RATE.
           COMPUTE TOTAL = PRICE * QTY + TAX.
           MOVE TAX TO SHOW. MOVE TOTAL TO SHOW2.
           DISPLAY "CMP-11 " SHOW SHOW2.
           COMPUTE TAX = PRICE * QTY * RATE.
           MOVE TAX TO SHOW. DISPLAY "CMP-12 " SHOW.
           COMPUTE BIN4 = -1234 * 2.
           COMPUTE BIN9 = BIN4 * 1000 - 7.
           MOVE BIN4 TO SHOW-I. DISPLAY "CMP-13 " SHOW-I.
           MOVE BIN9 TO SHOW-I. DISPLAY "CMP-14 " SHOW-I.
           COMPUTE PACK ROUNDED = BIN9 / 7.
           MOVE PACK TO SHOW. DISPLAY "CMP-15 " SHOW.
           COMPUTE PACK-INT = PACK / 100.
           MOVE PACK-INT TO SHOW-I. DISPLAY "CMP-16 " SHOW-I.
           COMPUTE HUNDREDS = 12345.
           MOVE HUNDREDS TO SHOW-I. DISPLAY "CMP-17 " SHOW-I.
           COMPUTE HUNDREDS ROUNDED = -12355.
           MOVE HUNDREDS TO SHOW-I. DISPLAY "CMP-18 " SHOW-I.
           MOVE 95 TO SMALL.
           ADD 10 TO SMALL ON SIZE ERROR DISPLAY "CMP-19 SIZE " SMALL
               NOT ON SIZE ERROR DISPLAY "CMP-19 FAIL"
           END-ADD.
           ADD 4 TO SMALL ON SIZE ERROR DISPLAY "CMP-20 FAIL"
               NOT ON SIZE ERROR DISPLAY "CMP-20 NO SIZE " SMALL
           END-ADD.
           SUBTRACT 100 FROM SMALL
               ON SIZE ERROR DISPLAY "CMP-21 SIZE " SMALL
               NOT ON SIZE ERROR DISPLAY "CMP-21 NO SIZE " SMALL
           END-SUBTRACT.
           MULTIPLY 2 BY SMALL
               ON SIZE ERROR DISPLAY "CMP-22 SIZE " SMALL
               NOT ON SIZE ERROR DISPLAY "CMP-22 NO SIZE " SMALL
           END-MULTIPLY.
           DIVIDE SMALL BY 0 GIVING SMALL2
               ON SIZE ERROR DISPLAY "CMP-23 SIZE"
               NOT ON SIZE ERROR DISPLAY "CMP-23 FAIL"
           END-DIVIDE.
           COMPUTE SMALL = SMALL * SMALL
               ON SIZE ERROR DISPLAY "CMP-24 SIZE " SMALL
               NOT ON SIZE ERROR DISPLAY "CMP-24 NO SIZE " SMALL
           END-COMPUTE.
           COMPUTE SMALL ROUNDED = 99.4
               ON SIZE ERROR DISPLAY "CMP-25 FAIL"
               NOT ON SIZE ERROR DISPLAY "CMP-25 NO SIZE " SMALL
           END-COMPUTE.
           COMPUTE SMALL ROUNDED = 99.5
               ON SIZE ERROR DISPLAY "CMP-26 SIZE " SMALL
           END-COMPUTE.
           MOVE 50 TO SMALL. MOVE 60 TO SMALL2.
           ADD 45 TO SMALL SMALL2 ON SIZE ERROR
               DISPLAY "CMP-27 SIZE " SMALL " " SMALL2
           END-ADD.
           DIVIDE -7 BY 2 GIVING QUOT REMAINDER REM.
           MOVE QUOT TO SHOW-I. MOVE REM TO SHOW.
           DISPLAY "CMP-28 " SHOW-I SHOW.
           DIVIDE 7 BY -2 GIVING QUOT REMAINDER REM.
           MOVE QUOT TO SHOW-I. MOVE REM TO SHOW.
           DISPLAY "CMP-29 " SHOW-I SHOW.
           DIVIDE -7 BY -2 GIVING QUOT ROUNDED REMAINDER REM.
           MOVE QUOT TO SHOW-I. MOVE REM TO SHOW.
           DISPLAY "CMP-30 " SHOW-I SHOW.
           DIVIDE 10 BY 3 GIVING QUOT REMAINDER REM-V.
           MOVE QUOT TO SHOW-I. MOVE REM-V TO SHOW.
           DISPLAY "CMP-31 " SHOW-I SHOW.
           DIVIDE 3 INTO 100 GIVING QUOT REMAINDER REM
               ON SIZE ERROR DISPLAY "CMP-32 FAIL"
               NOT ON SIZE ERROR MOVE QUOT TO SHOW-I
                   MOVE REM TO SHOW DISPLAY "CMP-32 " SHOW-I SHOW
           END-DIVIDE.
           MOVE 10 TO N. MOVE 20 TO N2.
           ADD 5 TO N N2.
           SUBTRACT 1 2 FROM N N2.
           MULTIPLY 3 BY N N2.
           DIVIDE 2 INTO N N2 ROUNDED.
           MOVE N TO SHOW-I. MOVE N2 TO SHOW.
           DISPLAY "CMP-33 " SHOW-I SHOW.
           COMPUTE N N2 ROUNDED = 10 / 4.
           MOVE N TO SHOW-I. MOVE N2 TO SHOW.
           DISPLAY "CMP-34 " SHOW-I SHOW.
           SUBTRACT 50 FROM 20 GIVING N.
           MOVE N TO SHOW-I. DISPLAY "CMP-35 " SHOW-I.
           ADD A B C GIVING N ROUNDED.
           MOVE N TO SHOW-I. DISPLAY "CMP-36 " SHOW-I.
           MULTIPLY A BY B GIVING C N.
           MOVE C TO SHOW. MOVE N TO SHOW-I.
           DISPLAY "CMP-37 " SHOW SHOW-I.
           COMPUTE C = ((A + 1) * (B - 1) - (A / 5)) / 2.
           MOVE C TO SHOW. DISPLAY "CMP-38 " SHOW.
           COMPUTE C = A - B - 1.
           MOVE C TO SHOW. DISPLAY "CMP-39 " SHOW.
           COMPUTE C = 100 / 8 / 2.
           MOVE C TO SHOW. DISPLAY "CMP-40 " SHOW.
           MOVE 12 TO SMALL.
           COMPUTE SMALL = SMALL * 9
               ON SIZE ERROR DISPLAY "CMP-41 SIZE " SMALL
               NOT ON SIZE ERROR DISPLAY "CMP-41 NO SIZE " SMALL
           END-COMPUTE.
           ADD 1 TO 2 GIVING SMALL.
           SUBTRACT 1 FROM 2 GIVING SMALL2.
           DISPLAY "CMP-42 " SMALL " " SMALL2.
      * Powers in a row go from left to right, as other operators of
      * one level do: (2 ** 3) ** 2 (GnuCOBOL takes 2 ** (3 ** 2)).
           COMPUTE C = 2 ** 3 ** 2.
           MOVE C TO SHOW. DISPLAY "CMP-43 " SHOW.
           STOP RUN.
