       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTS.
      * SORT: USING and GIVING files, INPUT and OUTPUT PROCEDUREs with
      * RELEASE [FROM] and RETURN [INTO] AT END / NOT AT END, several
      * keys of mixed directions, keys of DISPLAY (unsigned, signed,
      * SIGN LEADING SEPARATE), alphanumeric, COMP and COMP-3 items,
      * WITH DUPLICATES IN ORDER, records of other lengths than the sort
      * record's, an empty sort, procedures that are sections, a file
      * sorted into itself, SORT-RETURN, and indexed and relative files
      * as USING files.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-ONE ASSIGN TO "SORTSI1.TXT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT IN-TWO ASSIGN TO "SORTSI2.DAT"
               ORGANIZATION IS SEQUENTIAL.
           SELECT OUT-ONE ASSIGN TO "SORTSO1.TXT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT OUT-TWO ASSIGN TO "SORTSO2.DAT"
               ORGANIZATION IS SEQUENTIAL
               FILE STATUS IS OUT-TWO-STATUS.
           SELECT IDX-FILE ASSIGN TO "SORTSX.DAT"
               ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC
               RECORD KEY IS IDX-KEY
               FILE STATUS IS IDX-STATUS.
           SELECT REL-FILE ASSIGN TO "SORTSR.DAT"
               ORGANIZATION IS RELATIVE
               FILE STATUS IS REL-STATUS.
           SELECT WORK-FILE ASSIGN TO "SORTSWK".
           SELECT NUM-FILE ASSIGN TO "SORTSWN".
       DATA DIVISION.
       FILE SECTION.
       FD  IN-ONE.
       01  IN-ONE-REC          PIC X(8).
       FD  IN-TWO.
       01  IN-TWO-REC          PIC X(12).
       FD  OUT-ONE.
       01  OUT-ONE-REC         PIC X(8).
       FD  OUT-TWO.
       01  OUT-TWO-REC.
           05  OUT-TWO-DATA    PIC X(8).
           05  OUT-TWO-TAIL    PIC X(4).
       FD  IDX-FILE.
       01  IDX-REC.
           05  IDX-KEY         PIC X(3).
           05  IDX-REST        PIC X(5).
       FD  REL-FILE.
       01  REL-REC             PIC X(8).
       SD  WORK-FILE.
       01  WORK-REC.
           05  WK-NAME         PIC X(3).
           05  WK-NUM          PIC S9(3).
           05  WK-TAG          PIC X(2).
       01  WORK-OTHER          PIC X(5).
       SD  NUM-FILE
           RECORD CONTAINS 14 CHARACTERS.
       01  NUM-REC.
           05  NR-TAG          PIC X.
           05  NR-BIN          PIC S9(4) COMP.
           05  NR-PACK         PIC S9(5) COMP-3.
           05  NR-LEAD         PIC S9(2) SIGN LEADING SEPARATE.
           05  NR-BIG          PIC 9(6) COMP.
           05  NR-FILL         PIC X.
       WORKING-STORAGE SECTION.
       01  OUT-TWO-STATUS      PIC XX.
       01  IDX-STATUS          PIC XX.
       01  REL-STATUS          PIC XX.
       01  RESULT              PIC X(60).
       01  RESULT-AT           PIC 99.
       01  ENDED               PIC X.
       01  COUNTER             PIC 99.
       01  HOLD                PIC X(8).
       01  HOLD-NUM.
           05  HN-TAG          PIC X.
           05  HN-BIN          PIC S9(4) COMP.
           05  HN-PACK         PIC S9(5) COMP-3.
           05  HN-LEAD         PIC S9(2) SIGN LEADING SEPARATE.
           05  HN-BIG          PIC 9(6) COMP.
           05  HN-FILL         PIC X.
       01  CASE-NAME           PIC X(7).
       01  EXPECTED            PIC X(60).
       01  RELEASE-KIND        PIC 9.
       PROCEDURE DIVISION.
       MAIN SECTION.
       BEGIN.
           OPEN OUTPUT IN-ONE.
           MOVE "BBB012AA" TO IN-ONE-REC. WRITE IN-ONE-REC.
           MOVE "AAA005BB" TO IN-ONE-REC. WRITE IN-ONE-REC.
           MOVE "BBB001CC" TO IN-ONE-REC. WRITE IN-ONE-REC.
           MOVE "CCC100DD" TO IN-ONE-REC. WRITE IN-ONE-REC.
           MOVE "BBB003EE" TO IN-ONE-REC. WRITE IN-ONE-REC.
           CLOSE IN-ONE.
      * Descending names, then ascending signed numbers (00J is -1).
           SORT WORK-FILE ON DESCENDING KEY WK-NAME
                ON ASCENDING KEY WK-NUM
                USING IN-ONE GIVING OUT-ONE.
           MOVE "SORT-01" TO CASE-NAME.
           MOVE "CCCBBBBBBBBBAAA/DD/CC/EE/AA/BB" TO EXPECTED.
           PERFORM READ-OUT-ONE.
      * The same file, a key in the middle, ascending only.
           SORT WORK-FILE ON ASCENDING KEY WK-NUM
                USING IN-ONE GIVING OUT-ONE.
           MOVE "SORT-02" TO CASE-NAME.
           MOVE "BBBBBBAAABBBCCC/CC/EE/BB/AA/DD" TO EXPECTED.
           PERFORM READ-OUT-ONE.
      * USING two files of other lengths, GIVING two files.
           OPEN OUTPUT IN-TWO.
           MOVE "ABC007XYLONG" TO IN-TWO-REC. WRITE IN-TWO-REC.
           MOVE "ABC002QQLONG" TO IN-TWO-REC. WRITE IN-TWO-REC.
           CLOSE IN-TWO.
           SORT WORK-FILE ON ASCENDING KEY WK-NAME WK-NUM
                USING IN-ONE IN-TWO GIVING OUT-ONE OUT-TWO.
           MOVE "SORT-03" TO CASE-NAME.
           MOVE "AAAABCABCBBBBBBBBBCCC/BB/QQ/XY/CC/EE/AA/DD"
               TO EXPECTED.
           PERFORM READ-OUT-ONE.
           OPEN INPUT OUT-TWO.
           MOVE SPACES TO RESULT.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ OUT-TWO
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       ADD 1 TO COUNTER
                       IF COUNTER = 2
                           MOVE OUT-TWO-REC TO RESULT
                       END-IF
               END-READ
           END-PERFORM.
           CLOSE OUT-TWO.
           IF COUNTER = 7 AND RESULT = "ABC002QQ    "
                   AND OUT-TWO-STATUS = "00"
               DISPLAY "SORT-04 OK"
           ELSE
               DISPLAY "SORT-04 FAIL " COUNTER " " RESULT
           END-IF.
      * INPUT and OUTPUT PROCEDUREs, RELEASE FROM, RETURN INTO.
           MOVE 1 TO RELEASE-KIND.
           SORT WORK-FILE ON ASCENDING KEY WK-TAG
                INPUT PROCEDURE IS MAKE-RECORDS
                OUTPUT PROCEDURE IS COLLECT-RECORDS.
           MOVE "SORT-05" TO CASE-NAME.
           MOVE "ZZZ001AAYYY002MMXXX003ZZ3" TO EXPECTED.
           PERFORM CHECK-RESULT.
      * WITH DUPLICATES IN ORDER: equal keys come as they were released.
           MOVE 2 TO RELEASE-KIND.
           SORT WORK-FILE ON DESCENDING KEY WK-NUM
                WITH DUPLICATES IN ORDER
                INPUT PROCEDURE IS MAKE-RECORDS
                OUTPUT PROCEDURE IS COLLECT-RECORDS.
           MOVE "SORT-06" TO CASE-NAME.
           MOVE "DD1005A2DD2005A1DD3005A3EE0001B14" TO EXPECTED.
           PERFORM CHECK-RESULT.
      * No record released: the first RETURN is at end.
           MOVE 3 TO RELEASE-KIND.
           SORT WORK-FILE ON DESCENDING KEY WK-NUM
                INPUT PROCEDURE IS MAKE-RECORDS
                OUTPUT PROCEDURE IS COLLECT-RECORDS.
           MOVE "SORT-07" TO CASE-NAME.
           MOVE "0" TO EXPECTED.
           PERFORM CHECK-RESULT.
      * Procedures that are sections, THRU: binary, packed, leading
      * separate and large COMP keys.
           SORT NUM-FILE ON ASCENDING KEY NR-BIN
                INPUT PROCEDURE IS NUM-INPUT THRU NUM-INPUT-END
                OUTPUT PROCEDURE IS NUM-OUTPUT.
           MOVE "SORT-08" TO CASE-NAME.
           MOVE "CADB" TO EXPECTED.
           PERFORM CHECK-RESULT.
           SORT NUM-FILE ON DESCENDING KEY NR-PACK
                INPUT PROCEDURE IS NUM-INPUT THRU NUM-INPUT-END
                OUTPUT PROCEDURE IS NUM-OUTPUT.
           MOVE "SORT-09" TO CASE-NAME.
           MOVE "BDAC" TO EXPECTED.
           PERFORM CHECK-RESULT.
           SORT NUM-FILE ON ASCENDING KEY NR-LEAD NR-TAG
                INPUT PROCEDURE IS NUM-INPUT THRU NUM-INPUT-END
                OUTPUT PROCEDURE IS NUM-OUTPUT.
           MOVE "SORT-10" TO CASE-NAME.
           MOVE "DACB" TO EXPECTED.
           PERFORM CHECK-RESULT.
           SORT NUM-FILE ON DESCENDING KEY NR-BIG
                INPUT PROCEDURE IS NUM-INPUT THRU NUM-INPUT-END
                OUTPUT PROCEDURE IS NUM-OUTPUT.
           MOVE "SORT-11" TO CASE-NAME.
           MOVE "ACBD" TO EXPECTED.
           PERFORM CHECK-RESULT.
      * SORT-RETURN is 0 after a SORT.
           MOVE 7 TO SORT-RETURN.
      * A file sorted into itself.
           SORT WORK-FILE ON DESCENDING KEY WK-TAG
                USING OUT-ONE GIVING OUT-ONE.
           MOVE "SORT-12" TO CASE-NAME.
           MOVE "ABCABCBBBCCCBBBAAABBB/XY/QQ/EE/DD/CC/BB/AA"
               TO EXPECTED.
           PERFORM READ-OUT-ONE.
           IF SORT-RETURN = 0
               DISPLAY "SORT-13 OK"
           ELSE
               DISPLAY "SORT-13 FAIL " SORT-RETURN
           END-IF.
      * USING an indexed file (in key order) and a relative file.
           OPEN OUTPUT IDX-FILE.
           MOVE "AAA009Q1" TO IDX-REC. WRITE IDX-REC.
           MOVE "CCC007Q3" TO IDX-REC. WRITE IDX-REC.
           MOVE "BBB004Q2" TO IDX-REC. WRITE IDX-REC.
           CLOSE IDX-FILE.
           OPEN OUTPUT REL-FILE.
           MOVE "ZZZ001R1" TO REL-REC. WRITE REL-REC.
           MOVE "YYY000R2" TO REL-REC. WRITE REL-REC.
           CLOSE REL-FILE.
           SORT WORK-FILE ON ASCENDING KEY WK-NUM
                USING REL-FILE IDX-FILE GIVING OUT-ONE.
           MOVE "SORT-14" TO CASE-NAME.
           MOVE "YYYZZZBBBCCCAAA/R2/R1/Q2/Q3/Q1" TO EXPECTED.
           PERFORM READ-OUT-ONE.
           STOP RUN.

       READ-OUT-ONE.
           OPEN INPUT OUT-ONE.
           MOVE SPACES TO RESULT.
           MOVE 1 TO RESULT-AT.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ OUT-ONE
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE OUT-ONE-REC (1:3) TO RESULT (RESULT-AT:3)
                       ADD 3 TO RESULT-AT
               END-READ
           END-PERFORM.
           CLOSE OUT-ONE.
           OPEN INPUT OUT-ONE.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               READ OUT-ONE
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE "/" TO RESULT (RESULT-AT:1)
                       MOVE OUT-ONE-REC (7:2)
                           TO RESULT (RESULT-AT + 1:2)
                       ADD 3 TO RESULT-AT
               END-READ
           END-PERFORM.
           CLOSE OUT-ONE.
           PERFORM CHECK-RESULT.

       CHECK-RESULT.
           IF RESULT = EXPECTED
               DISPLAY CASE-NAME " OK"
           ELSE
               DISPLAY CASE-NAME " FAIL " RESULT
           END-IF.

       MAKE-RECORDS.
           IF RELEASE-KIND = 1
               MOVE "XXX003ZZ" TO HOLD
               RELEASE WORK-REC FROM HOLD
               MOVE "ZZZ001AA" TO WORK-REC
               RELEASE WORK-REC
               MOVE "YYY002MM" TO WORK-REC
               RELEASE WORK-REC
           END-IF.
           IF RELEASE-KIND = 2
               MOVE "DD1005A2" TO WORK-REC
               RELEASE WORK-REC
               MOVE "EE0001B1" TO WORK-REC
               RELEASE WORK-REC
               MOVE "DD2005A1" TO WORK-REC
               RELEASE WORK-REC
               MOVE "DD3005A3" TO WORK-REC
               RELEASE WORK-REC
           END-IF.

       COLLECT-RECORDS.
           MOVE SPACES TO RESULT.
           MOVE 1 TO RESULT-AT.
           MOVE 0 TO COUNTER.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               RETURN WORK-FILE INTO HOLD
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE HOLD TO RESULT (RESULT-AT:8)
                       ADD 8 TO RESULT-AT
                       ADD 1 TO COUNTER
               END-RETURN
           END-PERFORM.
           MOVE COUNTER (2:1) TO RESULT (RESULT-AT:1).

       NUM-RECORDS SECTION.
       NUM-INPUT.
           MOVE "A" TO HN-TAG. MOVE 12 TO HN-BIN. MOVE -300 TO HN-PACK.
           MOVE -5 TO HN-LEAD. MOVE 900000 TO HN-BIG.
           MOVE "." TO HN-FILL.
           RELEASE NUM-REC FROM HOLD-NUM.
           MOVE "B" TO HN-TAG. MOVE 300 TO HN-BIN. MOVE 4000 TO HN-PACK.
           MOVE 7 TO HN-LEAD. MOVE 5 TO HN-BIG.
           RELEASE NUM-REC FROM HOLD-NUM.
       NUM-MORE.
           MOVE "C" TO HN-TAG. MOVE -400 TO HN-BIN.
           MOVE -99999 TO HN-PACK. MOVE -5 TO HN-LEAD.
           MOVE 65536 TO HN-BIG.
           RELEASE NUM-REC FROM HOLD-NUM.
       NUM-INPUT-END.
           MOVE "D" TO HN-TAG. MOVE 299 TO HN-BIN. MOVE 0 TO HN-PACK.
           MOVE -6 TO HN-LEAD. MOVE 0 TO HN-BIG.
           RELEASE NUM-REC FROM HOLD-NUM.

       NUM-OUTPUT SECTION.
       NUM-COLLECT.
           MOVE SPACES TO RESULT.
           MOVE 1 TO RESULT-AT.
           MOVE "N" TO ENDED.
           PERFORM UNTIL ENDED = "Y"
               RETURN NUM-FILE
                   AT END MOVE "Y" TO ENDED
                   NOT AT END
                       MOVE NR-TAG TO RESULT (RESULT-AT:1)
                       ADD 1 TO RESULT-AT
               END-RETURN
           END-PERFORM.
