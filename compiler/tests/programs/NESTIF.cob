       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTIF.
      * Nested IF as older programs write it: ELSE pairing with the
      * nearest IF, NEXT SENTENCE in inner and outer branches, a period
      * closing every open IF, END-IF inside sentences, CONTINUE, and
      * conditional statements inside IF branches.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A                   PIC 9 VALUE 1.
       01  B                   PIC 9 VALUE 2.
       01  C                   PIC 9 VALUE 3.
       01  TRACE-TEXT          PIC X(10) VALUE SPACES.
       01  T                   PIC 99 VALUE 0.
       01  SMALL               PIC 9 VALUE 9.
       PROCEDURE DIVISION.
       MAIN.
           IF A = 1
               IF B = 3
                   DISPLAY "NIF-01 FAIL"
               ELSE
                   DISPLAY "NIF-01 OK".
           IF A = 2
               IF B = 2
                   DISPLAY "NIF-02 FAIL"
               ELSE
                   DISPLAY "NIF-02 FAIL".
           DISPLAY "NIF-02 OK".
           IF A = 1
               IF B = 2
                   NEXT SENTENCE
               ELSE
                   DISPLAY "NIF-03 FAIL"
               END-IF
               DISPLAY "NIF-03 FAIL".
           DISPLAY "NIF-03 OK".
           IF A = 1
               IF B = 2
                   IF C = 4
                       DISPLAY "NIF-04 FAIL"
                   ELSE
                       ADD 1 TO T
                   END-IF
                   ADD 10 TO T
               ELSE
                   DISPLAY "NIF-04 FAIL"
               END-IF
               ADD 20 TO T
           END-IF.
           DISPLAY "NIF-04 " T.
           MOVE 0 TO T.
           IF A = 1 ADD 1 TO T IF B = 9 ADD 2 TO T ELSE ADD 4 TO T.
           DISPLAY "NIF-05 " T.
           IF A = 1 CONTINUE ELSE DISPLAY "NIF-06 FAIL".
           DISPLAY "NIF-06 OK".
           IF A NOT = 1 NEXT SENTENCE ELSE MOVE 0 TO T
               ADD 5 TO T ADD 6 TO T.
           DISPLAY "NIF-07 " T.
           IF A = 1
               ADD 5 TO SMALL
                   ON SIZE ERROR DISPLAY "NIF-08 SIZE"
                   NOT ON SIZE ERROR DISPLAY "NIF-08 FAIL"
               END-ADD
               DISPLAY "NIF-09 AFTER ADD"
           ELSE
               DISPLAY "NIF-08 FAIL".
           IF A = 1
               IF B = 2 AND C = 3
                   PERFORM SET-TRACE
                   IF TRACE-TEXT = "TRACED"
                       DISPLAY "NIF-10 OK"
                   END-IF
               END-IF
           ELSE
               DISPLAY "NIF-10 FAIL"
           END-IF.
           IF A > B
               DISPLAY "NIF-11 FAIL"
           ELSE IF B > C
               DISPLAY "NIF-11 FAIL"
           ELSE IF C = 3
               DISPLAY "NIF-11 OK"
           ELSE
               DISPLAY "NIF-11 FAIL".
           MOVE 0 TO T.
           IF A = 1 IF B = 2 IF C = 3 ADD 1 TO T ELSE ADD 2 TO T
               ELSE ADD 4 TO T ELSE ADD 8 TO T.
           DISPLAY "NIF-12 " T.
           STOP RUN.
       SET-TRACE.
           MOVE "TRACED" TO TRACE-TEXT.
