       IDENTIFICATION DIVISION.
       PROGRAM-ID. COPYDEEP.
      * Copybooks as a shop's library uses them: one record copied
      * three times under other names (REPLACING of several words and
      * of pseudo-text of several words, level numbers included), a
      * copybook that copies another, condition names from a copybook,
      * a literal replaced, COPY ... OF a library, and paragraphs copied
      * into the PROCEDURE DIVISION with their names replaced.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CASE-NO             PIC 99 VALUE 1.
       01  RATE-PCT            PIC 9V99 VALUE 2.5.
       01  SHOW-AMOUNT         PIC -(7)9.99.
       COPY ACCTREC.
       COPY ACCTREC REPLACING ACCT-RECORD BY OLD-RECORD
                              ACCT-NO BY OLD-NO
                              ACCT-KIND BY OLD-KIND
                              ACCT-SAVINGS BY OLD-SAVINGS
                              ACCT-CHECKING BY OLD-CHECKING
                              ACCT-BALANCE BY OLD-BALANCE
                              ACCT-HISTORY BY OLD-HISTORY.
       01  BOTH-RECORDS.
           COPY ACCTREC OF ACCOUNTS REPLACING
               ==01  ACCT-RECORD.== BY ==05  NEW-RECORD.==
               ==05  ACCT-NO== BY ==10  NEW-NO==
               ==05  ACCT-KIND== BY ==10  NEW-KIND==
               ==ACCT-SAVINGS== BY ==NEW-SAVINGS==
               ==ACCT-CHECKING== BY ==NEW-CHECKING==
               ==05  ACCT-BALANCE== BY ==10  NEW-BALANCE==
               ==05  ACCT-HISTORY== BY ==10  NEW-HISTORY==.
           05  BOTH-TAIL        PIC X(4) VALUE "TAIL".
       PROCEDURE DIVISION.
       MAIN.
           MOVE 100001 TO ACCT-NO.
           SET ACCT-SAVINGS TO TRUE.
           MOVE 1000 TO ACCT-BALANCE.
           PERFORM POST-INTEREST.
           PERFORM SHOW-ACCOUNT.
           MOVE ACCT-RECORD TO OLD-RECORD.
           SET OLD-CHECKING TO TRUE.
           ADD 1 TO OLD-NO.
           IF OLD-BALANCE = 1025 AND NOT OLD-SAVINGS
               DISPLAY "CPD-02 OK" ELSE DISPLAY "CPD-02 FAIL".
           MOVE 3 TO CASE-NO.
           PERFORM OLD-POST.
           PERFORM OLD-SHOW.
           MOVE OLD-RECORD TO NEW-RECORD.
           MOVE 12.5 TO NEW-HISTORY(3).
           SET NEW-SAVINGS TO TRUE.
           IF NEW-NO = 100002 AND NEW-SAVINGS AND BOTH-TAIL = "TAIL"
               DISPLAY "CPD-04 OK" ELSE DISPLAY "CPD-04 FAIL".
           MOVE NEW-HISTORY(3) TO SHOW-AMOUNT.
           DISPLAY "CPD-05 " SHOW-AMOUNT.
           MOVE "D" TO ACCT-KIND.
           COPY ACCTCHK REPLACING "SAVINGS" BY "NEITHER".
           STOP RUN.
           COPY ACCTPARA.
           COPY ACCTPARA REPLACING POST-INTEREST BY OLD-POST
                                  SHOW-ACCOUNT BY OLD-SHOW
                                  ACCT-SAVINGS BY OLD-SAVINGS
                                  ACCT-BALANCE BY OLD-BALANCE
                                  ACCT-NO BY OLD-NO
                                  ACCT-KIND BY OLD-KIND.
