       IDENTIFICATION DIVISION.
       PROGRAM-ID. LONGPROG.
      * Written by make_long.sh: more than 4,095 lines. Each group
      * of paragraphs runs as one PERFORM THRU range and adds to
      * TOTAL; the program checks each sum.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TOTAL               PIC 9(9) VALUE 0.
       01  WORK                PIC 9(5) VALUE 0.
       01  STEPS               PIC 9(5) VALUE 0.
       01  BIG-STEPS           PIC 9(5) VALUE 0.
       01  SMALL-STEPS         PIC 9(5) VALUE 0.
       01  SLOTS.
           05  SLOT-N            PIC 9(5) OCCURS 50 TIMES.
       PROCEDURE DIVISION.
       MAIN.
           PERFORM G1-P001 THRU G1-END.
           IF TOTAL = 4675 DISPLAY "LONG-01 " TOTAL " OK"
               ELSE DISPLAY "LONG-01 " TOTAL " FAIL".
           PERFORM G2-P001 THRU G2-END.
           IF TOTAL = 9405 DISPLAY "LONG-02 " TOTAL " OK"
               ELSE DISPLAY "LONG-02 " TOTAL " FAIL".
           PERFORM G3-P001 THRU G3-END.
           IF TOTAL = 14190 DISPLAY "LONG-03 " TOTAL " OK"
               ELSE DISPLAY "LONG-03 " TOTAL " FAIL".
           PERFORM G4-P001 THRU G4-END.
           IF TOTAL = 19030 DISPLAY "LONG-04 " TOTAL " OK"
               ELSE DISPLAY "LONG-04 " TOTAL " FAIL".
           PERFORM G5-P001 THRU G5-END.
           IF TOTAL = 23925 DISPLAY "LONG-05 " TOTAL " OK"
               ELSE DISPLAY "LONG-05 " TOTAL " FAIL".
           PERFORM G6-P001 THRU G6-END.
           IF TOTAL = 28875 DISPLAY "LONG-06 " TOTAL " OK"
               ELSE DISPLAY "LONG-06 " TOTAL " FAIL".
           PERFORM G7-P001 THRU G7-END.
           IF TOTAL = 33880 DISPLAY "LONG-07 " TOTAL " OK"
               ELSE DISPLAY "LONG-07 " TOTAL " FAIL".
           PERFORM G8-P001 THRU G8-END.
           IF TOTAL = 38940 DISPLAY "LONG-08 " TOTAL " OK"
               ELSE DISPLAY "LONG-08 " TOTAL " FAIL".
           DISPLAY "LONG-09 " STEPS " " BIG-STEPS " " SMALL-STEPS.
           IF BIG-STEPS = 188 AND STEPS = 440
               DISPLAY "LONG-10 OK" ELSE DISPLAY "LONG-10 FAIL".
           PERFORM LAST-PARAGRAPH.
           STOP RUN.
       G1-P001.
      * Paragraph 1 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P002.
      * Paragraph 2 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P003.
      * Paragraph 3 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P004.
      * Paragraph 4 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P005.
      * Paragraph 5 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P006.
      * Paragraph 6 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P007.
      * Paragraph 7 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P008.
      * Paragraph 8 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P009.
      * Paragraph 9 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P010.
      * Paragraph 10 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P011.
      * Paragraph 11 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P012.
      * Paragraph 12 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P013.
      * Paragraph 13 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P014.
      * Paragraph 14 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P015.
      * Paragraph 15 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P016.
      * Paragraph 16 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P017.
      * Paragraph 17 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P018.
      * Paragraph 18 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P019.
      * Paragraph 19 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P020.
      * Paragraph 20 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P021.
      * Paragraph 21 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P022.
      * Paragraph 22 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P023.
      * Paragraph 23 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P024.
      * Paragraph 24 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P025.
      * Paragraph 25 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P026.
      * Paragraph 26 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P027.
      * Paragraph 27 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P028.
      * Paragraph 28 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P029.
      * Paragraph 29 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P030.
      * Paragraph 30 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P031.
      * Paragraph 31 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P032.
      * Paragraph 32 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P033.
      * Paragraph 33 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P034.
      * Paragraph 34 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P035.
      * Paragraph 35 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P036.
      * Paragraph 36 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P037.
      * Paragraph 37 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P038.
      * Paragraph 38 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P039.
      * Paragraph 39 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P040.
      * Paragraph 40 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P041.
      * Paragraph 41 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P042.
      * Paragraph 42 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P043.
      * Paragraph 43 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P044.
      * Paragraph 44 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P045.
      * Paragraph 45 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P046.
      * Paragraph 46 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P047.
      * Paragraph 47 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P048.
      * Paragraph 48 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P049.
      * Paragraph 49 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P050.
      * Paragraph 50 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P051.
      * Paragraph 51 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P052.
      * Paragraph 52 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P053.
      * Paragraph 53 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P054.
      * Paragraph 54 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-P055.
      * Paragraph 55 of group 1.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 1.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G1-END.
           EXIT.
       G2-P001.
      * Paragraph 1 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P002.
      * Paragraph 2 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P003.
      * Paragraph 3 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P004.
      * Paragraph 4 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P005.
      * Paragraph 5 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P006.
      * Paragraph 6 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P007.
      * Paragraph 7 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P008.
      * Paragraph 8 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P009.
      * Paragraph 9 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P010.
      * Paragraph 10 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P011.
      * Paragraph 11 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P012.
      * Paragraph 12 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P013.
      * Paragraph 13 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P014.
      * Paragraph 14 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P015.
      * Paragraph 15 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P016.
      * Paragraph 16 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P017.
      * Paragraph 17 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P018.
      * Paragraph 18 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P019.
      * Paragraph 19 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P020.
      * Paragraph 20 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P021.
      * Paragraph 21 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P022.
      * Paragraph 22 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P023.
      * Paragraph 23 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P024.
      * Paragraph 24 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P025.
      * Paragraph 25 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P026.
      * Paragraph 26 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P027.
      * Paragraph 27 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P028.
      * Paragraph 28 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P029.
      * Paragraph 29 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P030.
      * Paragraph 30 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P031.
      * Paragraph 31 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P032.
      * Paragraph 32 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P033.
      * Paragraph 33 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P034.
      * Paragraph 34 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P035.
      * Paragraph 35 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P036.
      * Paragraph 36 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P037.
      * Paragraph 37 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P038.
      * Paragraph 38 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P039.
      * Paragraph 39 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P040.
      * Paragraph 40 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P041.
      * Paragraph 41 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P042.
      * Paragraph 42 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P043.
      * Paragraph 43 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P044.
      * Paragraph 44 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P045.
      * Paragraph 45 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P046.
      * Paragraph 46 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P047.
      * Paragraph 47 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P048.
      * Paragraph 48 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P049.
      * Paragraph 49 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P050.
      * Paragraph 50 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P051.
      * Paragraph 51 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P052.
      * Paragraph 52 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P053.
      * Paragraph 53 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P054.
      * Paragraph 54 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-P055.
      * Paragraph 55 of group 2.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 2.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G2-END.
           EXIT.
       G3-P001.
      * Paragraph 1 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P002.
      * Paragraph 2 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P003.
      * Paragraph 3 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P004.
      * Paragraph 4 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P005.
      * Paragraph 5 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P006.
      * Paragraph 6 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P007.
      * Paragraph 7 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P008.
      * Paragraph 8 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P009.
      * Paragraph 9 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P010.
      * Paragraph 10 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P011.
      * Paragraph 11 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P012.
      * Paragraph 12 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P013.
      * Paragraph 13 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P014.
      * Paragraph 14 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P015.
      * Paragraph 15 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P016.
      * Paragraph 16 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P017.
      * Paragraph 17 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P018.
      * Paragraph 18 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P019.
      * Paragraph 19 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P020.
      * Paragraph 20 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P021.
      * Paragraph 21 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P022.
      * Paragraph 22 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P023.
      * Paragraph 23 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P024.
      * Paragraph 24 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P025.
      * Paragraph 25 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P026.
      * Paragraph 26 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P027.
      * Paragraph 27 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P028.
      * Paragraph 28 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P029.
      * Paragraph 29 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P030.
      * Paragraph 30 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P031.
      * Paragraph 31 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P032.
      * Paragraph 32 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P033.
      * Paragraph 33 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P034.
      * Paragraph 34 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P035.
      * Paragraph 35 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P036.
      * Paragraph 36 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P037.
      * Paragraph 37 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P038.
      * Paragraph 38 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P039.
      * Paragraph 39 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P040.
      * Paragraph 40 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P041.
      * Paragraph 41 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P042.
      * Paragraph 42 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P043.
      * Paragraph 43 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P044.
      * Paragraph 44 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P045.
      * Paragraph 45 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P046.
      * Paragraph 46 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P047.
      * Paragraph 47 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P048.
      * Paragraph 48 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P049.
      * Paragraph 49 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P050.
      * Paragraph 50 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P051.
      * Paragraph 51 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P052.
      * Paragraph 52 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P053.
      * Paragraph 53 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P054.
      * Paragraph 54 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-P055.
      * Paragraph 55 of group 3.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 3.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G3-END.
           EXIT.
       G4-P001.
      * Paragraph 1 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P002.
      * Paragraph 2 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P003.
      * Paragraph 3 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P004.
      * Paragraph 4 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P005.
      * Paragraph 5 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P006.
      * Paragraph 6 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P007.
      * Paragraph 7 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P008.
      * Paragraph 8 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P009.
      * Paragraph 9 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P010.
      * Paragraph 10 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P011.
      * Paragraph 11 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P012.
      * Paragraph 12 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P013.
      * Paragraph 13 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P014.
      * Paragraph 14 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P015.
      * Paragraph 15 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P016.
      * Paragraph 16 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P017.
      * Paragraph 17 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P018.
      * Paragraph 18 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P019.
      * Paragraph 19 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P020.
      * Paragraph 20 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P021.
      * Paragraph 21 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P022.
      * Paragraph 22 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P023.
      * Paragraph 23 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P024.
      * Paragraph 24 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P025.
      * Paragraph 25 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P026.
      * Paragraph 26 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P027.
      * Paragraph 27 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P028.
      * Paragraph 28 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P029.
      * Paragraph 29 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P030.
      * Paragraph 30 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P031.
      * Paragraph 31 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P032.
      * Paragraph 32 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P033.
      * Paragraph 33 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P034.
      * Paragraph 34 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P035.
      * Paragraph 35 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P036.
      * Paragraph 36 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P037.
      * Paragraph 37 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P038.
      * Paragraph 38 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P039.
      * Paragraph 39 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P040.
      * Paragraph 40 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P041.
      * Paragraph 41 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P042.
      * Paragraph 42 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P043.
      * Paragraph 43 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P044.
      * Paragraph 44 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P045.
      * Paragraph 45 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P046.
      * Paragraph 46 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P047.
      * Paragraph 47 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P048.
      * Paragraph 48 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P049.
      * Paragraph 49 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P050.
      * Paragraph 50 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P051.
      * Paragraph 51 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P052.
      * Paragraph 52 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P053.
      * Paragraph 53 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P054.
      * Paragraph 54 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-P055.
      * Paragraph 55 of group 4.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 4.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G4-END.
           EXIT.
       G5-P001.
      * Paragraph 1 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P002.
      * Paragraph 2 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P003.
      * Paragraph 3 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P004.
      * Paragraph 4 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P005.
      * Paragraph 5 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P006.
      * Paragraph 6 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P007.
      * Paragraph 7 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P008.
      * Paragraph 8 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P009.
      * Paragraph 9 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P010.
      * Paragraph 10 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P011.
      * Paragraph 11 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P012.
      * Paragraph 12 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P013.
      * Paragraph 13 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P014.
      * Paragraph 14 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P015.
      * Paragraph 15 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P016.
      * Paragraph 16 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P017.
      * Paragraph 17 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P018.
      * Paragraph 18 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P019.
      * Paragraph 19 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P020.
      * Paragraph 20 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P021.
      * Paragraph 21 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P022.
      * Paragraph 22 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P023.
      * Paragraph 23 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P024.
      * Paragraph 24 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P025.
      * Paragraph 25 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P026.
      * Paragraph 26 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P027.
      * Paragraph 27 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P028.
      * Paragraph 28 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P029.
      * Paragraph 29 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P030.
      * Paragraph 30 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P031.
      * Paragraph 31 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P032.
      * Paragraph 32 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P033.
      * Paragraph 33 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P034.
      * Paragraph 34 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P035.
      * Paragraph 35 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P036.
      * Paragraph 36 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P037.
      * Paragraph 37 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P038.
      * Paragraph 38 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P039.
      * Paragraph 39 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P040.
      * Paragraph 40 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P041.
      * Paragraph 41 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P042.
      * Paragraph 42 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P043.
      * Paragraph 43 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P044.
      * Paragraph 44 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P045.
      * Paragraph 45 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P046.
      * Paragraph 46 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P047.
      * Paragraph 47 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P048.
      * Paragraph 48 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P049.
      * Paragraph 49 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P050.
      * Paragraph 50 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P051.
      * Paragraph 51 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P052.
      * Paragraph 52 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P053.
      * Paragraph 53 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P054.
      * Paragraph 54 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-P055.
      * Paragraph 55 of group 5.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 5.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G5-END.
           EXIT.
       G6-P001.
      * Paragraph 1 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P002.
      * Paragraph 2 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P003.
      * Paragraph 3 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P004.
      * Paragraph 4 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P005.
      * Paragraph 5 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P006.
      * Paragraph 6 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P007.
      * Paragraph 7 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P008.
      * Paragraph 8 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P009.
      * Paragraph 9 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P010.
      * Paragraph 10 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P011.
      * Paragraph 11 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P012.
      * Paragraph 12 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P013.
      * Paragraph 13 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P014.
      * Paragraph 14 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P015.
      * Paragraph 15 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P016.
      * Paragraph 16 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P017.
      * Paragraph 17 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P018.
      * Paragraph 18 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P019.
      * Paragraph 19 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P020.
      * Paragraph 20 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P021.
      * Paragraph 21 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P022.
      * Paragraph 22 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P023.
      * Paragraph 23 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P024.
      * Paragraph 24 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P025.
      * Paragraph 25 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P026.
      * Paragraph 26 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P027.
      * Paragraph 27 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P028.
      * Paragraph 28 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P029.
      * Paragraph 29 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P030.
      * Paragraph 30 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P031.
      * Paragraph 31 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P032.
      * Paragraph 32 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P033.
      * Paragraph 33 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P034.
      * Paragraph 34 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P035.
      * Paragraph 35 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P036.
      * Paragraph 36 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P037.
      * Paragraph 37 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P038.
      * Paragraph 38 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P039.
      * Paragraph 39 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P040.
      * Paragraph 40 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P041.
      * Paragraph 41 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P042.
      * Paragraph 42 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P043.
      * Paragraph 43 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P044.
      * Paragraph 44 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P045.
      * Paragraph 45 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P046.
      * Paragraph 46 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P047.
      * Paragraph 47 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P048.
      * Paragraph 48 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P049.
      * Paragraph 49 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P050.
      * Paragraph 50 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P051.
      * Paragraph 51 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P052.
      * Paragraph 52 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P053.
      * Paragraph 53 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P054.
      * Paragraph 54 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-P055.
      * Paragraph 55 of group 6.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 6.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G6-END.
           EXIT.
       G7-P001.
      * Paragraph 1 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P002.
      * Paragraph 2 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P003.
      * Paragraph 3 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P004.
      * Paragraph 4 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P005.
      * Paragraph 5 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P006.
      * Paragraph 6 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P007.
      * Paragraph 7 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P008.
      * Paragraph 8 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P009.
      * Paragraph 9 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P010.
      * Paragraph 10 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P011.
      * Paragraph 11 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P012.
      * Paragraph 12 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P013.
      * Paragraph 13 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P014.
      * Paragraph 14 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P015.
      * Paragraph 15 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P016.
      * Paragraph 16 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P017.
      * Paragraph 17 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P018.
      * Paragraph 18 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P019.
      * Paragraph 19 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P020.
      * Paragraph 20 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P021.
      * Paragraph 21 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P022.
      * Paragraph 22 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P023.
      * Paragraph 23 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P024.
      * Paragraph 24 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P025.
      * Paragraph 25 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P026.
      * Paragraph 26 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P027.
      * Paragraph 27 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P028.
      * Paragraph 28 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P029.
      * Paragraph 29 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P030.
      * Paragraph 30 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P031.
      * Paragraph 31 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P032.
      * Paragraph 32 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P033.
      * Paragraph 33 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P034.
      * Paragraph 34 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P035.
      * Paragraph 35 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P036.
      * Paragraph 36 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P037.
      * Paragraph 37 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P038.
      * Paragraph 38 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P039.
      * Paragraph 39 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P040.
      * Paragraph 40 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P041.
      * Paragraph 41 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P042.
      * Paragraph 42 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P043.
      * Paragraph 43 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P044.
      * Paragraph 44 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P045.
      * Paragraph 45 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P046.
      * Paragraph 46 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P047.
      * Paragraph 47 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P048.
      * Paragraph 48 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P049.
      * Paragraph 49 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P050.
      * Paragraph 50 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P051.
      * Paragraph 51 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P052.
      * Paragraph 52 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P053.
      * Paragraph 53 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P054.
      * Paragraph 54 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-P055.
      * Paragraph 55 of group 7.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 7.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G7-END.
           EXIT.
       G8-P001.
      * Paragraph 1 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 1 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P002.
      * Paragraph 2 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 2 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P003.
      * Paragraph 3 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 3 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P004.
      * Paragraph 4 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 4 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P005.
      * Paragraph 5 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 5 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P006.
      * Paragraph 6 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 6 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(7).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P007.
      * Paragraph 7 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 7 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(8).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P008.
      * Paragraph 8 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 8 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(9).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P009.
      * Paragraph 9 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 9 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(10).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P010.
      * Paragraph 10 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 10 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(11).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P011.
      * Paragraph 11 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 11 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(12).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P012.
      * Paragraph 12 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 12 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(13).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P013.
      * Paragraph 13 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 13 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(14).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P014.
      * Paragraph 14 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 14 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(15).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P015.
      * Paragraph 15 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 15 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(16).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P016.
      * Paragraph 16 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 16 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(17).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P017.
      * Paragraph 17 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 17 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(18).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P018.
      * Paragraph 18 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 18 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(19).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P019.
      * Paragraph 19 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 19 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(20).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P020.
      * Paragraph 20 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 20 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(21).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P021.
      * Paragraph 21 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 21 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(22).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P022.
      * Paragraph 22 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 22 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(23).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P023.
      * Paragraph 23 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 23 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(24).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P024.
      * Paragraph 24 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 24 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(25).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P025.
      * Paragraph 25 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 25 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(26).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P026.
      * Paragraph 26 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 26 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(27).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P027.
      * Paragraph 27 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 27 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(28).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P028.
      * Paragraph 28 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 28 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(29).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P029.
      * Paragraph 29 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 29 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(30).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P030.
      * Paragraph 30 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 30 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(31).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P031.
      * Paragraph 31 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 31 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(32).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P032.
      * Paragraph 32 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 32 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(33).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P033.
      * Paragraph 33 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 33 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(34).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P034.
      * Paragraph 34 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 34 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(35).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P035.
      * Paragraph 35 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 35 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(36).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P036.
      * Paragraph 36 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 36 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(37).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P037.
      * Paragraph 37 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 37 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(38).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P038.
      * Paragraph 38 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 38 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(39).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P039.
      * Paragraph 39 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 39 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(40).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P040.
      * Paragraph 40 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 40 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(41).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P041.
      * Paragraph 41 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 41 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(42).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P042.
      * Paragraph 42 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 42 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(43).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P043.
      * Paragraph 43 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 43 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(44).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P044.
      * Paragraph 44 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 44 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(45).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P045.
      * Paragraph 45 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 45 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(46).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P046.
      * Paragraph 46 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 46 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(47).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P047.
      * Paragraph 47 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 47 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(48).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P048.
      * Paragraph 48 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 48 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(49).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P049.
      * Paragraph 49 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 49 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(50).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P050.
      * Paragraph 50 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 50 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(1).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P051.
      * Paragraph 51 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 51 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(2).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P052.
      * Paragraph 52 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 52 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(3).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P053.
      * Paragraph 53 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 53 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(4).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P054.
      * Paragraph 54 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 54 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(5).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-P055.
      * Paragraph 55 of group 8.
           ADD 1 TO STEPS.
           COMPUTE WORK = 55 * 3 + 8.
           ADD WORK TO TOTAL.
           MOVE WORK TO SLOT-N(6).
           IF WORK > 100
               ADD 1 TO BIG-STEPS
           ELSE
               ADD 1 TO SMALL-STEPS
           END-IF.
       G8-END.
           EXIT.
       LAST-PARAGRAPH.
           DISPLAY "LONG-11 " SLOT-N(1) " " SLOT-N(50).
