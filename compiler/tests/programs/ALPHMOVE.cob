       IDENTIFICATION DIVISION.
       PROGRAM-ID. ALPHMOVE.
      * Alphanumeric and group moves: padding and truncation, JUSTIFIED
      * RIGHT cutting on the left, figurative constants and ALL
      * literals of several characters, group to elementary and back,
      * overlapping groups, alphabetic items and HIGH-/LOW-VALUE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SHORT-X             PIC X(3).
       01  LONG-X              PIC X(12).
       01  JUST-X              PIC X(6) JUSTIFIED RIGHT.
       01  JUST-S              PIC X(3) JUSTIFIED.
       01  ALPHA-A             PIC A(5).
       01  NAME-REC.
           05  FIRST-NAME      PIC X(8) VALUE "GRACE".
           05  LAST-NAME       PIC X(8) VALUE "HOPPER".
           05  BIRTH-YEAR      PIC 9(4) VALUE 1906.
       01  NAME-COPY.
           05  NC-FIRST        PIC X(8).
           05  NC-REST         PIC X(12).
       01  PAIR.
           05  PAIR-A          PIC X(4) VALUE "LEFT".
           05  PAIR-B          PIC X(4) VALUE "RGHT".
       01  HEX-ITEM            PIC X(4).
       01  NUM-ITEM            PIC 9(4) VALUE 42.
       01  TABLE-AREA.
           05  CELL            PIC X(2) OCCURS 4 TIMES.
       01  K                   PIC 9.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "ABCDEFG" TO SHORT-X.
           DISPLAY "AMV-01 [" SHORT-X "]".
           MOVE "ABC" TO LONG-X.
           DISPLAY "AMV-02 [" LONG-X "]".
           MOVE "ABCDEFGH" TO JUST-X.
           DISPLAY "AMV-03 [" JUST-X "]".
           MOVE "XY" TO JUST-X.
           DISPLAY "AMV-04 [" JUST-X "]".
           MOVE LONG-X TO JUST-S.
           DISPLAY "AMV-05 [" JUST-S "]".
           MOVE "HELLO WORLD" TO ALPHA-A.
           DISPLAY "AMV-06 [" ALPHA-A "]".
           MOVE ALL "AB" TO LONG-X.
           DISPLAY "AMV-07 [" LONG-X "]".
           MOVE ALL "XYZ" TO SHORT-X.
           DISPLAY "AMV-08 [" SHORT-X "]".
           MOVE ALL "-" TO JUST-X.
           DISPLAY "AMV-09 [" JUST-X "]".
           MOVE SPACES TO LONG-X.
           DISPLAY "AMV-10 [" LONG-X "]".
           MOVE ZEROS TO LONG-X.
           DISPLAY "AMV-11 [" LONG-X "]".
           MOVE QUOTES TO SHORT-X.
           DISPLAY "AMV-12 [" SHORT-X "]".
           MOVE HIGH-VALUES TO HEX-ITEM.
           IF HEX-ITEM = X"FFFFFFFF" DISPLAY "AMV-13 OK"
               ELSE DISPLAY "AMV-13 FAIL".
           MOVE LOW-VALUES TO HEX-ITEM.
           IF HEX-ITEM = X"00000000" AND HEX-ITEM < SPACES
               DISPLAY "AMV-14 OK" ELSE DISPLAY "AMV-14 FAIL".
           MOVE NAME-REC TO NAME-COPY.
           DISPLAY "AMV-15 [" NC-FIRST "][" NC-REST "]".
           MOVE NAME-REC TO LONG-X.
           DISPLAY "AMV-16 [" LONG-X "]".
           MOVE "ADA     LOVELACE1815" TO NAME-REC.
           DISPLAY "AMV-17 " LAST-NAME " " BIRTH-YEAR.
           MOVE SHORT-X TO NAME-REC.
           DISPLAY "AMV-18 [" NAME-REC "]".
           MOVE SPACES TO NAME-REC.
           MOVE "LINUS" TO FIRST-NAME.
           MOVE ZERO TO BIRTH-YEAR.
           DISPLAY "AMV-19 [" NAME-REC "]".
           MOVE PAIR-A TO PAIR-B.
           DISPLAY "AMV-20 " PAIR.
           MOVE NUM-ITEM TO LONG-X.
           DISPLAY "AMV-21 [" LONG-X "]".
           MOVE NUM-ITEM TO SHORT-X.
           DISPLAY "AMV-22 [" SHORT-X "]".
           MOVE NUM-ITEM TO JUST-X.
           DISPLAY "AMV-23 [" JUST-X "]".
           MOVE "0123" TO NUM-ITEM.
           ADD 1 TO NUM-ITEM.
           DISPLAY "AMV-24 " NUM-ITEM.
           MOVE "AABBCCDD" TO TABLE-AREA.
           MOVE CELL(4) TO CELL(1).
           MOVE "Z" TO CELL(3).
           DISPLAY "AMV-25 [" TABLE-AREA "]".
           MOVE 2 TO K.
           MOVE ALL "*" TO CELL(K).
           DISPLAY "AMV-26 [" TABLE-AREA "]".
           MOVE SPACE TO TABLE-AREA.
           MOVE "QQ" TO CELL(K + 1).
           DISPLAY "AMV-27 [" TABLE-AREA "]".
           MOVE "ABCDEFGHIJKL" TO LONG-X.
           MOVE LONG-X TO SHORT-X JUST-S JUST-X.
           DISPLAY "AMV-28 " SHORT-X " " JUST-S " " JUST-X.
           MOVE ALL QUOTE TO SHORT-X.
           DISPLAY "AMV-29 [" SHORT-X "]".
           MOVE ALL "12" TO NUM-ITEM.
           DISPLAY "AMV-30 " NUM-ITEM.
           STOP RUN.
