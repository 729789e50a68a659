       IDENTIFICATION DIVISION.
       PROGRAM-ID. VARYING.
      * PERFORM VARYING with AFTER (two and three levels), negative and
      * fractional steps, TEST BEFORE and AFTER, inline and out-of-line
      * bodies nested in each other, THRU ranges ending in EXIT, and
      * TIMES with an item count.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I                   PIC 99.
       01  J                   PIC 99.
       01  K                   PIC 99.
       01  STEP-V              PIC 9V9.
       01  COUNT-N             PIC 9(5) VALUE 0.
       01  SUM-N               PIC 9(7) VALUE 0.
       01  TIMES-N             PIC 99 VALUE 3.
       01  TRACE-LINE          VALUE SPACES.
           05  TRACE-CHAR      PIC X OCCURS 20 TIMES.
       01  V-LINE              VALUE SPACES.
           05  V-ENTRY         OCCURS 8 TIMES.
               10  V-SHOW      PIC 9.9.
               10  FILLER      PIC X.
       01  TRACE-AT            PIC 99 VALUE 1.
       01  GRID.
           05  GRID-ROW OCCURS 3 TIMES.
               10  GRID-CELL   PIC 9 OCCURS 4 TIMES.
       01  SHOW                PIC -(6)9.
       01  SHOW-V              PIC 9.9.
       PROCEDURE DIVISION.
       MAIN.
           PERFORM ADD-ONE VARYING I FROM 1 BY 1 UNTIL I > 10.
           DISPLAY "VAR-01 " COUNT-N " " I.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE VARYING I FROM 10 BY -2 UNTIL I < 1.
           MOVE I TO SHOW.
           DISPLAY "VAR-02 " COUNT-N " " SHOW.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE VARYING I FROM 5 BY 1 UNTIL I > 4.
           DISPLAY "VAR-03 " COUNT-N.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE WITH TEST AFTER
               VARYING I FROM 5 BY 1 UNTIL I > 4.
           DISPLAY "VAR-04 " COUNT-N " " I.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE VARYING I FROM 1 BY 1 UNTIL I > 3
               AFTER J FROM 1 BY 1 UNTIL J > 4.
           DISPLAY "VAR-05 " COUNT-N " " I " " J.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-IJK VARYING I FROM 1 BY 1 UNTIL I > 2
               AFTER J FROM 1 BY 1 UNTIL J > 3
               AFTER K FROM 1 BY 1 UNTIL K > J.
           DISPLAY "VAR-06 " COUNT-N " " SUM-N.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 4
                   COMPUTE GRID-CELL(I, J) = I * J - 1
               END-PERFORM
           END-PERFORM.
           DISPLAY "VAR-07 " GRID.
           MOVE 0 TO SUM-N.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3
               PERFORM SUM-ROW VARYING J FROM 1 BY 1 UNTIL J > 4
           END-PERFORM.
           DISPLAY "VAR-08 " SUM-N.
           MOVE 0 TO COUNT-N.
           PERFORM VARYING STEP-V FROM 0.5 BY 0.5 UNTIL STEP-V > 2
               ADD 1 TO COUNT-N
               MOVE STEP-V TO SHOW-V
               PERFORM NOTE-V
           END-PERFORM.
           DISPLAY "VAR-09 " COUNT-N " " V-LINE.
           MOVE SPACES TO TRACE-LINE. MOVE 1 TO TRACE-AT.
           PERFORM STEP-A THRU STEP-EXIT.
           DISPLAY "VAR-10 " TRACE-LINE.
           MOVE SPACES TO TRACE-LINE. MOVE 1 TO TRACE-AT.
           MOVE 5 TO I.
           PERFORM STEP-A THRU STEP-EXIT.
           DISPLAY "VAR-11 " TRACE-LINE.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE TIMES-N TIMES.
           PERFORM 2 TIMES
               PERFORM ADD-ONE 2 TIMES
           END-PERFORM.
           DISPLAY "VAR-12 " COUNT-N.
           MOVE 0 TO COUNT-N.
           MOVE 0 TO I.
           PERFORM WITH TEST AFTER UNTIL I >= 3
               ADD 1 TO I
               ADD I TO COUNT-N
           END-PERFORM.
           DISPLAY "VAR-13 " COUNT-N.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE VARYING I FROM 1 BY 1 UNTIL I > 3
               AFTER J FROM I BY 1 UNTIL J > 3.
           DISPLAY "VAR-14 " COUNT-N.
           MOVE 0 TO COUNT-N.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 20
               IF I = 7 MOVE 20 TO I END-IF
               ADD 1 TO COUNT-N
           END-PERFORM.
           DISPLAY "VAR-15 " COUNT-N " " I.
           MOVE 0 TO COUNT-N.
           PERFORM OUTER-PARA VARYING I FROM 1 BY 1 UNTIL I > 4.
           DISPLAY "VAR-16 " COUNT-N.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE WITH TEST AFTER
               VARYING I FROM 1 BY 1 UNTIL I = 3
               AFTER J FROM 1 BY 1 UNTIL J = 2.
           DISPLAY "VAR-17 " COUNT-N " " I " " J.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE VARYING I FROM 1 BY 1 UNTIL I > 2
               AFTER J FROM 1 BY 1 UNTIL J > 3
               AFTER K FROM J BY 1 UNTIL K > 3.
           DISPLAY "VAR-18 " COUNT-N " " I " " J " " K.
           STOP RUN.
       ADD-ONE.
           ADD 1 TO COUNT-N.
       ADD-IJK.
           ADD 1 TO COUNT-N.
           COMPUTE SUM-N = SUM-N + I * 100 + J * 10 + K.
       SUM-ROW.
           ADD GRID-CELL(I, J) TO SUM-N.
       NOTE-V.
           MOVE SHOW-V TO V-SHOW(TRACE-AT).
           ADD 1 TO TRACE-AT.
       OUTER-PARA.
           PERFORM INNER-PARA VARYING J FROM 1 BY 1 UNTIL J > I.
       INNER-PARA.
           ADD 1 TO COUNT-N.
       STEP-A.
           MOVE "A" TO TRACE-CHAR(TRACE-AT).
           ADD 1 TO TRACE-AT.
           IF I = 5 GO TO STEP-EXIT.
       STEP-B.
           MOVE "B" TO TRACE-CHAR(TRACE-AT).
           ADD 1 TO TRACE-AT.
       STEP-C.
           MOVE "C" TO TRACE-CHAR(TRACE-AT).
           ADD 1 TO TRACE-AT.
       STEP-EXIT.
           EXIT.
