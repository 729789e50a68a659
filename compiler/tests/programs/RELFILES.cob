       IDENTIFICATION DIVISION.
       PROGRAM-ID. RELFILES.
      * Relative files: sequential, random and dynamic access; WRITE,
      * READ, REWRITE and DELETE with INVALID KEY and NOT INVALID KEY,
      * START with =, > and NOT <, READ NEXT, the RELATIVE KEY as the
      * run sets it, and the FILE STATUS of each statement.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SEQ-FILE ASSIGN TO "RELF1.DAT"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS SEQUENTIAL
               RELATIVE KEY IS SEQ-KEY
               FILE STATUS IS SEQ-STATUS.
           SELECT RAN-FILE ASSIGN TO "RELF1.DAT"
               ORGANIZATION IS RELATIVE
               ACCESS MODE IS RANDOM
               RELATIVE KEY IS RAN-KEY
               FILE STATUS IS RAN-STATUS.
           SELECT DYN-FILE ASSIGN TO "RELF1.DAT"
               ORGANIZATION RELATIVE ACCESS DYNAMIC
               RELATIVE KEY DYN-KEY
               FILE STATUS DYN-STATUS.
           SELECT NO-FILE ASSIGN TO "RELFNO.DAT"
               ORGANIZATION IS RELATIVE
               FILE STATUS IS NO-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  SEQ-FILE.
       01  SEQ-REC.
           05  SEQ-NAME    PIC X(6).
           05  SEQ-NUM     PIC 9(3).
       FD  RAN-FILE.
       01  RAN-REC         PIC X(9).
       FD  DYN-FILE.
       01  DYN-REC.
           05  DYN-NAME    PIC X(6).
           05  DYN-NUM     PIC 9(3).
       FD  NO-FILE.
       01  NO-REC          PIC X(4).
       WORKING-STORAGE SECTION.
       01  SEQ-STATUS      PIC XX.
       01  RAN-STATUS      PIC XX.
       01  DYN-STATUS      PIC XX.
       01  NO-STATUS       PIC XX.
       01  SEQ-KEY         PIC 9(4).
       01  RAN-KEY         PIC 9(4) COMP.
       01  DYN-KEY         PIC 9(3).
       01  KEY-LIST.
           05  KEY-SEEN    PIC 9(3) OCCURS 5.
       01  COUNTER         PIC 9(3).
       01  BRANCH          PIC X(8).
       01  ENDED           PIC X.
       PROCEDURE DIVISION.
       MAIN.
      * Sequential WRITE numbers the records 1, 2, 3.
           OPEN OUTPUT SEQ-FILE.
           PERFORM VARYING COUNTER FROM 1 BY 1 UNTIL COUNTER > 3
               MOVE "SEQREC" TO SEQ-NAME
               MOVE COUNTER TO SEQ-NUM
               WRITE SEQ-REC
               MOVE SEQ-KEY TO KEY-SEEN (COUNTER)
           END-PERFORM.
           IF KEY-LIST = "001002003000000" AND SEQ-STATUS = "00"
               DISPLAY "REL-01 OK"
           ELSE DISPLAY "REL-01 FAIL " KEY-LIST " " SEQ-STATUS.
           CLOSE SEQ-FILE.
      * Random access: WRITE at a new number, at one that is taken.
           OPEN I-O RAN-FILE.
           MOVE 5 TO RAN-KEY.
           MOVE "RANREC005" TO RAN-REC.
           MOVE "NONE" TO BRANCH.
           WRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "REL-02 OK"
           ELSE DISPLAY "REL-02 FAIL " BRANCH " " RAN-STATUS.
           MOVE 2 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           WRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-WRITE.
           IF BRANCH = "INVALID" AND RAN-STATUS = "22"
               DISPLAY "REL-03 OK"
           ELSE DISPLAY "REL-03 FAIL " BRANCH " " RAN-STATUS.
      * READ of a number that is there, and of one that is not.
           MOVE 2 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           READ RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-READ.
           IF BRANCH = "VALID" AND RAN-REC = "SEQREC002"
               AND RAN-STATUS = "00"
               DISPLAY "REL-04 OK"
           ELSE DISPLAY "REL-04 FAIL " BRANCH " " RAN-STATUS.
           MOVE 4 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           READ RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-READ.
           IF BRANCH = "INVALID" AND RAN-STATUS = "23"
               DISPLAY "REL-05 OK"
           ELSE DISPLAY "REL-05 FAIL " BRANCH " " RAN-STATUS.
      * REWRITE and DELETE by number.
           MOVE 3 TO RAN-KEY.
           MOVE "CHANGE003" TO RAN-REC.
           MOVE "NONE" TO BRANCH.
           REWRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-REWRITE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "REL-06 OK"
           ELSE DISPLAY "REL-06 FAIL " BRANCH " " RAN-STATUS.
           MOVE 9 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           REWRITE RAN-REC INVALID KEY MOVE "INVALID" TO BRANCH
           END-REWRITE.
           IF BRANCH = "INVALID" AND RAN-STATUS = "23"
               DISPLAY "REL-07 OK"
           ELSE DISPLAY "REL-07 FAIL " BRANCH " " RAN-STATUS.
           MOVE 1 TO RAN-KEY.
           MOVE "NONE" TO BRANCH.
           DELETE RAN-FILE RECORD INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-DELETE.
           IF BRANCH = "VALID" AND RAN-STATUS = "00"
               DISPLAY "REL-08 OK"
           ELSE DISPLAY "REL-08 FAIL " BRANCH " " RAN-STATUS.
           MOVE "NONE" TO BRANCH.
           DELETE RAN-FILE INVALID KEY MOVE "INVALID" TO BRANCH
           END-DELETE.
      * GnuCOBOL 3.1 deletes a deleted record again (status 00).
           DISPLAY "REL-09 DELETED AGAIN " BRANCH " " RAN-STATUS.
           MOVE 1 TO RAN-KEY.
           READ RAN-FILE.
           IF RAN-STATUS = "23"
               DISPLAY "REL-10 OK"
           ELSE DISPLAY "REL-10 FAIL " RAN-STATUS.
           CLOSE RAN-FILE.
      * Dynamic access: START, then READ NEXT to the end.
           OPEN INPUT DYN-FILE.
           MOVE 1 TO DYN-KEY.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY IS NOT LESS THAN DYN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
               NOT INVALID KEY MOVE "VALID" TO BRANCH
           END-START.
           IF BRANCH = "VALID" AND DYN-STATUS = "00"
               DISPLAY "REL-11 OK"
           ELSE DISPLAY "REL-11 FAIL " BRANCH " " DYN-STATUS.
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
           IF KEY-LIST = "002003005000000" AND DYN-STATUS = "10"
               DISPLAY "REL-12 OK"
           ELSE DISPLAY "REL-12 FAIL " KEY-LIST " " DYN-STATUS.
           MOVE 4 TO DYN-KEY.
           MOVE "NONE" TO BRANCH.
           START DYN-FILE KEY = DYN-KEY
               INVALID KEY MOVE "INVALID" TO BRANCH
           END-START.
           IF BRANCH = "INVALID" AND DYN-STATUS = "23"
               DISPLAY "REL-13 OK"
           ELSE DISPLAY "REL-13 FAIL " BRANCH " " DYN-STATUS.
           MOVE 3 TO DYN-KEY.
           START DYN-FILE KEY IS GREATER THAN DYN-KEY.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-KEY = 5 AND DYN-NAME = "RANREC"
               DISPLAY "REL-14 OK"
           ELSE DISPLAY "REL-14 FAIL " DYN-STATUS " " DYN-KEY.
           MOVE 3 TO DYN-KEY.
           READ DYN-FILE.
           IF DYN-STATUS = "00" AND DYN-REC = "CHANGE003"
               DISPLAY "REL-15 OK"
           ELSE DISPLAY "REL-15 FAIL " DYN-STATUS " " DYN-REC.
           START DYN-FILE.
           READ DYN-FILE NEXT.
           IF DYN-STATUS = "00" AND DYN-KEY = 3
               DISPLAY "REL-16 OK"
           ELSE DISPLAY "REL-16 FAIL " DYN-STATUS " " DYN-KEY.
           CLOSE DYN-FILE.
      * Sequential READ presents the numbers of the records there.
           OPEN INPUT SEQ-FILE.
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
           IF KEY-LIST = "002003005000000" AND SEQ-STATUS = "10"
               DISPLAY "REL-17 OK"
           ELSE DISPLAY "REL-17 FAIL " KEY-LIST " " SEQ-STATUS.
           CLOSE SEQ-FILE.
           OPEN INPUT NO-FILE.
           IF NO-STATUS = "35"
               DISPLAY "REL-18 OK"
           ELSE DISPLAY "REL-18 FAIL " NO-STATUS.
           STOP RUN.
