       01  X-RECORD.
           05  X-NAME       PIC X(10).
           05  X-BALANCE    PIC S9(5)V99.
