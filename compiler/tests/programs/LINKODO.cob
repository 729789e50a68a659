       IDENTIFICATION DIVISION.
       PROGRAM-ID. LINKODO.
      * LINKAGE records of several shapes: a record ending in a table of
      * OCCURS DEPENDING ON whose count is passed too and changed by the
      * called program, a REDEFINES inside a LINKAGE record, and one
      * element of a table passed as an item of its own.
      * LINK LINKSUB
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ITEM-COUNT          PIC 99 VALUE 3.
       01  ORDER-REC.
           05  ORDER-HEAD      PIC X(2) VALUE "HD".
           05  ORDER-ITEM      PIC X(3) OCCURS 1 TO 5 TIMES
                               DEPENDING ON ITEM-COUNT.
       01  AMOUNTS.
           05  AMOUNT          PIC 9(4) OCCURS 4 TIMES.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "AAA" TO ORDER-ITEM(1).
           MOVE "BBB" TO ORDER-ITEM(2).
           MOVE "CCC" TO ORDER-ITEM(3).
           MOVE ZERO TO AMOUNTS.
           CALL "LINKSUB" USING ITEM-COUNT ORDER-REC AMOUNT(3).
           DISPLAY "LKO-04 [" ORDER-REC "] " ITEM-COUNT " " AMOUNTS.
           MOVE 2 TO ITEM-COUNT.
           CALL "LINKSUB" USING ITEM-COUNT ORDER-REC AMOUNT(1).
           DISPLAY "LKO-08 [" ORDER-REC "] " ITEM-COUNT " " AMOUNTS.
           STOP RUN.
