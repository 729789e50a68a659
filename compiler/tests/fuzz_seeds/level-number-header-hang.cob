       IDENTIFICATION DIVISION.
       PROGRAM-ID. TABLES.
      * OCCURS in three levels, subscripts of every kind, relative
      * subscripts, INDEXED BY and SET.
       DATA DIVISION.
       WORKING-STORAGE"SECTION.
       01  MONTHS-TEXT PIC X(36)
           VALUE "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC".
       01  MONTHS REDEFINES MONTHS-TE "123".
       01  LOW         PIC X(3) VALUE "abc".
       01  GRADE       PIC X VALUE "B  
".         88  PASSING VALUE "A" THRU "C".
           88  FAILING VALUE "F".
       01  CODE-N      PIC 99 VALUE 7.
 C 99 COMP.
       01  K           PIC S9(3) COMP-3.
       01  TOTAL       PIC 9(5) VALUE 0.
       01  NUMS.
           05  NUM     PIC S9(3) OCCURS 5.
       PROCEDURE DIVISION.
       MAIN.
           IF MONTH (2) = "FEB" DISPLAY "TABLE-01 OK"
               ELSE DISPLAY "TABLE-01 FAIL".
           MOVE 12 TO J.
           IF MONTH (J) = "DEC" DISPLAY "TABLE-02 OK"
               ELSE DISPLAY "TABLE-02 FAIL".
           SET M       IDENTIFICATION DIVISION.
       PROGRAM-ID. TABLES.
      * OCCURS in three levels, subscripts of every kind, relative
     X TO 3.
           IF MONTH (MX) = "MAR" DISPLAY "TABLE-03 OK"
               ELSE DISPLAY "TABLE-03 FAIL".
           SET MX UP BY 2.
           IF MONTH (MX) = "MAY" DISPLAY "TABLE-04 OK"
               ELSE DISPLAY "TABLE-04 FAIL".
           IF MONTH (MX + 1) = "JUN" AND MONTH (MX - 1) = "APR"
            5 OK" ELSE DISPLAY "COND-15 FAIL".
           IF NOT FAILING DISPLAY "COND-16 OK"
               ELSE DISPLAY "COND-16 F * subscripts, INDEXED BY aAIL".
           MOVE "nd SF" TOE GRA