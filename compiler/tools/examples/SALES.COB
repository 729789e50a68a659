       IDENTIFICATION DIVISION.
       PROGRAM-ID. SALES.
      * Sales by region: the sales are written to SALES.DAT, sorted by
      * region and, within a region, largest amount first into
      * SORTED.DAT, and shown as a report with a total for each region.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SALES-FILE ASSIGN TO "SALES.DAT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT SORTED-FILE ASSIGN TO "SORTED.DAT"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT WORK-FILE ASSIGN TO "SALES.TMP".
       DATA DIVISION.
       FILE SECTION.
       FD  SALES-FILE.
       01  SALES-LINE          PIC X(24).
       FD  SORTED-FILE.
       01  SORTED-REC.
           05  S-REGION        PIC X(6).
           05  S-NAME          PIC X(10).
           05  S-AMOUNT        PIC 9(6)V99.
       SD  WORK-FILE.
       01  WORK-REC.
           05  W-REGION        PIC X(6).
           05  W-NAME          PIC X(10).
           05  W-AMOUNT        PIC 9(6)V99.
       WORKING-STORAGE SECTION.
       01  SALES-DATA.
           05  FILLER PIC X(24) VALUE "NORTH ADAMS     00125050".
           05  FILLER PIC X(24) VALUE "SOUTH BAKER     00098000".
           05  FILLER PIC X(24) VALUE "NORTH CLARK     00310075".
           05  FILLER PIC X(24) VALUE "EAST  DAVIS     00045025".
           05  FILLER PIC X(24) VALUE "SOUTH EVANS     00150000".
           05  FILLER PIC X(24) VALUE "EAST  FOSTER    00077750".
           05  FILLER PIC X(24) VALUE "NORTH GREEN     00009900".
           05  FILLER PIC X(24) VALUE "SOUTH HUGHES    00150000".
       01  SALES-TABLE REDEFINES SALES-DATA.
           05  SALE            PIC X(24) OCCURS 8 INDEXED BY SX.
       01  END-OF-SALES        PIC X VALUE "N".
           88  NO-MORE-SALES   VALUE "Y".
       01  LAST-REGION         PIC X(6) VALUE SPACES.
       01  REGION-TOTAL        PIC 9(7)V99 VALUE 0.
       01  GRAND-TOTAL         PIC 9(7)V99 VALUE 0.
       01  DETAIL-LINE.
           05  D-REGION        PIC X(8).
           05  D-NAME          PIC X(12).
           05  D-AMOUNT        PIC ZZZ,ZZ9.99.
       01  TOTAL-LINE.
           05  T-TEXT          PIC X(18).
           05  T-AMOUNT        PIC Z,ZZZ,ZZ9.99.
       PROCEDURE DIVISION.
       MAIN.
           OPEN OUTPUT SALES-FILE.
           PERFORM VARYING SX FROM 1 BY 1 UNTIL SX > 8
               WRITE SALES-LINE FROM SALE (SX)
           END-PERFORM.
           CLOSE SALES-FILE.
           SORT WORK-FILE ON ASCENDING KEY W-REGION
                          DESCENDING KEY W-AMOUNT
               USING SALES-FILE GIVING SORTED-FILE.
           DISPLAY "SALES BY REGION".
           OPEN INPUT SORTED-FILE.
           PERFORM UNTIL NO-MORE-SALES
               READ SORTED-FILE
                   AT END SET NO-MORE-SALES TO TRUE
                   NOT AT END PERFORM SHOW-SALE
               END-READ
           END-PERFORM.
           CLOSE SORTED-FILE.
           PERFORM SHOW-REGION-TOTAL.
           MOVE "ALL REGIONS" TO T-TEXT.
           MOVE GRAND-TOTAL TO T-AMOUNT.
           DISPLAY TOTAL-LINE.
           STOP RUN.
       SHOW-SALE.
           IF S-REGION NOT = LAST-REGION
               IF LAST-REGION NOT = SPACES
                   PERFORM SHOW-REGION-TOTAL
               END-IF
               MOVE S-REGION TO LAST-REGION D-REGION
           ELSE
               MOVE SPACES TO D-REGION
           END-IF.
           MOVE S-NAME TO D-NAME.
           MOVE S-AMOUNT TO D-AMOUNT.
           DISPLAY DETAIL-LINE.
           ADD S-AMOUNT TO REGION-TOTAL GRAND-TOTAL.
       SHOW-REGION-TOTAL.
           MOVE "        TOTAL" TO T-TEXT.
           MOVE REGION-TOTAL TO T-AMOUNT.
           DISPLAY TOTAL-LINE.
           MOVE 0 TO REGION-TOTAL.
