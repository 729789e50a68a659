       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROCNAME.
      * Procedure names as shops wrote them: paragraph names of digits
      * only, the same paragraph names in several sections (meaning the
      * own section's one inside it, qualified with OF or IN outside),
      * GO TO DEPENDING ON and ALTER over such names, and EXIT PROGRAM
      * in a main program, which goes on with the next statement.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  K                   PIC S9(4) COMP VALUE 2.
       01  TOTAL               PIC 999 VALUE 0.
       01  TRACE-TABLE         VALUE SPACES.
           05  TRACE-CHAR      PIC X OCCURS 20 TIMES.
       01  AT-T                PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       0000-MAIN SECTION.
       0100.
           PERFORM 0200.
           DISPLAY "PRN-01 " TOTAL.
           PERFORM 1000-ADD.
           DISPLAY "PRN-02 " TOTAL.
           PERFORM STEP IN 2000-ADD THRU FINISH IN 2000-ADD.
           DISPLAY "PRN-03 " TOTAL.
           PERFORM STEP OF 1000-ADD THRU FINISH OF 1000-ADD.
           DISPLAY "PRN-04 " TOTAL.
           PERFORM 2000-ADD.
           DISPLAY "PRN-05 " TOTAL.
           GO TO 0300 0400 DEPENDING ON K.
           DISPLAY "PRN-06 FAIL".
       0300.
           DISPLAY "PRN-06 FAIL".
       0400.
           DISPLAY "PRN-06 OK".
           MOVE 7 TO K.
           GO TO 0300 0400 DEPENDING ON K.
           DISPLAY "PRN-07 OK".
           ALTER 0500 TO PROCEED TO 0600.
           PERFORM 0500 THRU 0600.
           DISPLAY "PRN-09 " TRACE-TABLE.
           EXIT PROGRAM.
           DISPLAY "PRN-10 GOES ON".
           PERFORM 3000-LOOP.
           DISPLAY "PRN-11 " TRACE-TABLE.
           STOP RUN.
       0200.
           ADD 1 TO TOTAL.
       0500.
           GO TO 0550.
       0550.
           DISPLAY "PRN-08 FAIL".
       0600.
           DISPLAY "PRN-08 OK".
           ADD 1 TO AT-T.
           MOVE "Z" TO TRACE-CHAR(AT-T).
       1000-ADD SECTION.
       STEP.
           ADD 10 TO TOTAL.
           GO TO FINISH.
       MIDDLE.
           ADD 500 TO TOTAL.
       FINISH.
           ADD 5 TO TOTAL.
       2000-ADD SECTION.
       STEP.
           ADD 100 TO TOTAL.
           GO TO FINISH.
       MIDDLE.
           ADD 500 TO TOTAL.
       FINISH.
           ADD 50 TO TOTAL.
       3000-LOOP SECTION.
       STEP.
           ADD 1 TO AT-T.
           MOVE "L" TO TRACE-CHAR(AT-T).
           IF AT-T < 5 GO TO STEP.
           PERFORM MIDDLE OF 2000-ADD.
       FINISH.
           ADD 1 TO AT-T.
           MOVE "F" TO TRACE-CHAR(AT-T).
