       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLER.
      * Static and dynamic CALL with USING; the called program changes
      * the caller's items and returns through EXIT PROGRAM.
      * LINK CALLEE
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  AMOUNT      PIC S9(5)V99 VALUE 100.
       01  NAME-TEXT   PIC X(10) VALUE "COBOL".
       01  PROG-NAME   PIC X(8) VALUE "CALLEE".
       01  CALLS       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
           CALL "CALLEE" USING AMOUNT NAME-TEXT.
           IF AMOUNT = 110.5 DISPLAY "CALL-01 OK"
               ELSE DISPLAY "CALL-01 FAIL".
           IF NAME-TEXT = "CALLED" DISPLAY "CALL-02 OK"
               ELSE DISPLAY "CALL-02 FAIL".
           CALL PROG-NAME USING AMOUNT NAME-TEXT.
           IF AMOUNT = 121 DISPLAY "CALL-03 OK"
               ELSE DISPLAY "CALL-03 FAIL".
           STOP RUN.
