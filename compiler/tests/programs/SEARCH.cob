       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEARCH.
      * SEARCH (serial, VARYING, AT END, several WHENs) and SEARCH ALL
      * (binary, ASCENDING and DESCENDING keys, two keys, DEPENDING ON).
      * SEARCH-04: VARYING an item that is not an index adds 1 to it
      * with each step of the index (GnuCOBOL gives it the index's
      * value instead).
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MONTHS-TEXT PIC X(36)
           VALUE "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC".
       01  MONTHS REDEFINES MONTHS-TEXT.
           05  MONTH   PIC X(3) OCCURS 12 INDEXED BY MX MY.
       01  PRICES-TEXT PIC X(35)
           VALUE "A0010B0020D0040F0060G0070K0110M0130".
       01  PRICES REDEFINES PRICES-TEXT.
           05  PRICE-ROW OCCURS 7 ASCENDING KEY IS CODE-K
                   INDEXED BY PX.
               10  CODE-K  PIC X.
               10  AMOUNT  PIC 9(4).
       01  DOWN-TEXT   PIC X(10) VALUE "9876543210".
       01  DOWN-TABLE REDEFINES DOWN-TEXT.
           05  DOWN-DIGIT PIC 9 OCCURS 10 DESCENDING KEY DOWN-DIGIT
                   INDEXED BY DX.
       01  PAIRS-TEXT  PIC X(16) VALUE "1A1B2A2C3A3D4B4C".
       01  PAIRS REDEFINES PAIRS-TEXT.
           05  PAIR OCCURS 8 ASCENDING KEY PAIR-N PAIR-C
                   INDEXED BY QX.
               10  PAIR-N  PIC 9.
               10  PAIR-C  PIC X.
       01  LIST-COUNT  PIC 99 VALUE 3.
       01  LIST.
           05  LIST-ITEM PIC 99 OCCURS 1 TO 9 DEPENDING ON LIST-COUNT
                   ASCENDING KEY LIST-ITEM INDEXED BY LX.
       01  GRID.
           05  GRID-ROW OCCURS 3 INDEXED BY RX.
               10  GRID-CELL PIC X OCCURS 4 ASCENDING KEY GRID-CELL
                       INDEXED BY CX.
       01  K           PIC 99.
       01  WANT        PIC X.
       01  RESULT      PIC X(10).
       PROCEDURE DIVISION.
       MAIN.
           SET MX TO 1.
           SEARCH MONTH AT END DISPLAY "SEARCH-01 FAIL"
               WHEN MONTH (MX) = "MAY" DISPLAY "SEARCH-01 OK".
           SET MX TO 1.
           SEARCH MONTH AT END DISPLAY "SEARCH-02 OK"
               WHEN MONTH (MX) = "XYZ" DISPLAY "SEARCH-02 FAIL".
           SET MX TO 6.
           SEARCH MONTH
               WHEN MONTH (MX) = "FEB" MOVE "FEB" TO RESULT
               WHEN MONTH (MX) (1:1) = "S" MOVE "S" TO RESULT
           END-SEARCH.
           IF RESULT = "S" AND MX = 9 DISPLAY "SEARCH-03 OK"
               ELSE DISPLAY "SEARCH-03 FAIL " RESULT.
           SET MX TO 1.
           MOVE 0 TO K.
           SEARCH MONTH VARYING K
               WHEN MONTH (MX) = "APR" CONTINUE
           END-SEARCH.
           IF MX = 4 DISPLAY "SEARCH-04 VARYING ITEM " K
               ELSE DISPLAY "SEARCH-04 FAIL " K.
           SET MY TO 2.
           SEARCH MONTH VARYING MY
               WHEN MONTH (MY) = "DEC" DISPLAY "SEARCH-05 OK"
           END-SEARCH.
           SEARCH ALL PRICE-ROW AT END DISPLAY "SEARCH-06 FAIL"
               WHEN CODE-K (PX) = "K"
                   IF AMOUNT (PX) = 110 DISPLAY "SEARCH-06 OK"
                   ELSE DISPLAY "SEARCH-06 FAIL" END-IF
           END-SEARCH.
           MOVE "A" TO WANT.
           SEARCH ALL PRICE-ROW AT END DISPLAY "SEARCH-07 FAIL"
               WHEN CODE-K (PX) = WANT DISPLAY "SEARCH-07 OK".
           MOVE "M" TO WANT.
           SEARCH ALL PRICE-ROW AT END DISPLAY "SEARCH-08 FAIL"
               WHEN CODE-K (PX) = WANT DISPLAY "SEARCH-08 OK".
           MOVE "E" TO WANT.
           SEARCH ALL PRICE-ROW AT END DISPLAY "SEARCH-09 OK"
               WHEN CODE-K (PX) = WANT DISPLAY "SEARCH-09 FAIL".
           MOVE "Z" TO WANT.
           SEARCH ALL PRICE-ROW AT END DISPLAY "SEARCH-10 OK"
               WHEN CODE-K (PX) = WANT DISPLAY "SEARCH-10 FAIL".
           SEARCH ALL DOWN-DIGIT AT END DISPLAY "SEARCH-11 FAIL"
               WHEN DOWN-DIGIT (DX) = 3
                   IF DX = 7 DISPLAY "SEARCH-11 OK"
                   ELSE DISPLAY "SEARCH-11 FAIL" END-IF.
           SEARCH ALL PAIR AT END DISPLAY "SEARCH-12 FAIL"
               WHEN PAIR-N (QX) = 3 AND PAIR-C (QX) = "D"
                   IF QX = 6 DISPLAY "SEARCH-12 OK"
                   ELSE DISPLAY "SEARCH-12 FAIL" END-IF.
           SEARCH ALL PAIR AT END DISPLAY "SEARCH-13 OK"
               WHEN PAIR-N (QX) = 2 AND PAIR-C (QX) = "B"
                   DISPLAY "SEARCH-13 FAIL".
           MOVE 10 TO LIST-ITEM (1).
           MOVE 20 TO LIST-ITEM (2).
           MOVE 30 TO LIST-ITEM (3).
           SEARCH ALL LIST-ITEM AT END DISPLAY "SEARCH-14 FAIL"
               WHEN LIST-ITEM (LX) = 30
                   IF LX = 3 DISPLAY "SEARCH-14 OK"
                   ELSE DISPLAY "SEARCH-14 FAIL" END-IF.
           SEARCH ALL LIST-ITEM AT END DISPLAY "SEARCH-15 OK"
               WHEN LIST-ITEM (LX) = 40 DISPLAY "SEARCH-15 FAIL".
           SET LX TO 1.
           SEARCH LIST-ITEM AT END DISPLAY "SEARCH-16 OK"
               WHEN LIST-ITEM (LX) > 30 DISPLAY "SEARCH-16 FAIL".
           SET MX TO 13.
           SEARCH MONTH AT END DISPLAY "SEARCH-17 OK"
               WHEN MONTH (MX) = "JAN" DISPLAY "SEARCH-17 FAIL".
           MOVE "ABCDEFGHIJKL" TO GRID.
           SET RX TO 2.
           SET CX TO 1.
           SEARCH GRID-CELL AT END DISPLAY "SEARCH-18 FAIL"
               WHEN GRID-CELL (RX, CX) = "G"
                   IF CX = 3 DISPLAY "SEARCH-18 OK"
                   ELSE DISPLAY "SEARCH-18 FAIL" END-IF.
           SET RX TO 3.
           SEARCH ALL GRID-CELL AT END DISPLAY "SEARCH-19 FAIL"
               WHEN GRID-CELL (RX, CX) = "L"
                   IF CX = 4 DISPLAY "SEARCH-19 OK"
                   ELSE DISPLAY "SEARCH-19 FAIL" END-IF.
           STOP RUN.
