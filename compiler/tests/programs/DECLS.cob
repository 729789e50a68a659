       IDENTIFICATION DIVISION.
       PROGRAM-ID. DECLS.
      * DECLARATIVES: USE AFTER STANDARD ERROR procedures on one file
      * and on the INPUT, OUTPUT and I-O modes; a file's own procedure
      * before its mode's; procedures of two paragraphs, one PERFORMing
      * the other; AT END and INVALID KEY phrases that take the failure
      * themselves; a PERFORM of a declarative section.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSING-FILE ASSIGN TO "DECLNO.DAT"
               FILE STATUS IS MISSING-STATUS.
           SELECT SEQ-FILE ASSIGN TO "DECLS1.DAT".
           SELECT IDX-FILE ASSIGN TO "DECLS2.DAT"
               ORGANIZATION IS INDEXED
               RECORD KEY IS IDX-KEY
               FILE STATUS IS IDX-STATUS.
           SELECT RAN-FILE ASSIGN TO "DECLS2.DAT"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS RANDOM
               RECORD KEY IS RAN-KEY
               FILE STATUS IS RAN-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  MISSING-FILE.
       01  MISSING-REC     PIC X(4).
       FD  SEQ-FILE.
       01  SEQ-REC         PIC X(4).
       FD  IDX-FILE.
       01  IDX-REC.
           05  IDX-KEY     PIC 9.
           05  IDX-DATA    PIC X(3).
       FD  RAN-FILE.
       01  RAN-REC.
           05  RAN-KEY     PIC 9.
           05  RAN-DATA    PIC X(3).
       WORKING-STORAGE SECTION.
       01  MISSING-STATUS  PIC XX.
       01  IDX-STATUS      PIC XX.
       01  RAN-STATUS      PIC XX.
       01  SEEN-STATUS     PIC XX.
       01  MISSING-COUNT   PIC 99 VALUE 0.
       01  INPUT-COUNT     PIC 99 VALUE 0.
       01  OUTPUT-COUNT    PIC 99 VALUE 0.
       01  IO-COUNT        PIC 99 VALUE 0.
       01  IO-HALVES       PIC 99 VALUE 0.
       01  BRANCH          PIC X(8).
       PROCEDURE DIVISION.
       DECLARATIVES.
       MISSING-ERRORS SECTION.
           USE AFTER STANDARD ERROR PROCEDURE ON MISSING-FILE.
       MISSING-FIRST.
           ADD 1 TO MISSING-COUNT.
           MOVE MISSING-STATUS TO SEEN-STATUS.
       MISSING-SECOND.
           ADD 10 TO MISSING-COUNT.
       INPUT-ERRORS SECTION.
           USE AFTER EXCEPTION PROCEDURE ON INPUT.
       INPUT-FIRST.
           ADD 1 TO INPUT-COUNT.
       OUTPUT-ERRORS SECTION.
           USE AFTER STANDARD EXCEPTION PROCEDURE OUTPUT.
       OUTPUT-FIRST.
           ADD 1 TO OUTPUT-COUNT.
           MOVE IDX-STATUS TO SEEN-STATUS.
       IO-ERRORS SECTION.
           USE AFTER ERROR PROCEDURE ON I-O.
       IO-FIRST.
           PERFORM IO-SECOND.
           MOVE RAN-STATUS TO SEEN-STATUS.
       IO-SECOND.
           ADD 1 TO IO-HALVES.
           IF IO-HALVES = 2 OR 4 OR 6 ADD 1 TO IO-COUNT.
       END DECLARATIVES.
       MAIN SECTION.
       MAIN-FIRST.
           OPEN INPUT MISSING-FILE.
           IF MISSING-COUNT = 11 AND SEEN-STATUS = "35"
               AND INPUT-COUNT = 0
               DISPLAY "DCL-01 OK"
           ELSE DISPLAY "DCL-01 FAIL " MISSING-COUNT " " SEEN-STATUS
               " " INPUT-COUNT.
           OPEN OUTPUT SEQ-FILE.
           MOVE "ONE" TO SEQ-REC.
           WRITE SEQ-REC.
           CLOSE SEQ-FILE.
           OPEN INPUT SEQ-FILE.
           READ SEQ-FILE.
           READ SEQ-FILE.
           IF INPUT-COUNT = 1 AND OUTPUT-COUNT = 0
               DISPLAY "DCL-02 OK"
           ELSE DISPLAY "DCL-02 FAIL " INPUT-COUNT " " OUTPUT-COUNT.
           CLOSE SEQ-FILE.
           OPEN INPUT SEQ-FILE.
           READ SEQ-FILE.
           MOVE "NONE" TO BRANCH.
           READ SEQ-FILE AT END MOVE "AT END" TO BRANCH.
           IF INPUT-COUNT = 1 AND BRANCH = "AT END"
               DISPLAY "DCL-03 OK"
           ELSE DISPLAY "DCL-03 FAIL " INPUT-COUNT " " BRANCH.
           CLOSE SEQ-FILE.
           OPEN OUTPUT IDX-FILE.
           MOVE "2TWO" TO IDX-REC.
           WRITE IDX-REC.
           MOVE "1ONE" TO IDX-REC.
           WRITE IDX-REC.
           IF OUTPUT-COUNT = 1 AND SEEN-STATUS = "21"
               DISPLAY "DCL-04 OK"
           ELSE DISPLAY "DCL-04 FAIL " OUTPUT-COUNT " " SEEN-STATUS.
           CLOSE IDX-FILE.
           OPEN I-O RAN-FILE.
           MOVE 5 TO RAN-KEY.
           READ RAN-FILE.
           IF IO-COUNT = 1 AND SEEN-STATUS = "23"
               DISPLAY "DCL-05 OK"
           ELSE DISPLAY "DCL-05 FAIL " IO-COUNT " " SEEN-STATUS.
           MOVE "NONE" TO BRANCH.
           READ RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH.
           IF IO-COUNT = 1 AND BRANCH = "INVALID"
               DISPLAY "DCL-06 OK"
           ELSE DISPLAY "DCL-06 FAIL " IO-COUNT " " BRANCH.
           MOVE "2AGN" TO RAN-REC.
           WRITE RAN-REC.
           IF IO-COUNT = 2 AND SEEN-STATUS = "22"
               DISPLAY "DCL-07 OK"
           ELSE DISPLAY "DCL-07 FAIL " IO-COUNT " " SEEN-STATUS.
           MOVE 7 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           DELETE RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH.
           IF IO-COUNT = 2 AND BRANCH = "INVALID"
               DISPLAY "DCL-08 OK"
           ELSE DISPLAY "DCL-08 FAIL " IO-COUNT " " BRANCH.
           MOVE 2 TO RAN-KEY.
           READ RAN-FILE.
           IF IO-COUNT = 2 AND RAN-REC = "2TWO"
               DISPLAY "DCL-09 OK"
           ELSE DISPLAY "DCL-09 FAIL " IO-COUNT " " RAN-REC.
           CLOSE RAN-FILE.
           PERFORM INPUT-ERRORS.
           IF INPUT-COUNT = 2 AND IO-HALVES = 4
               DISPLAY "DCL-10 OK"
           ELSE DISPLAY "DCL-10 FAIL " INPUT-COUNT " " IO-HALVES.
           STOP RUN.
