       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVAL.
      * EVALUATE with TRUE, values, THRU, ALSO, ANY, NOT and OTHER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N           PIC 99.
       01  C           PIC X.
       01  RESULT      PIC X(8).
       PROCEDURE DIVISION.
       MAIN.
           MOVE 7 TO N.
           EVALUATE N
               WHEN 1 MOVE "ONE" TO RESULT
               WHEN 2 THRU 9 MOVE "FEW" TO RESULT
               WHEN OTHER MOVE "MANY" TO RESULT
           END-EVALUATE.
           IF RESULT = "FEW" DISPLAY "EVAL-01 OK"
               ELSE DISPLAY "EVAL-01 FAIL".
           EVALUATE TRUE
               WHEN N < 5 MOVE "LOW" TO RESULT
               WHEN N < 10 MOVE "MID" TO RESULT
               WHEN OTHER MOVE "HIGH" TO RESULT
           END-EVALUATE.
           IF RESULT = "MID" DISPLAY "EVAL-02 OK"
               ELSE DISPLAY "EVAL-02 FAIL".
           MOVE "X" TO C.
           EVALUATE N ALSO C
               WHEN 7 ALSO "Y" MOVE "7Y" TO RESULT
               WHEN 7 ALSO "X" MOVE "7X" TO RESULT
               WHEN ANY ALSO ANY MOVE "ANY" TO RESULT
           END-EVALUATE.
           IF RESULT = "7X" DISPLAY "EVAL-03 OK"
               ELSE DISPLAY "EVAL-03 FAIL".
           EVALUATE N
               WHEN NOT 7 MOVE "NOT7" TO RESULT
               WHEN OTHER MOVE "IS7" TO RESULT
           END-EVALUATE.
           IF RESULT = "IS7" DISPLAY "EVAL-04 OK"
               ELSE DISPLAY "EVAL-04 FAIL".
           MOVE 42 TO N.
           EVALUATE N
               WHEN 1
               WHEN 42
                   MOVE "SHARED" TO RESULT
               WHEN OTHER
                   MOVE "NONE" TO RESULT
           END-EVALUATE.
           IF RESULT = "SHARED" DISPLAY "EVAL-05 OK"
               ELSE DISPLAY "EVAL-05 FAIL".
           EVALUATE FALSE
               WHEN N = 42 MOVE "F42" TO RESULT
               WHEN N = 41 MOVE "F41" TO RESULT
           END-EVALUATE.
           IF RESULT = "F41" DISPLAY "EVAL-06 OK"
               ELSE DISPLAY "EVAL-06 FAIL".
           MOVE "NOTHING" TO RESULT.
           EVALUATE N + 1
               WHEN 40 MOVE "40" TO RESULT
           END-EVALUATE.
           IF RESULT = "NOTHING" DISPLAY "EVAL-07 OK"
               ELSE DISPLAY "EVAL-07 FAIL".
           EVALUATE N > 40 ALSO C
               WHEN TRUE ALSO "A" THRU "Z" MOVE "RANGE" TO RESULT
               WHEN OTHER MOVE "OTHER" TO RESULT
           END-EVALUATE.
           IF RESULT = "RANGE" DISPLAY "EVAL-08 OK"
               ELSE DISPLAY "EVAL-08 FAIL".
           STOP RUN.
