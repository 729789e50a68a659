       IDENTIFICATION DIVISION.
       PROGRAM-ID. POWERS.
      * Powers whose exponent is a data item or an expression, as
      * interest and growth tables use them: integer and decimal bases,
      * negative exponents, exponents of every usage, 0 ** 0 and powers
      * too large for their receiver as size errors.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                   PIC 99 VALUE 10.
       01  SN                  PIC S99 VALUE -2.
       01  BN                  PIC S9(4) COMP VALUE 4.
       01  PN                  PIC S9(3) COMP-3 VALUE 3.
       01  K                   PIC 99.
       01  Z                   PIC S9 VALUE 0.
       01  RATE                PIC V9(4) VALUE .05.
       01  GROW                PIC 9V9 VALUE 1.5.
       01  PRINCIPAL           PIC 9(5)V99 VALUE 1000.
       01  AMOUNT              PIC S9(7)V99.
       01  R                   PIC S9(9)V9(6).
       01  I                   PIC S9(9).
       01  SMALL               PIC 9(3) VALUE 7.
       01  SUM-OF              PIC 9(5) VALUE 0.
       01  SHOW                PIC -(9)9.9(6).
       01  SHOW-A              PIC -(7)9.99.
       01  SHOW-I              PIC -(9)9.
       01  SHOW-S              PIC ZZ9.
       PROCEDURE DIVISION.
       MAIN.
           COMPUTE I = 2 ** N.
           MOVE I TO SHOW-I. DISPLAY "POW-01 " SHOW-I.
           MOVE 30 TO N.
           COMPUTE AMOUNT ROUNDED = PRINCIPAL * (1 + RATE) ** N.
           MOVE AMOUNT TO SHOW-A. DISPLAY "POW-02 " SHOW-A.
           COMPUTE R = 2 ** SN.
           MOVE R TO SHOW. DISPLAY "POW-03 " SHOW.
           MOVE 3 TO N.
           COMPUTE I = (-2) ** N.
           MOVE I TO SHOW-I. DISPLAY "POW-04 " SHOW-I.
           MOVE 5 TO Z.
           COMPUTE I = Z ** (N + 1).
           MOVE I TO SHOW-I. DISPLAY "POW-05 " SHOW-I.
           COMPUTE I = 3 ** BN + 2 ** PN.
           MOVE I TO SHOW-I. DISPLAY "POW-06 " SHOW-I.
           COMPUTE R = GROW ** BN.
           MOVE R TO SHOW. DISPLAY "POW-07 " SHOW.
           MOVE 12 TO N.
           COMPUTE R = (1 + RATE) ** (- N).
           MOVE R TO SHOW. DISPLAY "POW-08 " SHOW.
           MOVE 0 TO N.
           COMPUTE I = 7 ** N.
           MOVE I TO SHOW-I. DISPLAY "POW-09 " SHOW-I.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 5
               COMPUTE SUM-OF = SUM-OF + 2 ** K
           END-PERFORM.
           MOVE SUM-OF TO SHOW-I. DISPLAY "POW-10 " SHOW-I.
           MOVE 0 TO Z N.
           COMPUTE SMALL = Z ** N
               ON SIZE ERROR DISPLAY "POW-11 SIZE ERROR " SMALL
               NOT ON SIZE ERROR DISPLAY "POW-11 NO SIZE ERROR"
           END-COMPUTE.
           MOVE 40 TO N.
           COMPUTE I = 10 ** N
               ON SIZE ERROR DISPLAY "POW-12 SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "POW-12 NO SIZE ERROR"
           END-COMPUTE.
           MOVE 4 TO N. MOVE 7 TO SMALL.
           COMPUTE SMALL = 10 ** N
               ON SIZE ERROR MOVE SMALL TO SHOW-S
                   DISPLAY "POW-13 SIZE ERROR " SHOW-S
               NOT ON SIZE ERROR DISPLAY "POW-13 NO SIZE ERROR"
           END-COMPUTE.
           MOVE 3 TO N.
           COMPUTE SMALL = 10 ** N - 1
               ON SIZE ERROR DISPLAY "POW-14 SIZE ERROR"
               NOT ON SIZE ERROR MOVE SMALL TO SHOW-S
                   DISPLAY "POW-14 " SHOW-S
           END-COMPUTE.
           MOVE -1 TO SN.
           COMPUTE R = Z ** SN
               ON SIZE ERROR DISPLAY "POW-15 SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "POW-15 NO SIZE ERROR"
           END-COMPUTE.
           MOVE 62 TO N.
           COMPUTE R = 2 ** N
               ON SIZE ERROR DISPLAY "POW-16 SIZE ERROR"
               NOT ON SIZE ERROR DISPLAY "POW-16 NO SIZE ERROR"
           END-COMPUTE.
           COMPUTE I = 2 ** (N - 40) + N ** 2.
           MOVE I TO SHOW-I. DISPLAY "POW-17 " SHOW-I.
           STOP RUN.
