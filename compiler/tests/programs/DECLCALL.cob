       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLCALL.
      * A program with DECLARATIVES calls one whose file fails: the
      * called program's failure runs none of its caller's procedures,
      * and the caller's own still run after the CALL, also for a
      * statement in an independent segment.
      * LINK DECLSUB
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSING-FILE ASSIGN TO "DCALLNO.DAT".
       DATA DIVISION.
       FILE SECTION.
       FD  MISSING-FILE.
       01  MISSING-REC     PIC X(4).
       WORKING-STORAGE SECTION.
       01  USE-COUNT       PIC 99 VALUE 0.
       01  SUB-STATUS      PIC XX.
       PROCEDURE DIVISION.
       DECLARATIVES.
       INPUT-ERRORS SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON INPUT.
       INPUT-FIRST.
           ADD 1 TO USE-COUNT.
       END DECLARATIVES.
       MAIN SECTION 50.
       MAIN-FIRST.
           CALL "DECLSUB" USING SUB-STATUS.
           IF USE-COUNT = 0 AND SUB-STATUS = "35"
               DISPLAY "DCC-01 OK"
           ELSE DISPLAY "DCC-01 FAIL " USE-COUNT " " SUB-STATUS.
           OPEN INPUT MISSING-FILE.
           IF USE-COUNT = 1
               DISPLAY "DCC-02 OK"
           ELSE DISPLAY "DCC-02 FAIL " USE-COUNT.
           STOP RUN.
