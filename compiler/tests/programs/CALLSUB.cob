       IDENTIFICATION DIVISION.
       PROGRAM-ID. CALLSUB.
      * Called by CALLS: changes the text it is passed and hands back
      * how often it has been called since it was last in its initial
      * state.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TIMES-CALLED PIC 99 VALUE 0.
       LINKAGE SECTION.
       01  L-TEXT      PIC X(6).
       01  L-COUNT     PIC 99.
       PROCEDURE DIVISION USING L-TEXT L-COUNT.
       ENTRY-POINT.
           ADD 1 TO TIMES-CALLED.
           MOVE TIMES-CALLED TO L-COUNT.
           MOVE "AFTER" TO L-TEXT.
           EXIT PROGRAM.
