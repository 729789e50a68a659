       IDENTIFICATION DIVISION.
       PROGRAM-ID. BINARY.
      * COMP and COMP-3 items at their limits: the largest values of
      * each PICTURE, truncation to the PICTURE's digits without SIZE
      * ERROR, SIZE ERROR at the limit, negative values, even digit
      * counts in COMP-3, and COMP items as counters and subscripts.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  B1                  PIC 9 COMP VALUE 9.
       01  B4                  PIC 9(4) COMP VALUE 9999.
       01  SB4                 PIC S9(4) COMP VALUE -9999.
       01  SB2                 PIC S99 COMP VALUE 0.
       01  B6                  PIC 9(6) COMP VALUE 999999.
       01  SB9                 PIC S9(9) COMP VALUE -999999999.
       01  P4                  PIC 9(4) COMP-3 VALUE 1234.
       01  SP4                 PIC S9(4) COMP-3 VALUE -9999.
       01  SP2V2               PIC S99V99 COMP-3 VALUE -0.01.
       01  TBL.
           05  T-ENTRY         PIC 99 OCCURS 9 TIMES.
       01  IX                  PIC 9 COMP.
       01  SUM-B               PIC S9(4) COMP VALUE 0.
       01  SHOW                PIC -(9)9.99.
       PROCEDURE DIVISION.
       MAIN.
           ADD 1 TO B1.
           MOVE B1 TO SHOW. DISPLAY "BIN-01 " SHOW.
           ADD 1 TO B4.
           MOVE B4 TO SHOW. DISPLAY "BIN-02 " SHOW.
           MOVE 9999 TO B4.
           ADD 1 TO B4 ON SIZE ERROR MOVE B4 TO SHOW
               DISPLAY "BIN-03 SIZE " SHOW.
           SUBTRACT 1 FROM SB4 ON SIZE ERROR MOVE SB4 TO SHOW
               DISPLAY "BIN-04 SIZE " SHOW.
           MOVE 12345 TO SB4.
           MOVE SB4 TO SHOW. DISPLAY "BIN-05 " SHOW.
           MOVE -12345 TO SB4.
           MOVE SB4 TO SHOW. DISPLAY "BIN-06 " SHOW.
           COMPUTE SB2 = -99.
           SUBTRACT 1 FROM SB2.
           MOVE SB2 TO SHOW. DISPLAY "BIN-07 " SHOW.
           ADD 1 TO B6.
           MOVE B6 TO SHOW. DISPLAY "BIN-08 " SHOW.
           SUBTRACT 2 FROM SB9 ON SIZE ERROR MOVE SB9 TO SHOW
               DISPLAY "BIN-09 SIZE " SHOW.
           COMPUTE SB9 = SB9 / 1000.
           MOVE SB9 TO SHOW. DISPLAY "BIN-10 " SHOW.
           ADD 9000 TO P4.
           MOVE P4 TO SHOW. DISPLAY "BIN-11 " SHOW.
           DISPLAY "BIN-12 " P4 " " SP4 " " SP2V2.
           ADD 1 TO SP2V2.
           MOVE SP2V2 TO SHOW. DISPLAY "BIN-13 " SHOW.
           MULTIPLY -1 BY SP4.
           ADD 1 TO SP4 ON SIZE ERROR DISPLAY "BIN-14 SIZE"
               NOT ON SIZE ERROR DISPLAY "BIN-14 FAIL".
           PERFORM VARYING IX FROM 1 BY 1 UNTIL IX > 8
               COMPUTE T-ENTRY(IX) = IX * IX
           END-PERFORM.
           PERFORM VARYING IX FROM 8 BY -2 UNTIL IX < 2
               ADD T-ENTRY(IX) TO SUM-B
           END-PERFORM.
           MOVE SUM-B TO SHOW. DISPLAY "BIN-15 " SHOW " " TBL.
           MOVE 7 TO IX.
           IF T-ENTRY(IX) = 49 AND T-ENTRY(IX - 1) = 36
               DISPLAY "BIN-16 OK" ELSE DISPLAY "BIN-16 FAIL".
           MOVE B4 TO SB4.
           IF SB4 = B4 AND B4 > SB2 AND SB2 = 0
               DISPLAY "BIN-17 OK" ELSE DISPLAY "BIN-17 FAIL".
           DIVIDE 7 INTO B4 GIVING SB2 REMAINDER IX.
           DISPLAY "BIN-18 " SB2 " " IX.
           STOP RUN.
