       IDENTIFICATION DIVISION.
       PROGRAM-ID. FILESTAT.
      * File status values of edge cases, as each run stores them:
      * relative number 0, CLOSE of a closed file, an indexed WRITE of
      * the last key again, READ after the end, OPEN I-O of an absent
      * file, READ NEXT after a READ by key in dynamic access; a READ
      * that fails past the end runs neither AT END nor NOT AT END and
      * moves nothing INTO.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT REL-FILE ASSIGN TO "FSTAT1.DAT"
               ORGANIZATION IS RELATIVE ACCESS MODE IS RANDOM
               RELATIVE KEY IS REL-KEY FILE STATUS IS REL-STATUS.
           SELECT IDX-FILE ASSIGN TO "FSTAT2.DAT"
               ORGANIZATION IS INDEXED ACCESS MODE IS SEQUENTIAL
               RECORD KEY IS IDX-KEY FILE STATUS IS IDX-STATUS.
           SELECT IDY-FILE ASSIGN TO "FSTAT3.DAT"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDY-KEY FILE STATUS IS IDY-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  REL-FILE.
       01  REL-REC PIC X(4).
       FD  IDX-FILE.
       01  IDX-REC.
           05 IDX-KEY PIC XX.
           05 IDX-D PIC XX.
       FD  IDY-FILE.
       01  IDY-REC.
           05 IDY-KEY PIC XX.
           05 IDY-D PIC XX.
       WORKING-STORAGE SECTION.
       01  REL-STATUS PIC XX.
       01  IDX-STATUS PIC XX.
       01  IDY-STATUS PIC XX.
       01  REL-KEY PIC 9(4).
       01  INTO-AREA PIC X(4).
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT REL-FILE.
           MOVE 0 TO REL-KEY.
           WRITE REL-REC FROM "ZERO".
           DISPLAY "FST-01 WRITE KEY 0 " REL-STATUS.
           MOVE 0 TO REL-KEY.
           CLOSE REL-FILE.
           OPEN I-O REL-FILE.
           READ REL-FILE.
           DISPLAY "FST-02 READ KEY 0 " REL-STATUS.
           CLOSE REL-FILE.
           CLOSE REL-FILE.
           DISPLAY "FST-03 CLOSE AGAIN " REL-STATUS.
           OPEN OUTPUT IDX-FILE.
           WRITE IDX-REC FROM "AA01".
           WRITE IDX-REC FROM "AA02".
           DISPLAY "FST-04 SAME KEY AGAIN " IDX-STATUS.
           CLOSE IDX-FILE.
           OPEN INPUT IDX-FILE.
           READ IDX-FILE.
           READ IDX-FILE.
           DISPLAY "FST-05 READ AT END " IDX-STATUS.
           READ IDX-FILE.
           DISPLAY "FST-06 READ AFTER END " IDX-STATUS.
           MOVE "----" TO INTO-AREA.
           READ IDX-FILE INTO INTO-AREA
               AT END DISPLAY "FST-10 FAIL AT END"
               NOT AT END DISPLAY "FST-10 FAIL NOT AT END"
           END-READ.
           READ IDX-FILE INTO INTO-AREA.
           DISPLAY "FST-10 NEITHER BRANCH " INTO-AREA.
           CLOSE IDX-FILE.
           OPEN I-O IDY-FILE.
           DISPLAY "FST-07 I-O ABSENT " IDY-STATUS.
           OPEN OUTPUT IDY-FILE.
           WRITE IDY-REC FROM "BB01".
           CLOSE IDY-FILE.
           OPEN INPUT IDY-FILE.
           MOVE "BB" TO IDY-KEY.
           READ IDY-FILE.
           DISPLAY "FST-08 READ " IDY-STATUS " " IDY-REC.
           READ IDY-FILE NEXT.
           DISPLAY "FST-09 READ NEXT AFTER READ " IDY-STATUS.
           CLOSE IDY-FILE.
           STOP RUN.
