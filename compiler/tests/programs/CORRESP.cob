       IDENTIFICATION DIVISION.
       PROGRAM-ID. CORRESP.
      * MOVE, ADD and SUBTRACT CORRESPONDING: items paired by name
      * through groups of the same names, FILLER, OCCURS and REDEFINES
      * left out, ROUNDED and ON SIZE ERROR, subscripted groups.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SOURCE-REC.
           05  CUST-NAME   PIC X(6) VALUE "SMITH".
           05  CUST-NO     PIC 9(4) VALUE 1234.
           05  BALANCE     PIC S9(3)V99 VALUE 12.34.
           05  ADDRESS-G.
               10  CITY    PIC X(5) VALUE "PARIS".
               10  ZIP     PIC 9(5) VALUE 75001.
           05  FILLER      PIC X(3) VALUE "FFF".
           05  LIST-A      PIC X OCCURS 2 VALUE "L".
           05  ONLY-HERE   PIC X(2) VALUE "OH".
           05  NUM-AS-TEXT PIC X(3) VALUE "042".
       01  TARGET-REC.
           05  HEAD.
               10  ZIP     PIC 9(5) VALUE 0.
           05  CUST-NO     PIC Z(5)9.
           05  ADDRESS-G.
               10  ZIP     PIC 9(5) VALUE 0.
               10  CITY    PIC X(3) VALUE SPACES.
           05  CUST-NAME   PIC X(4) VALUE SPACES.
           05  FILLER      PIC X(3) VALUE "TTT".
           05  LIST-A      PIC X OCCURS 2 VALUE "T".
           05  BALANCE     PIC 9(4)V9 VALUE 0.
           05  NUM-AS-TEXT PIC 9(3) VALUE 0.
       01  TOTALS.
           05  T-COUNT     PIC 9(3) VALUE 100.
           05  T-AMOUNT    PIC S9(4)V9 VALUE 10.
           05  T-SMALL     PIC 9 VALUE 5.
           05  T-TEXT      PIC X(3) VALUE "ABC".
           05  T-GROUP.
               10  T-DEEP  PIC 99 VALUE 1.
       01  DELTAS.
           05  T-AMOUNT    PIC S9(2)V99 VALUE 2.46.
           05  T-COUNT     PIC 9(2) VALUE 7.
           05  T-SMALL     PIC 9 VALUE 6.
           05  T-TEXT      PIC X(3) VALUE "XYZ".
           05  T-GROUP.
               10  T-DEEP  PIC 99 VALUE 2.
       01  ROWS.
           05  ROW OCCURS 3.
               10  R-A     PIC 99.
               10  R-B     PIC X(2).
       01  ONE-ROW.
           05  R-B         PIC X(2) VALUE "RB".
           05  R-A         PIC 99 VALUE 42.
       01  I               PIC 9 VALUE 2.
       01  FLAG            PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN.
           MOVE CORRESPONDING SOURCE-REC TO TARGET-REC.
           IF CUST-NAME OF TARGET-REC = "SMIT" DISPLAY "CORRESP-01 OK"
               ELSE DISPLAY "CORRESP-01 FAIL".
           IF CUST-NO OF TARGET-REC = "  1234" DISPLAY "CORRESP-02 OK"
               ELSE DISPLAY "CORRESP-02 FAIL".
           IF CITY OF TARGET-REC = "PAR" AND
               ZIP OF ADDRESS-G OF TARGET-REC = 75001
               DISPLAY "CORRESP-03 OK"
               ELSE DISPLAY "CORRESP-03 FAIL".
           IF ZIP OF HEAD = 0 DISPLAY "CORRESP-04 OK"
               ELSE DISPLAY "CORRESP-04 FAIL".
           IF LIST-A OF TARGET-REC (1) = "T" DISPLAY "CORRESP-05 OK"
               ELSE DISPLAY "CORRESP-05 FAIL".
           IF BALANCE OF TARGET-REC = 12.3 DISPLAY "CORRESP-06 OK"
               ELSE DISPLAY "CORRESP-06 FAIL".
           IF NUM-AS-TEXT OF TARGET-REC = 42 DISPLAY "CORRESP-07 OK"
               ELSE DISPLAY "CORRESP-07 FAIL".
           ADD CORRESPONDING DELTAS TO TOTALS.
           IF T-COUNT OF TOTALS = 107 AND T-AMOUNT OF TOTALS = 12.4
               DISPLAY "CORRESP-08 OK"
               ELSE DISPLAY "CORRESP-08 FAIL".
           IF T-TEXT OF TOTALS = "ABC" AND T-DEEP OF TOTALS = 3
               DISPLAY "CORRESP-09 OK"
               ELSE DISPLAY "CORRESP-09 FAIL".
           IF T-SMALL OF TOTALS = 1 DISPLAY "CORRESP-10 OK"
               ELSE DISPLAY "CORRESP-10 FAIL".
           SUBTRACT CORR DELTAS FROM TOTALS ROUNDED.
           IF T-COUNT OF TOTALS = 100 AND T-AMOUNT OF TOTALS = 9.9
               AND T-DEEP OF TOTALS = 1
               DISPLAY "CORRESP-11 OK"
               ELSE DISPLAY "CORRESP-11 FAIL".
           MOVE 5 TO T-SMALL OF TOTALS.
           ADD CORR DELTAS TO TOTALS
               ON SIZE ERROR MOVE "Y" TO FLAG
               NOT ON SIZE ERROR MOVE "N" TO FLAG
           END-ADD.
           IF FLAG = "Y" AND T-SMALL OF TOTALS = 5
               AND T-COUNT OF TOTALS = 107
               DISPLAY "CORRESP-12 OK"
               ELSE DISPLAY "CORRESP-12 FAIL".
           SUBTRACT CORRESPONDING DELTAS FROM TOTALS
               ON SIZE ERROR MOVE "Y" TO FLAG
               NOT ON SIZE ERROR MOVE "N" TO FLAG.
           IF FLAG = "N" AND T-COUNT OF TOTALS = 100
               AND T-SMALL OF TOTALS = 1
               DISPLAY "CORRESP-13 OK"
               ELSE DISPLAY "CORRESP-13 FAIL".
           MOVE ALL "0" TO ROWS.
           MOVE CORR ONE-ROW TO ROW (I).
           IF ROW (2) = "42RB" AND ROW (1) = "0000"
               AND ROW (3) = "0000"
               DISPLAY "CORRESP-14 OK"
               ELSE DISPLAY "CORRESP-14 FAIL".
           ADD CORR ONE-ROW TO ROW (3).
           IF R-A OF ROW (3) = 42 AND R-B OF ROW (3) = "00"
               DISPLAY "CORRESP-15 OK"
               ELSE DISPLAY "CORRESP-15 FAIL".
           MOVE "ZZ" TO R-B OF ROW (1).
           MOVE CORR ROW (1) TO ONE-ROW.
           IF R-B OF ONE-ROW = "ZZ" AND R-A OF ONE-ROW = 0
               DISPLAY "CORRESP-16 OK"
               ELSE DISPLAY "CORRESP-16 FAIL".
           STOP RUN.
