       IDENTIFICATION DIVISION.
       PROGRAM-ID. REDEFS.
      * REDEFINES at record and field level, one layout read through
      * another, group moves between records of different shapes, and
      * groups with OCCURS redefined by flat text.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  IN-RECORD.
           05  REC-TYPE        PIC X.
           05  REC-BODY        PIC X(19).
           05  HEADER-BODY REDEFINES REC-BODY.
               10  HDR-DATE    PIC 9(6).
               10  HDR-NAME    PIC X(13).
           05  DETAIL-BODY REDEFINES REC-BODY.
               10  DTL-QTY     PIC 9(3).
               10  DTL-PRICE   PIC 9(4)V99.
               10  DTL-CODE    PIC X(10).
       01  DATE-NUM            PIC 9(8) VALUE 19870630.
       01  DATE-PARTS REDEFINES DATE-NUM.
           05  DP-YEAR         PIC 9(4).
           05  DP-MONTH        PIC 99.
           05  DP-DAY          PIC 99.
       01  MONTH-NAMES-TEXT.
           05  FILLER          PIC X(9) VALUE "JANUARY".
           05  FILLER          PIC X(9) VALUE "FEBRUARY".
           05  FILLER          PIC X(9) VALUE "MARCH".
           05  FILLER          PIC X(9) VALUE "APRIL".
           05  FILLER          PIC X(9) VALUE "MAY".
           05  FILLER          PIC X(9) VALUE "JUNE".
       01  MONTH-TABLE REDEFINES MONTH-NAMES-TEXT.
           05  MONTH-NAME      PIC X(9) OCCURS 6 TIMES.
       01  AMOUNT-X            PIC X(5) VALUE "00123".
       01  AMOUNT-9 REDEFINES AMOUNT-X PIC 9(5).
       01  PACKED-AREA.
           05  PACKED-N        PIC S9(5) COMP-3 VALUE +12345.
       01  PACKED-BYTES REDEFINES PACKED-AREA PIC X(3).
       01  WIDE-RECORD.
           05  W-A             PIC X(4) VALUE "ABCD".
           05  W-B             PIC 9(4) VALUE 1234.
           05  W-C             PIC X(4) VALUE "WXYZ".
       01  NARROW-RECORD.
           05  N-A             PIC X(3).
           05  N-B             PIC X(3).
       01  LONG-RECORD         PIC X(16).
       01  TOTAL               PIC 9(7)V99.
       01  SHOW                PIC Z(6)9.99.
       01  K                   PIC 99.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "H870630PAYROLL RUN" TO IN-RECORD.
           IF HDR-DATE = 870630 AND HDR-NAME = "PAYROLL RUN"
               DISPLAY "REDEF-01 OK" ELSE DISPLAY "REDEF-01 FAIL".
           MOVE "D012001995WIDGET" TO IN-RECORD.
           COMPUTE TOTAL = DTL-QTY * DTL-PRICE.
           MOVE TOTAL TO SHOW.
           DISPLAY "REDEF-02 " DTL-QTY " " DTL-CODE " " SHOW.
           DISPLAY "REDEF-03 " DP-YEAR "/" DP-MONTH "/" DP-DAY.
           MOVE 12 TO DP-MONTH.
           IF DATE-NUM = 19871230 DISPLAY "REDEF-04 OK"
               ELSE DISPLAY "REDEF-04 FAIL".
           DISPLAY "REDEF-05 " MONTH-NAME(3) MONTH-NAME(6) "|".
           MOVE "JULY" TO MONTH-NAME(2).
           DISPLAY "REDEF-06 " MONTH-NAMES-TEXT.
           ADD 1 TO AMOUNT-9.
           DISPLAY "REDEF-07 " AMOUNT-X.
           IF PACKED-BYTES = X"12345C" DISPLAY "REDEF-08 OK"
               ELSE DISPLAY "REDEF-08 FAIL".
           MOVE X"00001D" TO PACKED-BYTES.
           IF PACKED-N = -1 DISPLAY "REDEF-09 OK"
               ELSE DISPLAY "REDEF-09 FAIL".
           MOVE WIDE-RECORD TO NARROW-RECORD.
           DISPLAY "REDEF-10 [" NARROW-RECORD "]".
           MOVE NARROW-RECORD TO LONG-RECORD.
           DISPLAY "REDEF-11 [" LONG-RECORD "]".
           MOVE WIDE-RECORD TO LONG-RECORD.
           DISPLAY "REDEF-12 [" LONG-RECORD "]".
           MOVE "1234" TO W-A.
           MOVE W-A TO W-B.
           ADD W-B TO W-B.
           DISPLAY "REDEF-13 " WIDE-RECORD.
           MOVE SPACES TO IN-RECORD.
           MOVE "D" TO REC-TYPE.
           MOVE 5 TO DTL-QTY.
           DISPLAY "REDEF-14 [" IN-RECORD "]".
           MOVE ZERO TO TOTAL.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 6
               IF MONTH-NAME(K) = "MAY" MOVE K TO TOTAL
               END-IF
           END-PERFORM.
           IF TOTAL = 5 DISPLAY "REDEF-15 OK"
               ELSE DISPLAY "REDEF-15 FAIL".
           STOP RUN.
