       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHAINC.
      * Called by CHAINB with CHAINB's LINKAGE record and its own item.
       DATA DIVISION.
       LINKAGE SECTION.
       01  C-ACCOUNT.
           05  C-NO            PIC 9(6).
           05  C-NAME          PIC X(12).
           05  C-BALANCE       PIC S9(7)V99 COMP-3.
       01  C-NOTE              PIC X(10).
       01  C-BIN               PIC S9(4) COMP.
       PROCEDURE DIVISION USING C-ACCOUNT C-NOTE C-BIN.
       C-MAIN.
           IF C-NAME = "WILKES"
               MOVE C-NOTE TO C-NAME
           ELSE
               MOVE "AGAIN" TO C-NAME.
           MULTIPLY 2 BY C-BIN.
           EXIT PROGRAM.
