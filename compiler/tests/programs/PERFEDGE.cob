       IDENTIFICATION DIVISION.
       PROGRAM-ID. PERFEDGE.
      * PERFORM at its edges: zero and negative TIMES counts, a count
      * changed inside the loop, UNTIL true at the start, PERFORMs
      * nested ten deep, GO TO the end of a THRU range, paragraphs both
      * performed and fallen into, and sections performed whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                   PIC S9(3) VALUE 0.
       01  COUNT-N             PIC 9(5) VALUE 0.
       01  DEPTH               PIC 99 VALUE 0.
       01  MAX-DEPTH           PIC 99 VALUE 0.
       01  TRACE-TABLE         VALUE SPACES.
           05  TRACE-CHAR      PIC X OCCURS 30 TIMES.
       01  AT-T                PIC 99 VALUE 0.
       01  FLAG                PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       M-1.
           MOVE 0 TO N.
           PERFORM ADD-ONE N TIMES.
           DISPLAY "PFE-01 " COUNT-N.
           MOVE -3 TO N.
           PERFORM ADD-ONE N TIMES.
           DISPLAY "PFE-02 " COUNT-N.
           MOVE 4 TO N.
           PERFORM BUMP-N N TIMES.
           DISPLAY "PFE-03 " COUNT-N.
           MOVE 0 TO COUNT-N.
           PERFORM ADD-ONE UNTIL COUNT-N = 0.
           DISPLAY "PFE-04 " COUNT-N.
           PERFORM ADD-ONE WITH TEST AFTER UNTIL COUNT-N > 0.
           DISPLAY "PFE-05 " COUNT-N.
           PERFORM DEEP-1.
           DISPLAY "PFE-06 " MAX-DEPTH " " DEPTH.
           MOVE 0 TO AT-T.
           PERFORM R-A THRU R-C.
           DISPLAY "PFE-07 " TRACE-TABLE.
           MOVE SPACES TO TRACE-TABLE. MOVE 0 TO AT-T.
           MOVE "Y" TO FLAG.
           PERFORM R-A THRU R-C.
           DISPLAY "PFE-08 " TRACE-TABLE.
           MOVE SPACES TO TRACE-TABLE. MOVE 0 TO AT-T.
           MOVE "N" TO FLAG.
           PERFORM R-B.
           PERFORM R-A THRU R-B.
           PERFORM R-C THRU R-C.
           DISPLAY "PFE-09 " TRACE-TABLE.
           MOVE SPACES TO TRACE-TABLE. MOVE 0 TO AT-T.
           PERFORM SIDE-SECTION.
           PERFORM SIDE-SECTION 2 TIMES.
           DISPLAY "PFE-10 " TRACE-TABLE.
           MOVE SPACES TO TRACE-TABLE. MOVE 0 TO AT-T.
           MOVE "N" TO FLAG.
           GO TO R-A.
       ADD-ONE.
           ADD 1 TO COUNT-N.
       BUMP-N.
           ADD 1 TO COUNT-N.
           ADD 10 TO N.
       DEEP-1.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-2.
           SUBTRACT 1 FROM DEPTH.
       DEEP-2.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-3.
           SUBTRACT 1 FROM DEPTH.
       DEEP-3.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-4.
           SUBTRACT 1 FROM DEPTH.
       DEEP-4.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-5.
           SUBTRACT 1 FROM DEPTH.
       DEEP-5.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-6.
           SUBTRACT 1 FROM DEPTH.
       DEEP-6.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-7.
           SUBTRACT 1 FROM DEPTH.
       DEEP-7.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-8.
           SUBTRACT 1 FROM DEPTH.
       DEEP-8.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-9.
           SUBTRACT 1 FROM DEPTH.
       DEEP-9.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           PERFORM DEEP-10.
           SUBTRACT 1 FROM DEPTH.
       DEEP-10.
           ADD 1 TO DEPTH.
           IF DEPTH > MAX-DEPTH MOVE DEPTH TO MAX-DEPTH.
           SUBTRACT 1 FROM DEPTH.
       R-A.
           ADD 1 TO AT-T. MOVE "A" TO TRACE-CHAR(AT-T).
           IF FLAG = "Y" GO TO R-C.
       R-B.
           ADD 1 TO AT-T. MOVE "B" TO TRACE-CHAR(AT-T).
       R-C.
           ADD 1 TO AT-T. MOVE "C" TO TRACE-CHAR(AT-T).
       R-D.
           IF AT-T < 5
               ADD 1 TO AT-T MOVE "D" TO TRACE-CHAR(AT-T)
               GO TO R-D.
           IF FLAG = "N"
               DISPLAY "PFE-11 " TRACE-TABLE
               STOP RUN.
       SIDE-SECTION SECTION.
       S-1.
           ADD 1 TO AT-T. MOVE "1" TO TRACE-CHAR(AT-T).
       S-2.
           ADD 1 TO AT-T. MOVE "2" TO TRACE-CHAR(AT-T).
       LAST-SECTION SECTION.
       L-1.
           DISPLAY "PFE-12 FAIL".
           STOP RUN.
