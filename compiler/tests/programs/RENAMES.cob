       IDENTIFICATION DIVISION.
       PROGRAM-ID. RENAMES.
      * Level 66 as record layouts use it: a name over a run of
      * fields, over one elementary field with its own description,
      * over a group, moved to, compared and displayed, in
      * WORKING-STORAGE and in a file's record.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT CARDS ASSIGN TO "RENAMES.DAT"
               ORGANIZATION LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  CARDS.
       01  CARD.
           05  CARD-KEY        PIC X(4).
           05  CARD-QTY        PIC 9(3).
           05  CARD-NOTE       PIC X(5).
           66  CARD-HEAD RENAMES CARD-KEY THRU CARD-QTY.
       WORKING-STORAGE SECTION.
       01  CUSTOMER.
           05  CUST-ID         PIC 9(4) VALUE 1234.
           05  CUST-NAME.
               10  FIRST-NAME  PIC X(5) VALUE "ANNA".
               10  LAST-NAME   PIC X(6) VALUE "BERG".
           05  CUST-BAL        PIC S9(5)V99 VALUE -12.5.
           05  CUST-CODE       PIC XX VALUE "AB".
       66  CUST-KEY RENAMES CUST-ID.
       66  FULL-NAME RENAMES CUST-NAME.
       66  ID-AND-NAME RENAMES CUST-ID THRU CUST-NAME.
       66  LAST-TO-BAL RENAMES LAST-NAME THROUGH CUST-BAL.
       66  BALANCE RENAMES CUST-BAL.
       01  SHOW-BAL            PIC -(5)9.99.
       01  COPY-AREA           PIC X(20).
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "REN-01 " ID-AND-NAME.
           DISPLAY "REN-02 " FULL-NAME "|".
           ADD 1 TO CUST-KEY.
           DISPLAY "REN-03 " CUST-ID.
           MOVE BALANCE TO SHOW-BAL.
           DISPLAY "REN-04 " SHOW-BAL.
           ADD 2.25 TO BALANCE.
           MOVE CUST-BAL TO SHOW-BAL.
           DISPLAY "REN-05 " SHOW-BAL.
           MOVE "CARL  DAHL  " TO FULL-NAME.
           DISPLAY "REN-06 " FIRST-NAME "|" LAST-NAME "|".
           MOVE ID-AND-NAME TO COPY-AREA.
           DISPLAY "REN-07 " COPY-AREA "|".
           IF FULL-NAME = "CARL DAHL" DISPLAY "REN-08 FAIL"
           ELSE DISPLAY "REN-08 OK" END-IF.
           IF ID-AND-NAME (1:4) = "1235" DISPLAY "REN-09 OK"
           ELSE DISPLAY "REN-09 FAIL" END-IF.
           MOVE ALL "Q" TO LAST-TO-BAL.
           DISPLAY "REN-10 " CUSTOMER "|".
           MOVE "ZZ" TO CUST-CODE.
           INITIALIZE LAST-TO-BAL.
           DISPLAY "REN-12 " CUSTOMER "|".
           MOVE 77 TO CUST-KEY OF CUSTOMER.
           DISPLAY "REN-13 " CUST-ID.
           OPEN OUTPUT CARDS.
           MOVE "K001" TO CARD-KEY. MOVE 42 TO CARD-QTY.
           MOVE "NOTE1" TO CARD-NOTE.
           WRITE CARD.
           CLOSE CARDS.
           OPEN INPUT CARDS.
           READ CARDS AT END DISPLAY "REN-11 FAIL".
           DISPLAY "REN-11 " CARD-HEAD "|".
           CLOSE CARDS.
           STOP RUN.
