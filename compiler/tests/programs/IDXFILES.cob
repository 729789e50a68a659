       IDENTIFICATION DIVISION.
       PROGRAM-ID. IDXFILES.
      * Indexed files: sequential, random and dynamic access; WRITE in
      * key order and out of it, READ by key, REWRITE, DELETE, START
      * with =, > and >= on the key and on a leading part of it, READ
      * NEXT, with INVALID KEY, NOT INVALID KEY and the FILE STATUS of
      * each statement. The key is not the first field of the record.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "IDXF1.DAT"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS SEQ-KEY
               FILE STATUS IS SEQ-STATUS.
           SELECT RAN-FILE ASSIGN TO "IDXF1.DAT"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS RANDOM
               RECORD KEY IS RAN-KEY
               FILE STATUS IS RAN-STATUS.
           SELECT DYN-FILE ASSIGN TO "IDXF1.DAT"
               ORGANIZATION INDEXED ACCESS DYNAMIC
               RECORD DYN-KEY
               FILE STATUS DYN-STATUS.
           SELECT NO-FILE ASSIGN TO "IDXFNO.DAT"
               ORGANIZATION IS INDEXED
               RECORD KEY IS NO-KEY
               FILE STATUS IS NO-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ-FILE.
       01  SEQ-REC.
           05  SEQ-NAME    PIC X(5).
           05  SEQ-KEY     PIC 9(3).
           05  SEQ-DATA    PIC X(4).
       FD  RAN-FILE.
       01  RAN-REC.
           05  RAN-NAME    PIC X(5).
           05  RAN-KEY     PIC 9(3).
           05  RAN-DATA    PIC X(4).
       FD  DYN-FILE.
       01  DYN-REC.
           05  DYN-NAME    PIC X(5).
           05  DYN-KEY     PIC 9(3).
           05  DYN-HEAD    REDEFINES DYN-KEY PIC X(2).
           05  DYN-DATA    PIC X(4).
       FD  NO-FILE.
       01  NO-REC.
           05  NO-KEY      PIC X(4).
       WORKING-STORAGE SECTION.
       01  SEQ-STATUS      PIC XX.
       01  RAN-STATUS      PIC XX.
       01  DYN-STATUS      PIC XX.
       01  NO-STATUS       PIC XX.
       01  KEY-LIST.
           05  KEY-SEEN    PIC 9(3) OCCURS 5.
       01  COUNTER         PIC 9(3).
       01  BRANCH          PIC X(8).
       01  ENDED           PIC X.
       01  HOLD-NAME       PIC X(5).
       PROCEDURE DIVISION.
       MAIN.
      * Sequential WRITE in key order, then one below the last key.
           OPEN OUTPUT SEQ-FILE.
           PERFORM VARYING COUNTER FROM 10 BY 10 UNTIL COUNTER > 30
               MOVE "FIRST" TO SEQ-NAME
               MOVE COUNTER TO SEQ-KEY
               MOVE "DATA" TO SEQ-DATA
               WRITE SEQ-REC
           END-PERFORM.
           IF SEQ-STATUS = "00"
               DISPLAY "IDX-01 OK"
           ELSE DISPLAY "IDX-01 FAIL " SEQ-STATUS.
           MOVE 25 TO SEQ-KEY.
           MOVE "NONE" TO BRANCH.
           WRITE SEQ-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "INVALID" AND SEQ-STATUS = "21"
               DISPLAY "IDX-02 OK"
           ELSE DISPLAY "IDX-02 FAIL " BRANCH " " SEQ-STATUS.
           MOVE 40 TO SEQ-KEY.
           MOVE "NONE" TO BRANCH.
           WRITE SEQ-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "VALID" AND SEQ-STATUS = "00"
               DISPLAY "IDX-03 OK"
           ELSE DISPLAY "IDX-03 FAIL " BRANCH " " SEQ-STATUS.
           CLOSE SEQ-FILE.
      * Random access: WRITE a new key and one that is there.
           OPEN I-O RAN-FILE.
           MOVE "RANDM" TO RAN-NAME.
           MOVE 15 TO RAN-KEY.
           MOVE "NEW " TO RAN-DATA.
           MOVE "NONE" TO BRANCH.
           WRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "IDX-04 OK"
           ELSE DISPLAY "IDX-04 FAIL " BRANCH " " RAN-STATUS.
           MOVE 20 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           WRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "INVALID" AND RAN-STATUS = "22"
               DISPLAY "IDX-05 OK"
           ELSE DISPLAY "IDX-05 FAIL " BRANCH " " RAN-STATUS.
      * READ by key.
           MOVE SPACES TO RAN-REC.
           MOVE 20 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           READ RAN-FILE KEY IS RAN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-READ.
           IF BRANCH = "VALID" AND RAN-REC = "FIRST020DATA"
               AND RAN-STATUS = "00"
               DISPLAY "IDX-06 OK"
           ELSE DISPLAY "IDX-06 FAIL " BRANCH " " RAN-STATUS.
           MOVE 99 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           READ RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH
           END-READ.
           IF BRANCH = "INVALID" AND RAN-STATUS = "23"
               DISPLAY "IDX-07 OK"
           ELSE DISPLAY "IDX-07 FAIL " BRANCH " " RAN-STATUS.
      * REWRITE and DELETE by key.
           MOVE "CHNGD030XXXX" TO RAN-REC.
           MOVE "NONE" TO BRANCH.
           REWRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-REWRITE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "IDX-08 OK"
           ELSE DISPLAY "IDX-08 FAIL " BRANCH " " RAN-STATUS.
           MOVE 99 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           REWRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
           END-REWRITE.
           IF BRANCH = "INVALID" AND RAN-STATUS = "23"
               DISPLAY "IDX-09 OK"
           ELSE DISPLAY "IDX-09 FAIL " BRANCH " " RAN-STATUS.
           MOVE 10 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           DELETE RAN-FILE RECORD INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-DELETE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "IDX-10 OK"
           ELSE DISPLAY "IDX-10 FAIL " BRANCH " " RAN-STATUS.
           MOVE "NONE" TO BRANCH.
           DELETE RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH
           END-DELETE.
           IF BRANCH = "INVALID" AND RAN-STATUS = "23"
               DISPLAY "IDX-11 OK"
           ELSE DISPLAY "IDX-11 FAIL " BRANCH " " RAN-STATUS.
           CLOSE RAN-FILE.
      * Dynamic access: START, READ NEXT to the end, READ by key.
           OPEN I-O DYN-FILE.
           MOVE 16 TO DYN-KEY.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY >= DYN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-START.
           IF BRANCH = "VALID" AND DYN-STATUS = "00"
               DISPLAY "IDX-12 OK"
           ELSE DISPLAY "IDX-12 FAIL " BRANCH " " DYN-STATUS.
           MOVE ZEROES TO KEY-LIST.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ DYN-FILE NEXT RECORD
                   AT END MOVE "Y" TO ENDED
                   NOT AT END ADD 1 TO COUNTER
                       MOVE DYN-KEY TO KEY-SEEN (COUNTER)
               END-READ
           END-PERFORM.
           IF KEY-LIST = "020030040000000" AND DYN-STATUS = "10"
               DISPLAY "IDX-13 OK"
           ELSE DISPLAY "IDX-13 FAIL " KEY-LIST " " DYN-STATUS.
           MOVE 20 TO DYN-KEY.
           START DYN-FILE KEY IS GREATER THAN DYN-KEY.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-REC = "CHNGD030XXXX"
               DISPLAY "IDX-14 OK"
           ELSE DISPLAY "IDX-14 FAIL " DYN-STATUS " " DYN-REC.
           MOVE 17 TO DYN-KEY.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY IS EQUAL TO DYN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
           END-START.
           IF BRANCH = "INVALID" AND DYN-STATUS = "23"
               DISPLAY "IDX-15 OK"
           ELSE DISPLAY "IDX-15 FAIL " BRANCH " " DYN-STATUS.
      * After a START that found nothing, cobolrt's READ NEXT stops at
      * the failed statement (34); GnuCOBOL's answers 46.
           READ DYN-FILE NEXT AT END CONTINUE END-READ.
           DISPLAY "IDX-16 READ NEXT AFTER START INVALID " DYN-STATUS.
           MOVE 15 TO DYN-KEY.
           READ DYN-FILE.
           IF DYN-STATUS = "00" AND DYN-REC = "RANDM015NEW "
               DISPLAY "IDX-17 OK"
           ELSE DISPLAY "IDX-17 FAIL " DYN-STATUS " " DYN-REC.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-KEY = 20
               DISPLAY "IDX-18 OK"
           ELSE DISPLAY "IDX-18 FAIL " DYN-STATUS " " DYN-KEY.
           MOVE "NEXT" TO DYN-DATA.
           REWRITE DYN-REC.
           IF DYN-STATUS = "00"
               DISPLAY "IDX-19 OK"
           ELSE DISPLAY "IDX-19 FAIL " DYN-STATUS.
      * START on a leading part of the key, then on the whole key.
           MOVE "03" TO DYN-HEAD.
           START DYN-FILE KEY IS NOT LESS THAN DYN-HEAD.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-KEY = 30
               DISPLAY "IDX-27 OK"
           ELSE DISPLAY "IDX-27 FAIL " DYN-STATUS " " DYN-KEY.
           MOVE "01" TO DYN-HEAD.
           START DYN-FILE KEY > DYN-HEAD.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-KEY = 20
               DISPLAY "IDX-28 OK"
           ELSE DISPLAY "IDX-28 FAIL " DYN-STATUS " " DYN-KEY.
           MOVE "04" TO DYN-HEAD.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY = DYN-HEAD
               INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-START.
           READ DYN-FILE NEXT.
           IF BRANCH = "VALID" AND DYN-KEY = 40
               DISPLAY "IDX-29 OK"
           ELSE DISPLAY "IDX-29 FAIL " BRANCH " " DYN-KEY.
           MOVE 30 TO DYN-KEY.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY = DYN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-START.
           READ DYN-FILE NEXT.
           IF BRANCH = "VALID" AND DYN-KEY = 30
               DISPLAY "IDX-30 OK"
           ELSE DISPLAY "IDX-30 FAIL " BRANCH " " DYN-KEY.
           CLOSE DYN-FILE.
      * Sequential READ in key order; READ, DELETE.
           OPEN I-O SEQ-FILE.
           MOVE ZEROES TO KEY-LIST.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ SEQ-FILE
                   AT END MOVE "Y" TO ENDED
                   NOT AT END ADD 1 TO COUNTER
                       MOVE SEQ-KEY TO KEY-SEEN (COUNTER)
               END-READ
           END-PERFORM.
           IF KEY-LIST = "015020030040000" AND SEQ-STATUS = "10"
               DISPLAY "IDX-20 OK"
           ELSE DISPLAY "IDX-20 FAIL " KEY-LIST " " SEQ-STATUS.
           CLOSE SEQ-FILE.
           OPEN I-O SEQ-FILE.
           READ SEQ-FILE.
           READ SEQ-FILE.
           IF SEQ-REC = "FIRST020NEXT"
               DISPLAY "IDX-21 OK"
           ELSE DISPLAY "IDX-21 FAIL " SEQ-REC.
           MOVE "THIRD" TO SEQ-NAME.
           REWRITE SEQ-REC.
           IF SEQ-STATUS = "00"
               DISPLAY "IDX-22 OK"
           ELSE DISPLAY "IDX-22 FAIL " SEQ-STATUS.
           READ SEQ-FILE.
           DELETE SEQ-FILE.
           IF SEQ-STATUS = "00"
               DISPLAY "IDX-23 OK"
           ELSE DISPLAY "IDX-23 FAIL " SEQ-STATUS.
           CLOSE SEQ-FILE.
           OPEN INPUT SEQ-FILE.
           MOVE ZEROES TO KEY-LIST.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ SEQ-FILE NEXT
                   AT END MOVE "Y" TO ENDED
                   NOT AT END ADD 1 TO COUNTER
                       MOVE SEQ-KEY TO KEY-SEEN (COUNTER)
                       IF SEQ-KEY = 20 MOVE SEQ-NAME TO HOLD-NAME
                       END-IF
               END-READ
           END-PERFORM.
           IF KEY-LIST = "015020040000000" AND HOLD-NAME = "THIRD"
               DISPLAY "IDX-24 OK"
           ELSE DISPLAY "IDX-24 FAIL " KEY-LIST.
           CLOSE SEQ-FILE.
      * REWRITE in sequential access of a key other than the one read:
      * cobolrt's handler answers 21; GnuCOBOL 3.1 answers 00.
           OPEN I-O SEQ-FILE.
           READ SEQ-FILE.
           MOVE 16 TO SEQ-KEY.
           MOVE "NONE" TO BRANCH.
           REWRITE SEQ-REC INVALID KEY MOVE "INVALID" TO BRANCH
           END-REWRITE.
           DISPLAY "IDX-25 REWRITE OF ANOTHER KEY " BRANCH " "
               SEQ-STATUS.
           CLOSE SEQ-FILE.
           OPEN INPUT NO-FILE.
           IF NO-STATUS = "35"
               DISPLAY "IDX-26 OK"
           ELSE DISPLAY "IDX-26 FAIL " NO-STATUS.
           STOP RUN.
