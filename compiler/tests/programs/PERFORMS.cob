       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFORMS.
      * PERFORM of paragraphs and sections, THRU, TIMES, UNTIL,
      * VARYING with AFTER, TEST AFTER and inline PERFORM.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  COUNTER     PIC 9(4) VALUE 0.
       01  I           PIC 99.
       01  J           PIC 99.
       01  K           PIC S9(4) COMP.
       01  TIMES-N     PIC 9 VALUE 4.
       01  TRACE-TEXT  PIC X(20) VALUE SPACES.
       01  TRACE-AT    PIC 99 VALUE 1.
       PROCEDURE DIVISION.
       MAIN SECTION.
       START-HERE.
           PERFORM BUMP.
           IF COUNTER = 1 DISPLAY "PERF-01 OK"
               ELSE DISPLAY "PERF-01 FAIL".
           PERFORM BUMP 3 TIMES.
           IF COUNTER = 4 DISPLAY "PERF-02 OK"
               ELSE DISPLAY "PERF-02 FAIL".
           PERFORM BUMP TIMES-N TIMES.
           IF COUNTER = 8 DISPLAY "PERF-03 OK"
               ELSE DISPLAY "PERF-03 FAIL".
           PERFORM BUMP UNTIL COUNTER > 10.
           IF COUNTER = 11 DISPLAY "PERF-04 OK"
               ELSE DISPLAY "PERF-04 FAIL".
           PERFORM BUMP WITH TEST AFTER UNTIL COUNTER > 0.
           IF COUNTER = 12 DISPLAY "PERF-05 OK"
               ELSE DISPLAY "PERF-05 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM BUMP VARYING I FROM 1 BY 1 UNTIL I > 5.
           IF COUNTER = 5 AND I = 6 DISPLAY "PERF-06 OK"
               ELSE DISPLAY "PERF-06 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM BUMP VARYING I FROM 1 BY 1 UNTIL I > 3
               AFTER J FROM 1 BY 2 UNTIL J > 4.
           IF COUNTER = 6 DISPLAY "PERF-07 OK"
               ELSE DISPLAY "PERF-07 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM STEP-A THRU STEP-C.
           IF COUNTER = 111 DISPLAY "PERF-08 OK"
               ELSE DISPLAY "PERF-08 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM WORKER.
           IF COUNTER = 1001 DISPLAY "PERF-09 OK"
               ELSE DISPLAY "PERF-09 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM 3 TIMES
               ADD 5 TO COUNTER
           END-PERFORM.
           IF COUNTER = 15 DISPLAY "PERF-10 OK"
               ELSE DISPLAY "PERF-10 FAIL".
           PERFORM VARYING K FROM 10 BY -3 UNTIL K < 0
               ADD 1 TO COUNTER
           END-PERFORM.
           IF COUNTER = 19 AND K = -2 DISPLAY "PERF-11 OK"
               ELSE DISPLAY "PERF-11 FAIL".
           PERFORM UNTIL COUNTER = 25
               ADD 2 TO COUNTER
               IF COUNTER = 23 ADD 0 TO COUNTER END-IF
               ADD -1 TO COUNTER
           END-PERFORM.
           IF COUNTER = 25 DISPLAY "PERF-12 OK"
               ELSE DISPLAY "PERF-12 FAIL".
           PERFORM BUMP 0 TIMES.
           IF COUNTER = 25 DISPLAY "PERF-13 OK"
               ELSE DISPLAY "PERF-13 FAIL".
           MOVE 0 TO COUNTER.
           PERFORM OUTER-LOOP VARYING I FROM 1 BY 1 UNTIL I > 2.
           IF COUNTER = 6 DISPLAY "PERF-14 OK"
               ELSE DISPLAY "PERF-14 FAIL".
           STOP RUN.
       BUMP.
           ADD 1 TO COUNTER.
       STEP-A.
           ADD 1 TO COUNTER.
       STEP-B.
           ADD 10 TO COUNTER.
       STEP-C.
           ADD 100 TO COUNTER.
       OUTER-LOOP.
           PERFORM BUMP 3 TIMES.
       WORKER SECTION.
       W-1.
           ADD 1 TO COUNTER.
       W-2.
           ADD 1000 TO COUNTER.
