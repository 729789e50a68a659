      * An account record, copied under other names with REPLACING.
       01  ACCT-RECORD.
           05  ACCT-NO          PIC 9(6).
           05  ACCT-KIND        PIC X.
               88  ACCT-SAVINGS VALUE "S".
               88  ACCT-CHECKING VALUE "C".
           05  ACCT-BALANCE     PIC S9(7)V99 VALUE ZERO.
           COPY ACCTHIST.
