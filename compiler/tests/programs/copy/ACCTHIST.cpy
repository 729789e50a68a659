      * Copied inside ACCTREC: the last three balances.
           05  ACCT-HISTORY     PIC S9(7)V99 OCCURS 3 TIMES.
