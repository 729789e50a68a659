       IDENTIFICATION DIVISION.
       PROGRAM-ID. OPTIONAL.
      * SELECT OPTIONAL: an absent file opened INPUT reads as an empty
      * one, opened EXTEND or I-O it is made; WRITE FROM a literal and
      * from a figurative constant.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT OPTIONAL SEQ-FILE ASSIGN TO "OPTNO1.DAT"
               FILE STATUS IS SEQ-STATUS.
           SELECT OPTIONAL TEXT-FILE ASSIGN TO "OPTNO2.TXT"
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS TEXT-STATUS.
           SELECT OPTIONAL IDX-FILE ASSIGN TO "OPTNO3.DAT"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS IDX-STATUS.
           SELECT OPTIONAL REL-FILE ASSIGN TO "OPTNO4.DAT"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS RANDOM
               RELATIVE KEY IS REL-KEY
               FILE STATUS IS REL-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ-FILE.
       01  SEQ-REC         PIC X(6).
       FD  TEXT-FILE.
       01  TEXT-REC        PIC X(10).
       FD  IDX-FILE.
       01  IDX-REC.
           05  IDX-KEY     PIC X(2).
           05  IDX-DATA    PIC X(4).
       FD  REL-FILE.
       01  REL-REC         PIC X(4).
       WORKING-STORAGE SECTION.
       01  SEQ-STATUS      PIC XX.
       01  TEXT-STATUS     PIC XX.
       01  IDX-STATUS      PIC XX.
       01  REL-STATUS      PIC XX.
       01  REL-KEY         PIC 99.
       01  BRANCH          PIC X(8).
       PROCEDURE DIVISION.
       MAIN.
      * GnuCOBOL stores 05 for the OPEN of an absent OPTIONAL file;
      * cobolrt's OPEN succeeds with 00.
           OPEN INPUT SEQ-FILE.
           DISPLAY "OPT-01 OPEN INPUT OF AN ABSENT FILE " SEQ-STATUS.
           MOVE "NONE" TO BRANCH.
           READ SEQ-FILE AT END MOVE "AT END" TO BRANCH.
           IF BRANCH = "AT END" AND SEQ-STATUS = "10"
               DISPLAY "OPT-02 OK"
           ELSE DISPLAY "OPT-02 FAIL " BRANCH " " SEQ-STATUS.
           CLOSE SEQ-FILE.
           IF SEQ-STATUS = "00"
               DISPLAY "OPT-03 OK"
           ELSE DISPLAY "OPT-03 FAIL " SEQ-STATUS.
           OPEN EXTEND TEXT-FILE.
           DISPLAY "OPT-04 OPEN EXTEND OF AN ABSENT FILE " TEXT-STATUS.
           WRITE TEXT-REC FROM "LITERAL".
           WRITE TEXT-REC FROM ALL "*".
           IF TEXT-STATUS = "00"
               DISPLAY "OPT-05 OK"
           ELSE DISPLAY "OPT-05 FAIL " TEXT-STATUS.
           CLOSE TEXT-FILE.
           OPEN INPUT TEXT-FILE.
           READ TEXT-FILE.
           IF TEXT-STATUS = "00" AND TEXT-REC = "LITERAL"
               DISPLAY "OPT-06 OK"
           ELSE DISPLAY "OPT-06 FAIL " TEXT-STATUS " " TEXT-REC.
           READ TEXT-FILE.
           IF TEXT-STATUS = "00" AND TEXT-REC = ALL "*"
               DISPLAY "OPT-07 OK"
           ELSE DISPLAY "OPT-07 FAIL " TEXT-STATUS " " TEXT-REC.
           CLOSE TEXT-FILE.
           OPEN I-O IDX-FILE.
           DISPLAY "OPT-08 OPEN I-O OF AN ABSENT FILE " IDX-STATUS.
           WRITE IDX-REC FROM "K1DATA".
           MOVE SPACES TO IDX-REC.
           MOVE "K1" TO IDX-KEY.
           READ IDX-FILE.
           IF IDX-STATUS = "00" AND IDX-DATA = "DATA"
               DISPLAY "OPT-09 OK"
           ELSE DISPLAY "OPT-09 FAIL " IDX-STATUS " " IDX-REC.
           CLOSE IDX-FILE.
           OPEN INPUT REL-FILE.
           MOVE 1 TO REL-KEY.
           MOVE "NONE" TO BRANCH.
           READ REL-FILE INVALID KEY MOVE "INVALID" TO BRANCH.
      * A READ by number: cobolrt finds no record (23); GnuCOBOL
      * answers 10 and runs no INVALID KEY.
           DISPLAY "OPT-10 READ BY NUMBER " BRANCH " " REL-STATUS.
           CLOSE REL-FILE.
           STOP RUN.
