       IDENTIFICATION DIVISION.
       PROGRAM-ID. REFMOD.
      * Reference modification: literal and variable starts and
      * lengths, to the end, as sender and receiver of MOVE, in DISPLAY
      * and conditions, on subscripted items and numeric items.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CLASS HEX-DIGIT IS "0" THRU "9" "A" THRU "F".
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TEXT-A      PIC X(26) VALUE "ABCDEFGHIJKLMNOPQRSTUVWXYZ".
       01  TEXT-B      PIC X(10) VALUE SPACES.
       01  DATE-NUM    PIC 9(8) VALUE 20261222.
       01  S           PIC 99 VALUE 3.
       01  L           PIC 9(4) COMP VALUE 4.
       01  P3          PIC S9(3) COMP-3 VALUE 5.
       01  WLIST.
           05  WRD    PIC X(6) OCCURS 3.
       01  I           PIC 9 VALUE 2.
       01  RJ          PIC X(6) JUSTIFIED RIGHT.
       01  NUM         PIC 9(5).
       01  NUMED       PIC ZZ,ZZ9.
       01  DIGITS-X    PIC X(12) VALUE "AB1234567XYZ".
       01  REC.
           05  REC-HEAD PIC X(4) VALUE "HEAD".
           05  REC-BODY PIC X(6) VALUE "BODY12".
       PROCEDURE DIVISION.
       MAIN.
           IF TEXT-A (1:3) = "ABC" DISPLAY "REFMOD-01 OK"
               ELSE DISPLAY "REFMOD-01 FAIL".
           IF TEXT-A (24:) = "XYZ" DISPLAY "REFMOD-02 OK"
               ELSE DISPLAY "REFMOD-02 FAIL".
           MOVE TEXT-A (S:L) TO TEXT-B.
           IF TEXT-B = "CDEF" DISPLAY "REFMOD-03 OK"
               ELSE DISPLAY "REFMOD-03 FAIL " TEXT-B.
           MOVE "12345" TO TEXT-B.
           MOVE "XY" TO TEXT-B (S:2).
           IF TEXT-B = "12XY5" DISPLAY "REFMOD-04 OK"
               ELSE DISPLAY "REFMOD-04 FAIL " TEXT-B.
           MOVE "abcdefghij" TO TEXT-B.
           MOVE "*" TO TEXT-B (S:L).
           IF TEXT-B = "ab*   ghij" DISPLAY "REFMOD-05 OK"
               ELSE DISPLAY "REFMOD-05 FAIL " TEXT-B.
           IF DATE-NUM (1:4) = "2026" AND DATE-NUM (5:2) = "12"
               DISPLAY "REFMOD-06 OK" ELSE DISPLAY "REFMOD-06 FAIL".
           MOVE "ALPHA BETA  GAMMA " TO WLIST.
           IF WRD (2) (1:4) = "BETA" DISPLAY "REFMOD-07 OK"
               ELSE DISPLAY "REFMOD-07 FAIL".
           IF WRD (I) (S - 1:3) = "ETA" DISPLAY "REFMOD-08 OK"
               ELSE DISPLAY "REFMOD-08 FAIL".
           IF WRD (3) (P3:) = "A " DISPLAY "REFMOD-09 OK"
               ELSE DISPLAY "REFMOD-09 FAIL".
           DISPLAY "REFMOD-10 " TEXT-A (S:L) " " TEXT-A (20:).
           DISPLAY "REFMOD-11 " TEXT-A (S + L:L * 2) "|".
           MOVE TEXT-A (S:) TO TEXT-B.
           IF TEXT-B = "CDEFGHIJKL" DISPLAY "REFMOD-12 OK"
               ELSE DISPLAY "REFMOD-12 FAIL " TEXT-B.
           IF TEXT-A (S:L) < "CDEG" AND TEXT-A (S:L) > "CDEE"
               DISPLAY "REFMOD-13 OK" ELSE DISPLAY "REFMOD-13 FAIL".
           IF TEXT-A (S:L) NOT = SPACES DISPLAY "REFMOD-14 OK"
               ELSE DISPLAY "REFMOD-14 FAIL".
           MOVE SPACES TO TEXT-B.
           MOVE ALL "-" TO TEXT-B (2:L).
           IF TEXT-B = " ----" DISPLAY "REFMOD-15 OK"
               ELSE DISPLAY "REFMOD-15 FAIL " TEXT-B.
           MOVE REC (3:4) TO TEXT-B.
           IF TEXT-B = "ADBO" DISPLAY "REFMOD-16 OK"
               ELSE DISPLAY "REFMOD-16 FAIL " TEXT-B.
           MOVE 42 TO TEXT-B (1:L).
           IF TEXT-B (1:4) = "42  " DISPLAY "REFMOD-17 OK"
               ELSE DISPLAY "REFMOD-17 FAIL " TEXT-B.
           MOVE "987" TO DATE-NUM (6:3).
           IF DATE-NUM = 20261987 DISPLAY "REFMOD-18 OK"
               ELSE DISPLAY "REFMOD-18 FAIL " DATE-NUM.
           MOVE 1 TO S.
           PERFORM UNTIL S > 3
               DISPLAY "REFMOD-19 " TEXT-A (S:S)
               ADD 1 TO S
           END-PERFORM.
           DISPLAY "REFMOD-20 " REC-BODY (5:) WITH NO ADVANCING.
           DISPLAY " " TEXT-A (26:1).
           MOVE 2 TO S.
           MOVE 3 TO L.
           IF WRD (I) (S:L) = "ETA" DISPLAY "REFMOD-21 OK"
               ELSE DISPLAY "REFMOD-21 FAIL " WRD (I) (S:L).
           MOVE SPACES TO TEXT-B.
           MOVE TEXT-A (S:L) TO TEXT-B (L:L).
           IF TEXT-B = "  BCD" DISPLAY "REFMOD-22 OK"
               ELSE DISPLAY "REFMOD-22 FAIL " TEXT-B.
           IF TEXT-A (S:L) = TEXT-B (L:L) DISPLAY "REFMOD-23 OK"
               ELSE DISPLAY "REFMOD-23 FAIL".
           IF TEXT-A (S:L) = TEXT-A (S:L + 1) DISPLAY "REFMOD-24 FAIL"
               ELSE DISPLAY "REFMOD-24 OK".
           MOVE REC TO TEXT-B (S:).
           IF TEXT-B = " HEADBODY1" DISPLAY "REFMOD-25 OK"
               ELSE DISPLAY "REFMOD-25 FAIL " TEXT-B.
           MOVE SPACES TO TEXT-B.
           STRING "AB" "CDEF" DELIMITED BY SIZE INTO TEXT-B (1:L).
           IF TEXT-B = "ABC" DISPLAY "REFMOD-26 OK"
               ELSE DISPLAY "REFMOD-26 FAIL " TEXT-B.
           DISPLAY "REFMOD-27 " TEXT-A (L:) WITH NO ADVANCING.
           DISPLAY "|".
           MOVE TEXT-A (S:L) TO RJ.
           IF RJ = "   BCD" DISPLAY "REFMOD-28 OK"
               ELSE DISPLAY "REFMOD-28 FAIL " RJ.
           MOVE 3 TO S.
           MOVE 4 TO L.
           MOVE DIGITS-X (S:L) TO NUM.
           IF NUM = 1234 DISPLAY "REFMOD-29 OK"
               ELSE DISPLAY "REFMOD-29 FAIL " NUM.
           MOVE DIGITS-X (S:L + 1) TO NUMED.
           DISPLAY "REFMOD-30 " NUMED.
           MOVE DIGITS-X (3:2) TO NUM.
           IF NUM = 12 DISPLAY "REFMOD-31 OK"
               ELSE DISPLAY "REFMOD-31 FAIL " NUM.
           IF DIGITS-X (S:L) IS NUMERIC DISPLAY "REFMOD-32 OK"
               ELSE DISPLAY "REFMOD-32 FAIL".
           IF DIGITS-X (S - 1:L) IS NUMERIC DISPLAY "REFMOD-33 FAIL"
               ELSE DISPLAY "REFMOD-33 OK".
           IF DIGITS-X (S - 1:L) IS NOT NUMERIC
               AND DIGITS-X (1:S - 1) IS ALPHABETIC
               DISPLAY "REFMOD-34 OK" ELSE DISPLAY "REFMOD-34 FAIL".
           IF DIGITS-X (1:L) IS HEX-DIGIT
               AND DIGITS-X (S:L * 2) IS NOT HEX-DIGIT
               DISPLAY "REFMOD-35 OK" ELSE DISPLAY "REFMOD-35 FAIL".
           STOP RUN.
