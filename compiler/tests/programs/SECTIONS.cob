       IDENTIFICATION DIVISION.
       PROGRAM-ID. SECTIONS.
      * PERFORM of sections, GO TO inside a section, nested IF with
      * ELSE, NEXT SENTENCE and EXIT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TRAIL       PIC X(12) VALUE SPACES.
       01  AT-POS      PIC 99 VALUE 1.
       01  N           PIC 99 VALUE 0.
       01  A           PIC 9 VALUE 1.
       01  B           PIC 9 VALUE 2.
       PROCEDURE DIVISION.
       CONTROL-SECTION SECTION.
       BEGIN.
           PERFORM WORK-SECTION.
           IF N = 3 DISPLAY "SECT-01 OK" ELSE DISPLAY "SECT-01 FAIL".
           MOVE 0 TO N.
           PERFORM WORK-SECTION 2 TIMES.
           IF N = 6 DISPLAY "SECT-02 OK" ELSE DISPLAY "SECT-02 FAIL".
           IF A = 1
               IF B = 3
                   DISPLAY "SECT-03 FAIL"
               ELSE
                   IF B = 2
                       DISPLAY "SECT-03 OK"
                   ELSE
                       DISPLAY "SECT-03 FAIL"
                   END-IF
               END-IF
           ELSE
               DISPLAY "SECT-03 FAIL"
           END-IF.
           IF A = 1 NEXT SENTENCE
           ELSE DISPLAY "SECT-04 FAIL".
           DISPLAY "SECT-04 OK".
           PERFORM JUMPER-SECTION.
           IF N = 10 DISPLAY "SECT-05 OK" ELSE DISPLAY "SECT-05 FAIL".
           PERFORM STEP-TWO THRU STEP-THREE.
           IF N = 12 DISPLAY "SECT-06 OK" ELSE DISPLAY "SECT-06 FAIL".
           STOP RUN.
       WORK-SECTION SECTION.
       STEP-ONE.
           ADD 1 TO N.
       STEP-TWO.
           ADD 1 TO N.
       STEP-THREE.
           ADD 1 TO N.
       JUMPER-SECTION SECTION.
       J-START.
           MOVE 9 TO N.
           GO TO J-END.
       J-SKIPPED.
           MOVE 0 TO N.
       J-END.
           ADD 1 TO N.
           EXIT.
