      * A check whose message a REPLACING of its literal changes.
           IF ACCT-SAVINGS
               DISPLAY "CPD-06 SAVINGS"
           ELSE
               IF ACCT-CHECKING
                   DISPLAY "CPD-06 CHECKING"
               ELSE
                   DISPLAY "CPD-06 " "SAVINGS"
               END-IF
           END-IF.
