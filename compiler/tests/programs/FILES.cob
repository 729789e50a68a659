       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILES.
      * Record and line sequential files: OPEN, WRITE, READ with AT END
      * and NOT AT END, READ INTO, WRITE FROM, REWRITE, EXTEND, CLOSE,
      * FILE STATUS, and a file name from a data item, read at each OPEN.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT RECS ASSIGN TO "FILESR.DAT"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS RECS-STATUS.
           SELECT TEXTS ASSIGN TO TEXT-NAME
               ORGANIZATION IS LINE SEQUENTIAL
               FILE STATUS IS TEXT-STATUS.
           SELECT NOFILE ASSIGN TO "FILESNO.DAT"
               FILE STATUS IS NOFILE-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  RECS.
       01  REC.
           05  REC-KEY     PIC 9(3).
           05  REC-NAME    PIC X(7).
       FD  TEXTS.
       01  TEXT-LINE       PIC X(20).
       01  TEXT-SHORT      PIC X(5).
       FD  NOFILE.
       01  NOFILE-REC      PIC X(4).
       WORKING-STORAGE SECTION.
       01  RECS-STATUS     PIC XX.
       01  TEXT-STATUS     PIC XX.
       01  NOFILE-STATUS   PIC XX.
       01  TEXT-NAME       PIC X(12) VALUE "FILEST.TXT".
       01  COUNTER         PIC 9(3) VALUE 0.
       01  ENDED           PIC X VALUE "N".
       01  HOLD            PIC X(10).
       01  SUM-KEYS        PIC 9(5) VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT RECS.
           IF RECS-STATUS = "00" DISPLAY "FILE-01 OK"
               ELSE DISPLAY "FILE-01 FAIL " RECS-STATUS.
           PERFORM VARYING COUNTER FROM 1 BY 1 UNTIL COUNTER > 3
               MOVE COUNTER TO REC-KEY
               MOVE "NAME" TO REC-NAME
               WRITE REC
           END-PERFORM.
           MOVE "004FROM" TO HOLD.
           WRITE REC FROM HOLD.
           CLOSE RECS.
           OPEN INPUT RECS.
           MOVE 0 TO COUNTER.
           PERFORM UNTIL ENDED = "Y"
               READ RECS
                   AT END MOVE "Y" TO ENDED
                   NOT AT END ADD 1 TO COUNTER
                              ADD REC-KEY TO SUM-KEYS
               END-READ
           END-PERFORM.
           IF COUNTER = 4 AND SUM-KEYS = 10 DISPLAY "FILE-02 OK"
               ELSE DISPLAY "FILE-02 FAIL " COUNTER " " SUM-KEYS.
           IF RECS-STATUS = "10" DISPLAY "FILE-03 OK"
               ELSE DISPLAY "FILE-03 FAIL " RECS-STATUS.
           CLOSE RECS.
           OPEN I-O RECS.
           READ RECS.
           READ RECS INTO HOLD.
           IF HOLD = "002NAME" DISPLAY "FILE-04 OK"
               ELSE DISPLAY "FILE-04 FAIL " HOLD.
           MOVE "CHANGED" TO REC-NAME.
           REWRITE REC.
           IF RECS-STATUS = "00" DISPLAY "FILE-05 OK"
               ELSE DISPLAY "FILE-05 FAIL " RECS-STATUS.
           CLOSE RECS.
           OPEN EXTEND RECS.
           MOVE "005EXTEND" TO REC.
           WRITE REC.
           CLOSE RECS.
           OPEN INPUT RECS.
           READ RECS.
           READ RECS.
           IF REC = "002CHANGED" DISPLAY "FILE-06 OK"
               ELSE DISPLAY "FILE-06 FAIL " REC.
           READ RECS. READ RECS. READ RECS.
           IF REC = "005EXTEND" DISPLAY "FILE-07 OK"
               ELSE DISPLAY "FILE-07 FAIL " REC.
           READ RECS AT END DISPLAY "FILE-08 OK"
               NOT AT END DISPLAY "FILE-08 FAIL".
           CLOSE RECS.
           OPEN INPUT NOFILE.
           IF NOFILE-STATUS = "35" DISPLAY "FILE-09 OK"
               ELSE DISPLAY "FILE-09 FAIL " NOFILE-STATUS.
           CLOSE NOFILE.
           OPEN OUTPUT TEXTS.
           MOVE "FIRST LINE" TO TEXT-LINE.
           WRITE TEXT-LINE.
           MOVE "SHORT" TO TEXT-SHORT.
           WRITE TEXT-SHORT.
           MOVE "THIRD" TO HOLD.
           WRITE TEXT-LINE FROM HOLD.
           CLOSE TEXTS.
           OPEN INPUT TEXTS.
           READ TEXTS.
           IF TEXT-LINE = "FIRST LINE" DISPLAY "FILE-10 OK"
               ELSE DISPLAY "FILE-10 FAIL " TEXT-LINE.
           READ TEXTS.
           IF TEXT-LINE = "SHORT" DISPLAY "FILE-11 OK"
               ELSE DISPLAY "FILE-11 FAIL " TEXT-LINE.
           READ TEXTS INTO HOLD
               AT END DISPLAY "FILE-12 FAIL"
               NOT AT END
                   IF HOLD = "THIRD" DISPLAY "FILE-12 OK"
                   ELSE DISPLAY "FILE-12 FAIL " HOLD
                   END-IF
           END-READ.
           READ TEXTS AT END DISPLAY "FILE-13 OK".
           IF TEXT-STATUS = "10" DISPLAY "FILE-14 OK"
               ELSE DISPLAY "FILE-14 FAIL " TEXT-STATUS.
           CLOSE TEXTS.
           OPEN OUTPUT RECS TEXTS.
           CLOSE RECS TEXTS.
           IF RECS-STATUS = "00" AND TEXT-STATUS = "00"
               DISPLAY "FILE-15 OK"
               ELSE DISPLAY "FILE-15 FAIL " RECS-STATUS TEXT-STATUS.
           MOVE "FILESU.TXT" TO TEXT-NAME.
           OPEN OUTPUT TEXTS.
           MOVE "OTHER FILE" TO TEXT-LINE.
           WRITE TEXT-LINE.
           CLOSE TEXTS.
           MOVE "FILEST.TXT" TO TEXT-NAME.
           OPEN INPUT TEXTS.
           READ TEXTS AT END MOVE SPACES TO TEXT-LINE.
           IF TEXT-LINE = SPACES DISPLAY "FILE-16 OK"
               ELSE DISPLAY "FILE-16 FAIL " TEXT-LINE.
           CLOSE TEXTS.
           MOVE "FILESU.TXT" TO TEXT-NAME.
           OPEN INPUT TEXTS.
           READ TEXTS.
           IF TEXT-LINE = "OTHER FILE" DISPLAY "FILE-17 OK"
               ELSE DISPLAY "FILE-17 FAIL " TEXT-LINE.
           CLOSE TEXTS.
           STOP RUN.
