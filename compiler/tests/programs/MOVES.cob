       IDENTIFICATION DIVISION.
       PROGRAM-ID. MOVES.
      * Alphanumeric, group, justified, figurative and numeric moves.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A4          PIC X(4).
       01  J4          PIC X(4) JUSTIFIED RIGHT.
       01  J2          PIC X(2) JUST.
       01  L10         PIC X(10) VALUE "ABCDEFGHIJ".
       01  GRP.
           05  G1      PIC X(3).
           05  G2      PIC 9(3).
       01  N3          PIC 9(3).
       01  N2          PIC 99.
       01  S5          PIC S9(3)V99.
       01  U5          PIC 9(3)V99.
       01  SEP         PIC S9(3) SIGN LEADING SEPARATE.
       01  TSEP        PIC S9(3) SIGN TRAILING SEPARATE.
       01  LOV         PIC S9(3) SIGN LEADING.
       01  P7          PIC S9(5)V99 COMP-3.
       01  B4          PIC S9(4) COMP.
       01  NUMTXT      PIC X(5).
       PROCEDURE DIVISION.
       MAIN.
           MOVE "AB" TO A4.
           IF A4 = "AB  " DISPLAY "MOVE-01 OK"
               ELSE DISPLAY "MOVE-01 FAIL".
           MOVE "AB" TO J4.
           IF J4 = "  AB" DISPLAY "MOVE-02 OK"
               ELSE DISPLAY "MOVE-02 FAIL".
           MOVE "ABCD" TO J2.
           IF J2 = "CD" DISPLAY "MOVE-03 OK"
               ELSE DISPLAY "MOVE-03 FAIL".
           MOVE L10 TO A4.
           IF A4 = "ABCD" DISPLAY "MOVE-04 OK"
               ELSE DISPLAY "MOVE-04 FAIL".
           MOVE SPACES TO L10.
           IF L10 = SPACES DISPLAY "MOVE-05 OK"
               ELSE DISPLAY "MOVE-05 FAIL".
           MOVE ALL "XY" TO L10.
           IF L10 = "XYXYXYXYXY" DISPLAY "MOVE-06 OK"
               ELSE DISPLAY "MOVE-06 FAIL".
           MOVE "ABC123" TO GRP.
           IF G1 = "ABC" AND G2 = 123 DISPLAY "MOVE-07 OK"
               ELSE DISPLAY "MOVE-07 FAIL".
           MOVE 1234 TO N3.
           IF N3 = 234 DISPLAY "MOVE-08 OK" ELSE DISPLAY "MOVE-08 FAIL".
           MOVE 12.345 TO S5.
           IF S5 = 12.34 DISPLAY "MOVE-09 OK"
               ELSE DISPLAY "MOVE-09 FAIL".
           MOVE -7.5 TO S5.
           IF S5 = -7.5 AND S5 < 0 DISPLAY "MOVE-10 OK"
               ELSE DISPLAY "MOVE-10 FAIL".
           MOVE S5 TO U5.
           IF U5 = 7.5 DISPLAY "MOVE-11 OK" ELSE DISPLAY "MOVE-11 FAIL".
           MOVE -42 TO SEP.
           IF SEP = -42 DISPLAY "MOVE-12 OK"
               ELSE DISPLAY "MOVE-12 FAIL".
           MOVE SEP TO TSEP LOV.
           IF TSEP = -42 AND LOV = -42 DISPLAY "MOVE-13 OK"
               ELSE DISPLAY "MOVE-13 FAIL".
           MOVE S5 TO P7.
           IF P7 = -7.5 DISPLAY "MOVE-14 OK"
               ELSE DISPLAY "MOVE-14 FAIL".
           MOVE P7 TO B4.
           IF B4 = -7 DISPLAY "MOVE-15 OK" ELSE DISPLAY "MOVE-15 FAIL".
           MOVE B4 TO S5.
           IF S5 = -7 DISPLAY "MOVE-16 OK" ELSE DISPLAY "MOVE-16 FAIL".
           MOVE ZERO TO N3.
           IF N3 = ZERO DISPLAY "MOVE-17 OK"
               ELSE DISPLAY "MOVE-17 FAIL".
           MOVE 45 TO N2.
           MOVE N2 TO NUMTXT.
           IF NUMTXT = "45   " DISPLAY "MOVE-18 OK"
               ELSE DISPLAY "MOVE-18 FAIL".
           MOVE "077" TO N3.
           IF N3 = 77 DISPLAY "MOVE-19 OK" ELSE DISPLAY "MOVE-19 FAIL".
           MOVE HIGH-VALUES TO A4.
           IF A4 = HIGH-VALUE DISPLAY "MOVE-20 OK"
               ELSE DISPLAY "MOVE-20 FAIL".
           MOVE 5 TO G2.
           IF GRP = "ABC005" DISPLAY "MOVE-21 OK"
               ELSE DISPLAY "MOVE-21 FAIL".
           STOP RUN.
