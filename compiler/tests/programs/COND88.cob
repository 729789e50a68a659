       IDENTIFICATION DIVISION.
       PROGRAM-ID. COND88.
      * Condition names: single values, lists, THRU ranges, mixed, on
      * numeric, alphanumeric and group items, in tables, SET TO TRUE
      * and tests inside EVALUATE and PERFORM UNTIL.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MARITAL             PIC X VALUE "S".
           88  SINGLE          VALUE "S".
           88  MARRIED         VALUE "M".
           88  VALID-MARITAL   VALUES ARE "S" "M" "D" "W".
       01  AGE                 PIC 999 VALUE 34.
           88  CHILD           VALUE 0 THRU 12.
           88  TEEN            VALUE 13 THRU 19.
           88  ADULT           VALUE 20 THRU 64.
           88  SENIOR          VALUE 65 THRU 999.
           88  ROUND-AGE       VALUES 10 20 30 40 50 60 70 80 90.
       01  SCORE               PIC S9(3)V9 VALUE -2.5.
           88  BELOW-ZERO      VALUE -999.9 THRU -0.1.
           88  PERFECT         VALUE 100.
       01  STATE-CODE          PIC XX VALUE "NY".
           88  NORTH-EAST      VALUES "NY" "NJ" "CT" "MA" "VT".
           88  WEST-COAST      VALUES "CA" "OR" "WA".
           88  LETTER-RANGE    VALUE "AA" THRU "NZ" "ZZ".
       01  EOF-FLAG            PIC X VALUE SPACE.
           88  AT-EOF          VALUE "Y".
           88  NOT-AT-EOF      VALUE "N" SPACE.
       01  PACKED-CODE         PIC S9(3) COMP-3 VALUE 7.
           88  PACKED-SMALL    VALUE 1 THRU 9.
       01  BIN-CODE            PIC 9(4) COMP VALUE 1000.
           88  BIN-THOUSAND    VALUE 1000.
       01  GROUP-ITEM.
           05  G-A             PIC X VALUE "A".
           05  G-B             PIC X VALUE "B".
           88  G-B-IS-B        VALUE "B".
       01  TABLE-AREA.
           05  ENTRY-CODE      PIC X OCCURS 5 TIMES.
               88  ENTRY-USED  VALUE "U".
               88  ENTRY-FREE  VALUE "F" SPACE.
       01  K                   PIC 9.
       01  COUNT-USED          PIC 9 VALUE 0.
       01  HITS                PIC 9(3) VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
           IF SINGLE AND VALID-MARITAL AND NOT MARRIED
               DISPLAY "C88-01 OK" ELSE DISPLAY "C88-01 FAIL".
           SET MARRIED TO TRUE.
           IF MARITAL = "M" AND VALID-MARITAL
               DISPLAY "C88-02 OK" ELSE DISPLAY "C88-02 FAIL".
           MOVE "X" TO MARITAL.
           IF NOT VALID-MARITAL DISPLAY "C88-03 OK"
               ELSE DISPLAY "C88-03 FAIL".
           IF ADULT AND NOT ROUND-AGE DISPLAY "C88-04 OK"
               ELSE DISPLAY "C88-04 FAIL".
           MOVE 12 TO AGE.
           IF CHILD AND NOT TEEN DISPLAY "C88-05 OK"
               ELSE DISPLAY "C88-05 FAIL".
           MOVE 13 TO AGE.
           IF TEEN DISPLAY "C88-06 OK" ELSE DISPLAY "C88-06 FAIL".
           SET SENIOR TO TRUE.
           IF AGE = 65 DISPLAY "C88-07 OK" ELSE DISPLAY "C88-07 FAIL".
           SET ROUND-AGE TO TRUE.
           IF AGE = 10 AND CHILD DISPLAY "C88-08 OK"
               ELSE DISPLAY "C88-08 FAIL".
           IF BELOW-ZERO AND NOT PERFECT DISPLAY "C88-09 OK"
               ELSE DISPLAY "C88-09 FAIL".
           MOVE 0 TO SCORE.
           IF NOT BELOW-ZERO DISPLAY "C88-10 OK"
               ELSE DISPLAY "C88-10 FAIL".
           SET PERFECT TO TRUE.
           IF SCORE = 100 DISPLAY "C88-11 OK"
               ELSE DISPLAY "C88-11 FAIL".
           IF NORTH-EAST AND LETTER-RANGE DISPLAY "C88-12 OK"
               ELSE DISPLAY "C88-12 FAIL".
           SET WEST-COAST TO TRUE.
           IF STATE-CODE = "CA" AND LETTER-RANGE
               DISPLAY "C88-13 OK" ELSE DISPLAY "C88-13 FAIL".
           MOVE "ZZ" TO STATE-CODE.
           IF LETTER-RANGE AND NOT WEST-COAST
               DISPLAY "C88-14 OK" ELSE DISPLAY "C88-14 FAIL".
           MOVE "PA" TO STATE-CODE.
           IF NOT LETTER-RANGE DISPLAY "C88-15 OK"
               ELSE DISPLAY "C88-15 FAIL".
           IF NOT-AT-EOF DISPLAY "C88-16 OK"
               ELSE DISPLAY "C88-16 FAIL".
           PERFORM UNTIL AT-EOF
               ADD 1 TO HITS
               IF HITS = 4 SET AT-EOF TO TRUE END-IF
           END-PERFORM.
           IF HITS = 4 AND EOF-FLAG = "Y" DISPLAY "C88-17 OK"
               ELSE DISPLAY "C88-17 FAIL".
           SET NOT-AT-EOF TO TRUE.
           IF EOF-FLAG = "N" DISPLAY "C88-18 OK"
               ELSE DISPLAY "C88-18 FAIL".
           IF PACKED-SMALL AND BIN-THOUSAND DISPLAY "C88-19 OK"
               ELSE DISPLAY "C88-19 FAIL".
           MOVE -7 TO PACKED-CODE.
           IF NOT PACKED-SMALL DISPLAY "C88-20 OK"
               ELSE DISPLAY "C88-20 FAIL".
           IF G-B-IS-B DISPLAY "C88-21 OK" ELSE DISPLAY "C88-21 FAIL".
           MOVE "UFUFU" TO TABLE-AREA.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 5
               IF ENTRY-USED(K) ADD 1 TO COUNT-USED END-IF
           END-PERFORM.
           DISPLAY "C88-22 " COUNT-USED.
           SET ENTRY-FREE(1) TO TRUE.
           SET ENTRY-USED(2) TO TRUE.
           DISPLAY "C88-23 " TABLE-AREA.
           MOVE 45 TO AGE.
           EVALUATE TRUE
               WHEN CHILD DISPLAY "C88-24 CHILD"
               WHEN TEEN DISPLAY "C88-24 TEEN"
               WHEN ADULT DISPLAY "C88-24 ADULT"
               WHEN OTHER DISPLAY "C88-24 SENIOR"
           END-EVALUATE.
           EVALUATE TRUE ALSO FALSE
               WHEN SENIOR ALSO ANY DISPLAY "C88-25 FAIL"
               WHEN ADULT ALSO ROUND-AGE DISPLAY "C88-25 OK"
               WHEN OTHER DISPLAY "C88-25 FAIL"
           END-EVALUATE.
           STOP RUN.
