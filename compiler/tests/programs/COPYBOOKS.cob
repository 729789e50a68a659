       IDENTIFICATION DIVISION.
       PROGRAM-ID. COPYBOOKS.
      * COPY from an -I folder, with REPLACING of whole words and of
      * pseudo-text, in the DATA and the PROCEDURE DIVISION.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  COUNTER     PIC 99 VALUE 0.
       COPY RECDEF REPLACING ==X-RECORD== BY ==A-RECORD==
                             ==X-NAME== BY ==A-NAME==
                             ==X-BALANCE== BY ==A-BALANCE==.
       COPY RECDEF REPLACING X-RECORD BY B-RECORD
                             X-NAME BY B-NAME X-BALANCE BY B-BALANCE.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "ALICE" TO A-NAME.
           MOVE 12.5 TO A-BALANCE.
           MOVE A-RECORD TO B-RECORD.
           IF B-NAME = "ALICE" AND B-BALANCE = 12.5
               DISPLAY "COPY-01 OK" ELSE DISPLAY "COPY-01 FAIL".
           COPY BUMP.
           COPY BUMP.
           IF COUNTER = 2 DISPLAY "COPY-02 OK"
               ELSE DISPLAY "COPY-02 FAIL".
           STOP RUN.
