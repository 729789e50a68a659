       IDENTIFICATION DIVISION.
       PROGRAM-ID. EVALALSO.
      * EVALUATE as decision tables: several subjects with ALSO, THRU
      * ranges, ANY, TRUE and FALSE, NOT, expressions as subjects,
      * several WHENs sharing one action, WHEN OTHER, nested EVALUATE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  AGE                 PIC 999.
       01  SEX                 PIC X.
       01  INCOME              PIC 9(6).
       01  RATE                PIC X(8).
       01  K                   PIC 99.
       01  J                   PIC 99.
       01  CODE-X              PIC XX.
       01  AMOUNT              PIC S9(5)V99.
       01  RESULT              PIC X(10).
       01  FLAG                PIC X VALUE "Y".
           88  FLAG-ON         VALUE "Y".
       01  LINE-OUT            PIC X(40).
       01  REM-3               PIC 9.
       01  REM-5               PIC 9.
       01  FIZZ                PIC 99 VALUE 0.
       01  BUZZ                PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
           MOVE 30 TO AGE. MOVE "F" TO SEX. MOVE 45000 TO INCOME.
           PERFORM RATE-IT.
           DISPLAY "EVA-01 " RATE.
           MOVE 70 TO AGE. MOVE "M" TO SEX.
           PERFORM RATE-IT.
           DISPLAY "EVA-02 " RATE.
           MOVE 17 TO AGE.
           PERFORM RATE-IT.
           DISPLAY "EVA-03 " RATE.
           MOVE 40 TO AGE. MOVE "M" TO SEX. MOVE 150000 TO INCOME.
           PERFORM RATE-IT.
           DISPLAY "EVA-04 " RATE.
           MOVE 40 TO AGE. MOVE "X" TO SEX.
           PERFORM RATE-IT.
           DISPLAY "EVA-05 " RATE.
           MOVE SPACES TO LINE-OUT.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 15
               DIVIDE K BY 3 GIVING J REMAINDER REM-3
               DIVIDE K BY 5 GIVING J REMAINDER REM-5
               EVALUATE REM-3 ALSO REM-5
                   WHEN 0 ALSO 0
                       DISPLAY "EVA-06 " K " FIZZBUZZ"
                   WHEN 0 ALSO ANY
                       ADD 1 TO FIZZ
                   WHEN ANY ALSO 0
                       ADD 1 TO BUZZ
                   WHEN OTHER
                       CONTINUE
               END-EVALUATE
           END-PERFORM.
           DISPLAY "EVA-17 " FIZZ " " BUZZ.
           MOVE "B7" TO CODE-X.
           EVALUATE CODE-X
               WHEN "A0" THRU "A9" MOVE "GROUP A" TO RESULT
               WHEN "B0" THRU "B9"
               WHEN "C0" THRU "C9" MOVE "GROUP BC" TO RESULT
               WHEN OTHER MOVE "NONE" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-07 " RESULT.
           MOVE "C1" TO CODE-X.
           EVALUATE CODE-X
               WHEN "A0" THRU "A9" MOVE "GROUP A" TO RESULT
               WHEN "B0" THRU "B9"
               WHEN "C0" THRU "C9" MOVE "GROUP BC" TO RESULT
               WHEN OTHER MOVE "NONE" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-08 " RESULT.
           MOVE -12.5 TO AMOUNT.
           EVALUATE AMOUNT
               WHEN NOT -100 THRU 100 MOVE "OUT" TO RESULT
               WHEN -100 THRU -0.01 MOVE "NEGATIVE" TO RESULT
               WHEN 0 MOVE "ZERO" TO RESULT
               WHEN OTHER MOVE "POSITIVE" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-09 " RESULT.
           MOVE 250 TO AMOUNT.
           EVALUATE AMOUNT
               WHEN NOT -100 THRU 100 MOVE "OUT" TO RESULT
               WHEN OTHER MOVE "IN" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-10 " RESULT.
           MOVE 3 TO K. MOVE 4 TO J.
           EVALUATE K * J ALSO K + J
               WHEN 12 ALSO 6 MOVE "WRONG" TO RESULT
               WHEN 12 ALSO 7 MOVE "RIGHT" TO RESULT
               WHEN ANY ALSO ANY MOVE "ANY" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-11 " RESULT.
           EVALUATE FLAG-ON ALSO K > J ALSO J
               WHEN TRUE ALSO FALSE ALSO 1 THRU 3
                   MOVE "LOW J" TO RESULT
               WHEN TRUE ALSO FALSE ALSO 4 THRU 6
                   MOVE "MID J" TO RESULT
               WHEN OTHER
                   MOVE "OTHER" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-12 " RESULT.
           EVALUATE K
               WHEN 1 MOVE "ONE" TO RESULT
               WHEN 2 MOVE "TWO" TO RESULT
           END-EVALUATE.
           DISPLAY "EVA-13 " RESULT.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 3
                   EVALUATE K
                       WHEN 1
                           EVALUATE J
                               WHEN 1 MOVE "A" TO LINE-OUT
                               WHEN OTHER CONTINUE
                           END-EVALUATE
                       WHEN 2 THRU 3
                           EVALUATE TRUE
                               WHEN J = K ADD 1 TO AGE
                               WHEN J > K SUBTRACT 1 FROM AGE
                           END-EVALUATE
                   END-EVALUATE
               END-PERFORM
           END-PERFORM.
           DISPLAY "EVA-14 " AGE.
           EVALUATE TRUE
               WHEN AGE > 100
                   DISPLAY "EVA-15 FAIL"
               WHEN AGE = 41 AND SEX = "X"
                   DISPLAY "EVA-15 OK"
           END-EVALUATE.
           EVALUATE FALSE
               WHEN AGE = 41 DISPLAY "EVA-16 FAIL"
               WHEN SEX = "F" DISPLAY "EVA-16 OK"
           END-EVALUATE.
           STOP RUN.
       RATE-IT.
           EVALUATE AGE ALSO SEX ALSO TRUE
               WHEN 0 THRU 17 ALSO ANY ALSO ANY
                   MOVE "MINOR" TO RATE
               WHEN 18 THRU 64 ALSO "F" ALSO INCOME < 50000
                   MOVE "F-LOW" TO RATE
               WHEN 18 THRU 64 ALSO "M" ALSO INCOME > 100000
                   MOVE "M-HIGH" TO RATE
               WHEN 65 THRU 999 ALSO "F" ALSO ANY
               WHEN 65 THRU 999 ALSO "M" ALSO ANY
                   MOVE "SENIOR" TO RATE
               WHEN OTHER
                   MOVE "STANDARD" TO RATE
           END-EVALUATE.
