       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGDATA.
      * WORKING-STORAGE close to the 56 KB the base slots reach: tables
      * that cross the 4 KB windows, items straddling a window edge,
      * subscripts that carry into the next window, group moves of
      * several windows and the last bytes of the data.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  FRONT               PIC X(4090) VALUE ALL "F".
       01  EDGE-ITEM           PIC 9(12) VALUE 123456789012.
       01  BIG-TABLE.
           05  BIG-ROW         OCCURS 500 TIMES.
               10  ROW-KEY     PIC 9(4).
               10  ROW-TEXT    PIC X(20).
               10  ROW-AMOUNT  PIC S9(7)V99 COMP-3.
       01  COPY-TABLE          PIC X(14500).
       01  WIDE-TABLE.
           05  WIDE-CELL       PIC X(1000) OCCURS 22 TIMES.
       01  PAD                 PIC X(1800).
       01  LAST-ITEM           PIC X(8) VALUE "LASTITEM".
       01  K                   PIC 9(4) COMP.
       01  TOTAL               PIC S9(9)V99 COMP-3 VALUE 0.
       01  SHOW                PIC -(9)9.99.
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "BIG-01 " EDGE-ITEM.
           ADD 1 TO EDGE-ITEM.
           DISPLAY "BIG-02 " EDGE-ITEM.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 500
               MOVE K TO ROW-KEY(K)
               MOVE "ROW" TO ROW-TEXT(K)
               COMPUTE ROW-AMOUNT(K) = K * 1.25 - 100
           END-PERFORM.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 500
               ADD ROW-AMOUNT(K) TO TOTAL
           END-PERFORM.
           MOVE TOTAL TO SHOW.
           DISPLAY "BIG-03 " SHOW.
           DISPLAY "BIG-04 " ROW-KEY(1) ROW-TEXT(1) ROW-KEY(171)
               " " ROW-KEY(500) ROW-TEXT(500).
           MOVE BIG-TABLE TO COPY-TABLE.
           MOVE SPACES TO BIG-TABLE.
           MOVE COPY-TABLE TO BIG-TABLE.
           MOVE ROW-AMOUNT(342) TO SHOW.
           DISPLAY "BIG-05 " ROW-KEY(342) SHOW.
           MOVE ALL "W" TO WIDE-TABLE.
           MOVE "END" TO WIDE-CELL(22).
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 21
               MOVE FRONT TO WIDE-CELL(K)
           END-PERFORM.
           IF WIDE-CELL(21) = ALL "F" AND WIDE-CELL(22) = "END"
               DISPLAY "BIG-06 OK" ELSE DISPLAY "BIG-06 FAIL".
           DISPLAY "BIG-07 " LAST-ITEM.
           MOVE "NEWLAST" TO LAST-ITEM.
           IF LAST-ITEM = "NEWLAST" AND FRONT = ALL "F"
               DISPLAY "BIG-08 OK" ELSE DISPLAY "BIG-08 FAIL".
           STOP RUN.
