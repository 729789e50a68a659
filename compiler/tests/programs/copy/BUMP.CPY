           ADD 1 TO COUNTER.
