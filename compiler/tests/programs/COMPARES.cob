       IDENTIFICATION DIVISION.
       PROGRAM-ID. COMPARES.
      * Comparison rules: numeric by value across storage forms and
      * scales, alphanumeric padded with spaces, numeric DISPLAY integer
      * items against text, groups compared as text, figurative
      * constants and ALL literals, and each relation's spellings.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N-DISP              PIC 9(3) VALUE 42.
       01  N-SIGNED            PIC S9(3)V9 VALUE -4.5.
       01  N-SEP               PIC S9(3) SIGN LEADING SEPARATE
                               VALUE 42.
       01  N-COMP              PIC S9(4) COMP VALUE 42.
       01  N-PACK              PIC S9(5)V99 COMP-3 VALUE 42.00.
       01  N-SCALED            PIC 9PP VALUE 400.
       01  N-FRACT             PIC V999 VALUE .042.
       01  T-SHORT             PIC X(3) VALUE "ABC".
       01  T-LONG              PIC X(6) VALUE "ABC".
       01  T-DIGITS            PIC X(3) VALUE "042".
       01  T-LOW               PIC X(3) VALUE "abc".
       01  REC-A.
           05  RA-KEY          PIC 9(3) VALUE 100.
           05  RA-NAME         PIC X(5) VALUE "SMITH".
       01  REC-B.
           05  RB-KEY          PIC 9(3) VALUE 100.
           05  RB-NAME         PIC X(5) VALUE "SMYTH".
       01  STARS               PIC X(4) VALUE "****".
       01  PAIRS               PIC X(6) VALUE "ABABAB".
       01  HIGH-X              PIC X(2) VALUE HIGH-VALUE.
       01  ZERO-N              PIC 9(4) VALUE 0.
       01  ZERO-X              PIC X(4) VALUE "0000".
       PROCEDURE DIVISION.
       MAIN.
           IF N-DISP = N-SEP AND N-SEP = N-COMP AND N-COMP = N-PACK
               DISPLAY "CMP-01 OK" ELSE DISPLAY "CMP-01 FAIL".
           IF N-SIGNED < 0 AND N-SIGNED < N-FRACT AND -4.5 = N-SIGNED
               DISPLAY "CMP-02 OK" ELSE DISPLAY "CMP-02 FAIL".
           IF N-SCALED > N-DISP AND N-SCALED = 400
               AND N-FRACT * 1000 = N-DISP
               DISPLAY "CMP-03 OK" ELSE DISPLAY "CMP-03 FAIL".
           IF N-PACK = 42.0000 AND N-PACK NOT = 42.001
               DISPLAY "CMP-04 OK" ELSE DISPLAY "CMP-04 FAIL".
           IF T-SHORT = T-LONG AND T-LONG = "ABC   "
               AND T-SHORT = "ABC "
               DISPLAY "CMP-05 OK" ELSE DISPLAY "CMP-05 FAIL".
           IF T-SHORT < "ABCA" AND T-LONG > "AB" AND "ABD" > T-SHORT
               DISPLAY "CMP-06 OK" ELSE DISPLAY "CMP-06 FAIL".
           IF T-DIGITS = N-DISP DISPLAY "CMP-07 OK"
               ELSE DISPLAY "CMP-07 FAIL".
           IF N-DISP = "042" AND N-DISP < "05"
               DISPLAY "CMP-08 OK" ELSE DISPLAY "CMP-08 FAIL".
           IF T-LOW > T-SHORT DISPLAY "CMP-09 OK"
               ELSE DISPLAY "CMP-09 FAIL".
           IF REC-A < REC-B AND REC-B > REC-A AND REC-A NOT = REC-B
               DISPLAY "CMP-10 OK" ELSE DISPLAY "CMP-10 FAIL".
           IF REC-A = "100SMITH" AND REC-A > "100SM"
               DISPLAY "CMP-11 OK" ELSE DISPLAY "CMP-11 FAIL".
           MOVE "SMITH" TO RB-NAME.
           IF REC-A = REC-B DISPLAY "CMP-12 OK"
               ELSE DISPLAY "CMP-12 FAIL".
           IF STARS = ALL "*" AND PAIRS = ALL "AB"
               AND PAIRS NOT = ALL "ABA"
               DISPLAY "CMP-13 OK" ELSE DISPLAY "CMP-13 FAIL".
           IF HIGH-X = HIGH-VALUES AND HIGH-X > T-SHORT
               AND LOW-VALUE < SPACE
               DISPLAY "CMP-14 OK" ELSE DISPLAY "CMP-14 FAIL".
           IF ZERO-N = ZERO AND ZERO-X = ZEROS AND ZERO-N = ZERO-X
               DISPLAY "CMP-15 OK" ELSE DISPLAY "CMP-15 FAIL".
           IF N-SIGNED IS LESS THAN ZERO AND N-DISP IS GREATER ZERO
               AND N-DISP IS NOT LESS THAN 42
               AND N-DISP IS GREATER THAN OR EQUAL TO 42
               AND N-DISP IS LESS THAN OR EQUAL TO 42
               AND N-DISP EQUAL TO 42 AND N-DISP EQUALS 42
               DISPLAY "CMP-16 OK" ELSE DISPLAY "CMP-16 FAIL".
           IF N-DISP >= 42 AND N-DISP <= 42 AND NOT (N-DISP > 42)
               DISPLAY "CMP-17 OK" ELSE DISPLAY "CMP-17 FAIL".
           IF SPACES = T-LONG DISPLAY "CMP-18 FAIL"
               ELSE DISPLAY "CMP-18 OK".
           MOVE SPACES TO T-LONG.
           IF SPACES = T-LONG AND T-LONG = " " AND T-LONG < "A"
               DISPLAY "CMP-19 OK" ELSE DISPLAY "CMP-19 FAIL".
           IF N-COMP * 2 > N-PACK + 41 AND N-COMP - 42 = ZERO
               DISPLAY "CMP-20 OK" ELSE DISPLAY "CMP-20 FAIL".
           MOVE -0.0 TO N-SIGNED.
           IF N-SIGNED = ZERO AND N-SIGNED NOT NEGATIVE
               DISPLAY "CMP-21 OK" ELSE DISPLAY "CMP-21 FAIL".
           IF N-SEP = 42 AND NOT (N-SEP < 41 OR > 43)
               DISPLAY "CMP-22 OK" ELSE DISPLAY "CMP-22 FAIL".
           IF N-DISP NOT = 1 AND 2 AND 3 DISPLAY "CMP-23 OK"
               ELSE DISPLAY "CMP-23 FAIL".
           IF N-DISP = 1 OR 2 OR 42 DISPLAY "CMP-24 OK"
               ELSE DISPLAY "CMP-24 FAIL".
           IF N-DISP > 40 AND < 50 AND NOT = 45
               DISPLAY "CMP-25 OK" ELSE DISPLAY "CMP-25 FAIL".
           STOP RUN.
