       IDENTIFICATION DIVISION.
       PROGRAM-ID. QUALIFY.
      * Qualified names: the same field names in an input and an
      * output record, OF and IN, qualification through several levels,
      * qualified condition-names and qualified table elements.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  OLD-MASTER.
           05  CUSTOMER.
               10  CUST-NO     PIC 9(5) VALUE 10001.
               10  CUST-NAME   PIC X(10) VALUE "ADAMS".
           05  BALANCE         PIC S9(5)V99 VALUE 50.
           05  STATUS-CODE     PIC X VALUE "A".
               88  ACTIVE      VALUE "A".
               88  CLOSED      VALUE "C".
           05  HISTORY.
               10  MONTH-AMT   PIC 9(4) OCCURS 3 TIMES.
       01  NEW-MASTER.
           05  CUSTOMER.
               10  CUST-NO     PIC 9(5).
               10  CUST-NAME   PIC X(10).
           05  BALANCE         PIC S9(5)V99.
           05  STATUS-CODE     PIC X.
               88  ACTIVE      VALUE "A".
               88  CLOSED      VALUE "C".
           05  HISTORY.
               10  MONTH-AMT   PIC 9(4) OCCURS 3 TIMES.
       01  K                   PIC 9.
       01  SHOW                PIC -(5)9.99.
       PROCEDURE DIVISION.
       MAIN.
           MOVE 100 TO MONTH-AMT OF OLD-MASTER (1).
           MOVE 200 TO MONTH-AMT IN HISTORY IN OLD-MASTER (2).
           MOVE 300 TO MONTH-AMT OF HISTORY OF OLD-MASTER (3).
           MOVE OLD-MASTER TO NEW-MASTER.
           DISPLAY "QUA-01 " CUST-NO OF NEW-MASTER " "
               CUST-NAME OF CUSTOMER OF NEW-MASTER.
           ADD 1 TO CUST-NO IN NEW-MASTER.
           MOVE "BAKER" TO CUST-NAME IN CUSTOMER IN NEW-MASTER.
           DISPLAY "QUA-02 " CUST-NO OF OLD-MASTER " "
               CUST-NO OF NEW-MASTER " " CUST-NAME OF OLD-MASTER
               CUST-NAME OF NEW-MASTER.
           PERFORM VARYING K FROM 1 BY 1 UNTIL K > 3
               ADD MONTH-AMT OF OLD-MASTER (K) TO BALANCE OF NEW-MASTER
           END-PERFORM.
           MOVE BALANCE OF NEW-MASTER TO SHOW.
           DISPLAY "QUA-03 " SHOW.
           SET CLOSED OF NEW-MASTER TO TRUE.
           IF ACTIVE OF OLD-MASTER AND CLOSED IN NEW-MASTER
               AND NOT ACTIVE OF NEW-MASTER
               DISPLAY "QUA-04 OK" ELSE DISPLAY "QUA-04 FAIL".
           IF STATUS-CODE OF OLD-MASTER = "A"
               AND STATUS-CODE OF NEW-MASTER = "C"
               DISPLAY "QUA-05 OK" ELSE DISPLAY "QUA-05 FAIL".
           MOVE CUSTOMER OF NEW-MASTER TO CUSTOMER OF OLD-MASTER.
           DISPLAY "QUA-06 " CUSTOMER OF OLD-MASTER.
           COMPUTE MONTH-AMT OF NEW-MASTER (3) =
               MONTH-AMT OF OLD-MASTER (1) + MONTH-AMT OF NEW-MASTER (2).
           DISPLAY "QUA-07 " HISTORY OF NEW-MASTER.
           IF BALANCE OF OLD-MASTER < BALANCE OF NEW-MASTER
               DISPLAY "QUA-08 OK" ELSE DISPLAY "QUA-08 FAIL".
           STOP RUN.
