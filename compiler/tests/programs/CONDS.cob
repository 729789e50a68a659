       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONDS.
      * Relation, class, sign and condition-name conditions; AND, OR,
      * NOT and abbreviated combined relations.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N           PIC S9(3) VALUE 5.
       01  M           PIC 9(3) VALUE 10.
       01  T           PIC X(5) VALUE "ABC".
       01  DIG         PIC X(3) VALUE "123".
       01  LOW         PIC X(3) VALUE "abc".
       01  GRADE       PIC X VALUE "B".
           88  PASSING VALUE "A" THRU "C".
           88  FAILING VALUE "F".
       01  CODE-N      PIC 99 VALUE 7.
           88  SMALL-ODD VALUES 1 3 5 7 9.
           88  TEENS    VALUE 13 THRU 19.
       01  ITEM        PIC X(3) VALUE SPACES.
       PROCEDURE DIVISION.
       MAIN.
           IF N < M DISPLAY "COND-01 OK" ELSE DISPLAY "COND-01 FAIL".
           IF N NOT > M DISPLAY "COND-02 OK"
               ELSE DISPLAY "COND-02 FAIL".
           IF N IS GREATER THAN OR EQUAL TO 5
               DISPLAY "COND-03 OK" ELSE DISPLAY "COND-03 FAIL".
           IF T = "ABC" DISPLAY "COND-04 OK"
               ELSE DISPLAY "COND-04 FAIL".
           IF T > "ABB" AND T < "ABD"
               DISPLAY "COND-05 OK" ELSE DISPLAY "COND-05 FAIL".
           IF N = 1 OR 3 OR 5 DISPLAY "COND-06 OK"
               ELSE DISPLAY "COND-06 FAIL".
           IF N > 1 AND < 9 DISPLAY "COND-07 OK"
               ELSE DISPLAY "COND-07 FAIL".
           IF NOT N = 6 DISPLAY "COND-08 OK"
               ELSE DISPLAY "COND-08 FAIL".
           IF DIG IS NUMERIC DISPLAY "COND-09 OK"
               ELSE DISPLAY "COND-09 FAIL".
           IF T IS NOT NUMERIC DISPLAY "COND-10 OK"
               ELSE DISPLAY "COND-10 FAIL".
           IF T IS ALPHABETIC DISPLAY "COND-11 OK"
               ELSE DISPLAY "COND-11 FAIL".
           IF DIG IS NOT ALPHABETIC DISPLAY "COND-12 OK"
               ELSE DISPLAY "COND-12 FAIL".
           IF N IS POSITIVE DISPLAY "COND-13 OK"
               ELSE DISPLAY "COND-13 FAIL".
           MOVE -2 TO N.
           IF N IS NEGATIVE AND N IS NOT ZERO DISPLAY "COND-14 OK"
               ELSE DISPLAY "COND-14 FAIL".
           IF PASSING DISPLAY "COND-15 OK" ELSE DISPLAY "COND-15 FAIL".
           IF NOT FAILING DISPLAY "COND-16 OK"
               ELSE DISPLAY "COND-16 FAIL".
           MOVE "F" TO GRADE.
           IF FAILING AND NOT PASSING DISPLAY "COND-17 OK"
               ELSE DISPLAY "COND-17 FAIL".
           IF SMALL-ODD DISPLAY "COND-18 OK"
               ELSE DISPLAY "COND-18 FAIL".
           MOVE 15 TO CODE-N.
           IF TEENS AND NOT SMALL-ODD DISPLAY "COND-19 OK"
               ELSE DISPLAY "COND-19 FAIL".
           IF (N < 0 OR M < 0) AND (T = "ABC")
               DISPLAY "COND-20 OK" ELSE DISPLAY "COND-20 FAIL".
           IF ITEM = SPACES DISPLAY "COND-21 OK"
               ELSE DISPLAY "COND-21 FAIL".
           IF T = "ABC  " AND "ABC" = T DISPLAY "COND-22 OK"
               ELSE DISPLAY "COND-22 FAIL".
           IF M + 1 > N * 3 DISPLAY "COND-23 OK"
               ELSE DISPLAY "COND-23 FAIL".
      * The run-time's ALPHABETIC takes upper-case letters only.
           IF LOW IS ALPHABETIC
               DISPLAY "COND-24 LOWER CASE ALPHABETIC"
           ELSE
               DISPLAY "COND-24 LOWER CASE NOT ALPHABETIC".
           SET PASSING TO TRUE.
           IF GRADE = "A" DISPLAY "COND-25 OK"
               ELSE DISPLAY "COND-25 FAIL".
           IF M = 10 NEXT SENTENCE ELSE DISPLAY "COND-26 FAIL".
           DISPLAY "COND-26 OK".
           STOP RUN.
