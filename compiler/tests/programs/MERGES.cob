       IDENTIFICATION DIVISION.
       PROGRAM-ID. MERGES.
      * MERGE of files in key order: USING two and three files, GIVING
      * a file or an OUTPUT PROCEDURE with RETURN, equal keys in the
      * order of the USING files, descending and several keys.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT FILE-A ASSIGN TO "MERGESA.TXT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT FILE-B ASSIGN TO "MERGESB.DAT"
               ORGANIZATION IS SEQUENTIAL.
           SELECT FILE-C ASSIGN TO "MERGESC.TXT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT FILE-OUT ASSIGN TO "MERGESO.TXT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT MERGE-FILE ASSIGN TO "MERGESWK".
       DATA DIVISION.
       FILE SECTION.
       FD  FILE-A.
       01  A-REC               PIC X(6).
       FD  FILE-B.
       01  B-REC               PIC X(6).
       FD  FILE-C.
       01  C-REC               PIC X(6).
       FD  FILE-OUT.
       01  OUT-REC             PIC X(6).
       SD  MERGE-FILE.
       01  M-REC.
           05  M-KEY           PIC 9(3).
           05  M-SUB           PIC X.
           05  M-FROM          PIC XX.
       WORKING-STORAGE SECTION.
       01  RESULT              PIC X(80).
       01  RESULT-AT           PIC 99.
       01  ENDED               PIC X.
       01  COUNTER             PIC 99.
       01  CASE-NAME           PIC X(8).
       01  EXPECTED            PIC X(80).
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT FILE-A.
           MOVE "001XA1" TO A-REC. WRITE A-REC.
           MOVE "004XA2" TO A-REC. WRITE A-REC.
           MOVE "007XA3" TO A-REC. WRITE A-REC.
           CLOSE FILE-A.
           OPEN OUTPUT FILE-B.
           MOVE "002XB1" TO B-REC. WRITE B-REC.
           MOVE "004XB2" TO B-REC. WRITE B-REC.
           MOVE "009XB3" TO B-REC. WRITE B-REC.
           CLOSE FILE-B.
           OPEN OUTPUT FILE-C.
           MOVE "003XC1" TO C-REC. WRITE C-REC.
           MOVE "004XC2" TO C-REC. WRITE C-REC.
           CLOSE FILE-C.
           MERGE MERGE-FILE ON ASCENDING KEY M-KEY
                USING FILE-A FILE-B GIVING FILE-OUT.
           MOVE "MERGE-01" TO CASE-NAME.
           MOVE "A1B1A2B2A3B3" TO EXPECTED.
           PERFORM READ-OUT.
      * Equal keys: the records of the file named first come first.
           MERGE MERGE-FILE ON ASCENDING KEY M-KEY
                USING FILE-B FILE-A GIVING FILE-OUT.
           MOVE "MERGE-02" TO CASE-NAME.
           MOVE "A1B1B2A2A3B3" TO EXPECTED.
           PERFORM READ-OUT.
           MERGE MERGE-FILE ON ASCENDING KEY M-KEY
                USING FILE-C FILE-A FILE-B
                OUTPUT PROCEDURE IS COLLECT.
           MOVE "MERGE-03" TO CASE-NAME.
           MOVE "A1B1C1C2A2B2A3B3 8" TO EXPECTED.
           PERFORM CHECK-RESULT.
      * Files in descending order of their keys, two keys.
           OPEN OUTPUT FILE-A.
           MOVE "009ZA1" TO A-REC. WRITE A-REC.
           MOVE "005YA2" TO A-REC. WRITE A-REC.
           MOVE "005XA3" TO A-REC. WRITE A-REC.
           CLOSE FILE-A.
           OPEN OUTPUT FILE-B.
           MOVE "008ZB1" TO B-REC. WRITE B-REC.
           MOVE "005ZB2" TO B-REC. WRITE B-REC.
           MOVE "005XB3" TO B-REC. WRITE B-REC.
           MOVE "001ZB4" TO B-REC. WRITE B-REC.
           CLOSE FILE-B.
           MERGE MERGE-FILE ON DESCENDING KEY M-KEY M-SUB
                USING FILE-A FILE-B GIVING FILE-OUT.
           MOVE "MERGE-04" TO CASE-NAME.
           MOVE "A1B1B2A2A3B3B4" TO EXPECTED.
           PERFORM READ-OUT.
           STOP RUN.

       READ-OUT.
           OPEN INPUT FILE-OUT.
           MOVE SPACES TO RESULT.
           MOVE 1 TO RESULT-AT.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ FILE-OUT
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE OUT-REC (5:2) TO RESULT (RESULT-AT:2)
                       ADD 2 TO RESULT-AT
               END-READ
           END-PERFORM.
           CLOSE FILE-OUT.
           PERFORM CHECK-RESULT.

       CHECK-RESULT.
           IF RESULT = EXPECTED
               DISPLAY CASE-NAME " OK"
           ELSE
               DISPLAY CASE-NAME " FAIL " RESULT
           END-IF.

       COLLECT.
           MOVE SPACES TO RESULT.
           MOVE 1 TO RESULT-AT.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               RETURN MERGE-FILE
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE M-FROM TO RESULT (RESULT-AT:2)
                       ADD 2 TO RESULT-AT
                       ADD 1 TO COUNTER
               END-RETURN
           END-PERFORM.
           MOVE COUNTER (2:1) TO RESULT (RESULT-AT + 1:1).
