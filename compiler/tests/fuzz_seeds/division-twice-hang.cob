       IDENTIFICATION DIVISION.
       PROGRAM-ID. TABLES.
      * OCCURS in three levels, subscripts of every kind, relative
      * subscripts, INDEXED BY and SET.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MONTHS-TEXT PIC X(36)
           VALUE "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC".
       01  MONTHS REDEFINES MONTHS-TEXT.
           05  MONTH   PIC X(3) OCCURS 12 INDEXED BY MX.
       01  CUBE.
           05  PLANE   OCCURS 2.
               10  ROW OCCURS 3.
                   15  CELL PIC 9(3) OCCURS 4.
       01  I           PIC 9.
       01  J           PIC 99 COMP.
       01  K           PIC S9(3) COMP-3.
       01  TOTAL       PIC 9(5) VALUE 0.
       01  NUMS.
           05  NUM     PIC S9(3) OCCURS 5.
       NDEXED BY and SET.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MONTHS-TEXT PIC X(36)
           VALUE "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC".
       01  MONTHS REDEFINES MONTHS-TEXT.
           05  MONTH   PIC X(3) OCCURS 12 INDEXED BY MX.
PROCEDURE DIVISION.
       MAIN.
           IF MONTH (2) = "FEB" DISPLAY "TABLE-01 OK"
               ELSE DISPLAY "TABLE-01 FAIL".
           MOVE 12 TO J.
           IF MONTH (J) = "DEC" DISPLAY "TABLE-02 OK"
               ELSE DISPLAY "TABLE-02 FAIL".
           SET MX TO 3.
           IF MONTH (MX) = "MAR" DISPLAY "TABLE-03 OK"
               ELSE DISPLAY "TABLE-03 FAIL".
           SET MX UP BY 2.
           IF MONTH (MX) = "MAY" DISPLAY "TABLE-04 OK"
               ELSE DISPLAY "TABLE-04 FAIL".
           IF MONTH (MX + 1) = "JUN" AND MONTH (MX - 1) = "APR"
               DISPLAY "TABLE-05 OK" ELSE DISPLAY "TABLE-05 FAIL".
           SET MX DOWN BY 1.
           IF MONTH (MX) = "APR" DISPLAY "TABLE-06 OK"
               ELSE DISPLAY "TABLE-06 FAIL".
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 3
                   MOVE 1 TO K
                   PERFORM UNTIL K > 4
                       COMPUTE CELL (I, J, K) = I * 100 + J * 10 + K
                       ADD 1 TO K
                   END-PERFORM
               END-PERFORM
           END-PERFORM.
           IF CELL (2, 3, 4) = 234 AND CELL (1, 1, 1) = 111
               DISPLAY "TABLE-07 OK" ELSE DISPLAY "TABLE-07 FAIL".
           MOVE 2 TO I.
           MOVE 1 TO J.
           MOVE 3 TO K.
           IF CELL (I, J, K) = 213 DISPLAY "TABLE-08 OK"
               ELSE DISPLAY "TABLE-08 FAIL".
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 2
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 3
                   PERFORM VARYING K FROM 1 BY 1 UNTIL K > 4
                       ADD CELL (I, J, K) TO TOTAL
                   END-PERFORM
               END-PERFORM
           END-PERFORM.
           IF TOTAL = 4140 DISPLAY "TABLE-09 OK"
               ELSE DISPLAY "TABLE-09 FAIL".
           MOVE -5 TO NUM (1).
           MOVE 7 TO NUM (5).
           COMPUTE NUM (3) = NUM (1) * NUM (5).
           IF NUM (3) = -35 DISPLAY "TABLE-10 OK"
               ELSE DISPLAY "TABLE-10 FAIL".
           IF ROW (1, 2) = "121122123124" DISPLAY "TABLE-11 OK"
               ELSE DISPLAY "TABLE-11 FAIL".
           STOP RUN.
