       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKSUB.
      * Called by LINKODO: adds an item to the order it is passed.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  K                   PIC 9.
       01  CALLS               PIC 9 VALUE 0.
       01  CASE-NO             PIC 9.
       01  LINE-OUT            PIC X(20).
       LINKAGE SECTION.
       01  L-COUNT             PIC 99.
       01  L-ORDER.
           05  L-HEAD          PIC X(2).
           05  L-HEAD-N REDEFINES L-HEAD PIC 99.
           05  L-ITEM          PIC X(3) OCCURS 1 TO 5 TIMES
                               DEPENDING ON L-COUNT.
       01  L-AMOUNT            PIC 9(4).
       PROCEDURE DIVISION USING L-COUNT L-ORDER L-AMOUNT.
       SUB-MAIN.
           ADD 1 TO CALLS.
           COMPUTE CASE-NO = CALLS * 4 - 3.
           DISPLAY "LKO-0" CASE-NO " [" L-ORDER "]".
           ADD 1 TO L-COUNT.
           MOVE "NEW" TO L-ITEM(L-COUNT).
           MOVE L-ORDER TO LINE-OUT.
           ADD 1 TO CASE-NO.
           DISPLAY "LKO-0" CASE-NO " [" LINE-OUT "]".
           MOVE CALLS TO L-HEAD-N.
           ADD 7 TO L-AMOUNT.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > L-COUNT
               IF L-ITEM(K) = "NEW"
                   ADD 1 TO CASE-NO
                   DISPLAY "LKO-0" CASE-NO " NEW AT " K
               END-IF
           END-PERFORM.
           EXIT PROGRAM.
