      * Paragraphs copied into the PROCEDURE DIVISION.
       POST-INTEREST.
           IF ACCT-SAVINGS
               COMPUTE ACCT-BALANCE ROUNDED =
                   ACCT-BALANCE * (1 + RATE-PCT / 100)
           END-IF.
       SHOW-ACCOUNT.
           MOVE ACCT-BALANCE TO SHOW-AMOUNT.
           DISPLAY "CPD-" CASE-NO " " ACCT-NO " " ACCT-KIND SHOW-AMOUNT.
           ADD 1 TO CASE-NO.
