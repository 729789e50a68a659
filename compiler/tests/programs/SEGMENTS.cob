       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEGMENTS.
      * Sections with segment numbers: 0-49 are the fixed part, 50-99
      * independent segments. PERFORM, GO TO, GO TO DEPENDING ON, ALTER
      * and falling through from one segment into another (also from
      * one independent segment into the next), and a CALL
      * from an independent segment that returns into it. N collects
      * one digit for each step, so it shows the order they ran in.
      * LINK SEGSUB
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N           PIC 9(9) VALUE 0.
       01  K           PIC 9 VALUE 0.
       01  I           PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       M-START.
           MOVE 0 TO N.
           PERFORM ONE-SECTION.
           IF N = 1 DISPLAY "SEG-01 OK" ELSE DISPLAY "SEG-01 FAIL".
           MOVE 0 TO N.
           PERFORM TWO-SECTION.
           IF N = 273 DISPLAY "SEG-02 OK" ELSE DISPLAY "SEG-02 FAIL".
           MOVE 0 TO N.
           PERFORM ONE-SECTION.
           PERFORM TWO-SECTION.
           PERFORM ONE-SECTION.
           IF N = 12731 DISPLAY "SEG-03 OK"
               ELSE DISPLAY "SEG-03 FAIL".
           MOVE 0 TO N.
           GO TO JUMP-IN.
       M-BACK.
           IF N = 4 DISPLAY "SEG-04 OK" ELSE DISPLAY "SEG-04 FAIL".
           MOVE 0 TO N.
           PERFORM DISPATCH-SECTION VARYING K FROM 1 BY 1
               UNTIL K > 4.
           IF N = 5689 DISPLAY "SEG-05 OK" ELSE DISPLAY "SEG-05 FAIL".
           MOVE 0 TO N.
           MOVE 1 TO K.
           PERFORM LOCAL-SECTION.
           MOVE 2 TO K.
           PERFORM LOCAL-SECTION.
           MOVE 3 TO K.
           PERFORM LOCAL-SECTION.
           IF N = 12999 DISPLAY "SEG-06 OK"
               ELSE DISPLAY "SEG-06 FAIL".
           MOVE 0 TO N.
           PERFORM P80-A THRU P80-C.
           IF N = 123 DISPLAY "SEG-07 OK" ELSE DISPLAY "SEG-07 FAIL".
           MOVE 0 TO N.
           ALTER SWITCHER TO PROCEED TO SW-FIFTY.
           PERFORM SWITCH-SECTION.
           IF N = 5 DISPLAY "SEG-08 OK" ELSE DISPLAY "SEG-08 FAIL".
           MOVE 0 TO N.
           PERFORM SEVENTY-SECTION.
           PERFORM SEVENTY-SECTION.
           IF N = 11 DISPLAY "SEG-09 RESET"
           ELSE IF N = 12 DISPLAY "SEG-09 KEPT"
           ELSE DISPLAY "SEG-09 FAIL".
           MOVE 0 TO N.
           PERFORM KEEP-SECTION.
           IF N = 72 DISPLAY "SEG-10 OK" ELSE DISPLAY "SEG-10 FAIL".
           MOVE 0 TO N.
           PERFORM ALTER-BACK-SECTION.
           PERFORM SWITCH-SECTION.
           IF N = 93 DISPLAY "SEG-11 OK" ELSE DISPLAY "SEG-11 FAIL".
           MOVE 0 TO N.
           PERFORM ONE-SECTION 3 TIMES.
           PERFORM P80-B VARYING I FROM 1 BY 1 UNTIL I > 2.
           IF N = 11122 DISPLAY "SEG-12 OK"
               ELSE DISPLAY "SEG-12 FAIL".
           MOVE 0 TO N.
           GO TO CHAIN-START.
       M-BACK2.
           IF N = 1234 DISPLAY "SEG-13 OK" ELSE DISPLAY "SEG-13 FAIL".
           MOVE 0 TO N.
           PERFORM CALL-SECTION.
           IF N = 152 DISPLAY "SEG-14 OK" ELSE DISPLAY "SEG-14 FAIL".
           MOVE 0 TO N.
           PERFORM ONE-SECTION.
           PERFORM CALL-SECTION.
           PERFORM ONE-SECTION.
           IF N = 11521 DISPLAY "SEG-15 OK"
               ELSE DISPLAY "SEG-15 FAIL".
           MOVE 0 TO N.
           MOVE 0 TO K.
           PERFORM ONE-SECTION K TIMES.
           PERFORM FIXED-ADD-7.
           IF N = 7 DISPLAY "SEG-16 OK" ELSE DISPLAY "SEG-16 FAIL".
           MOVE 0 TO N.
           GO TO HOP-ONE.
       M-BACK3.
           IF N = 56 DISPLAY "SEG-17 OK" ELSE DISPLAY "SEG-17 FAIL".
           STOP RUN.
       UTIL SECTION 10.
       FIXED-ADD-7.
           COMPUTE N = N * 10 + 7.
       ONE-SECTION SECTION 50.
       ONE-ADD.
           COMPUTE N = N * 10 + 1.
       TWO-SECTION SECTION 60.
       T2-START.
           COMPUTE N = N * 10 + 2.
           PERFORM FIXED-ADD-7.
           PERFORM T2-INNER.
           GO TO T2-END.
       T2-INNER.
           COMPUTE N = N * 10 + 3.
       T2-END.
           EXIT.
       JUMP-SECTION SECTION 70.
       JUMP-IN.
           COMPUTE N = N * 10 + 4.
           GO TO M-BACK.
       DISPATCH-SECTION SECTION.
       D-START.
           GO TO D-FIFTY D-SIXTY D-ROOT DEPENDING ON K.
           COMPUTE N = N * 10 + 9.
           GO TO D-EXIT.
       D-ROOT.
           COMPUTE N = N * 10 + 8.
           GO TO D-EXIT.
       D-EXIT.
           EXIT.
       D50-SECTION SECTION 50.
       D-FIFTY.
           COMPUTE N = N * 10 + 5.
           GO TO D-EXIT.
       D60-SECTION SECTION 60.
       D-SIXTY.
           COMPUTE N = N * 10 + 6.
           GO TO D-EXIT.
       LOCAL-SECTION SECTION 65.
       L-START.
           GO TO L-ONE L-ROOT L-FIFTY DEPENDING ON K.
       L-ONE.
           COMPUTE N = N * 10 + 1.
           GO TO L-END.
       L-TWO.
           COMPUTE N = N * 10 + 2.
       L-END.
           EXIT.
       LOCAL-ROOT SECTION 20.
       L-ROOT.
           COMPUTE N = N * 10 + 2.
           GO TO L-END.
       LOCAL-FIFTY SECTION 55.
       L-FIFTY.
           COMPUTE N = N * 10 + 9.
           COMPUTE N = N * 10 + 9.
           COMPUTE N = N * 10 + 9.
           GO TO L-END.
       EIGHTY-SECTION SECTION 80.
       P80-A.
           COMPUTE N = N * 10 + 1.
       P80-B.
           COMPUTE N = N * 10 + 2.
       P80-C.
           COMPUTE N = N * 10 + 3.
       SWITCH-SECTION SECTION 20.
       SWITCHER.
           GO TO SW-ROOT.
       SW-ROOT.
           COMPUTE N = N * 10 + 3.
           GO TO SW-DONE.
       SW-DONE.
           EXIT.
       SWITCH-FIFTY SECTION 50.
       SW-FIFTY.
           COMPUTE N = N * 10 + 5.
           GO TO SW-DONE.
       ALTER-BACK-SECTION SECTION 52.
       AB-START.
           COMPUTE N = N * 10 + 9.
           ALTER SWITCHER TO PROCEED TO SW-ROOT.
       SEVENTY-SECTION SECTION 70.
       S70-GATE.
           GO TO S70-FIRST.
       S70-FIRST.
           COMPUTE N = N * 10 + 1.
           ALTER S70-GATE TO PROCEED TO S70-LATER.
           GO TO S70-END.
       S70-LATER.
           COMPUTE N = N * 10 + 2.
       S70-END.
           EXIT.
       KEEP-SECTION SECTION 75.
       K75-START.
           ALTER K75-GATE TO PROCEED TO K75-LATER.
           PERFORM FIXED-ADD-7.
           GO TO K75-GATE.
       K75-GATE.
           GO TO K75-FIRST.
       K75-FIRST.
           COMPUTE N = N * 10 + 1.
           GO TO K75-END.
       K75-LATER.
           COMPUTE N = N * 10 + 2.
       K75-END.
           EXIT.
       CHAIN-START SECTION 30.
       C-ONE.
           COMPUTE N = N * 10 + 1.
       CHAIN-MID SECTION 85.
       C-TWO.
           COMPUTE N = N * 10 + 2.
       CHAIN-FIX SECTION 40.
       C-THREE.
           COMPUTE N = N * 10 + 3.
       CHAIN-END SECTION 90.
       C-FOUR.
           COMPUTE N = N * 10 + 4.
           GO TO M-BACK2.
       CALL-SECTION SECTION 95.
       CALL-START.
           COMPUTE N = N * 10 + 1.
           CALL "SEGSUB" USING N.
           COMPUTE N = N * 10 + 2.
       HOP-ONE SECTION 86.
       H-ONE.
           COMPUTE N = N * 10 + 5.
       HOP-TWO SECTION 87.
       H-TWO.
           COMPUTE N = N * 10 + 6.
           GO TO M-BACK3.
