       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYROLL.
      * A small payroll run: employees in a table laid over VALUE
      * FILLERs, pay worked out by pay type through GO TO DEPENDING ON,
      * tax by brackets in EVALUATE, report lines with edited amounts
      * and totals checked at the end.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  EMPLOYEE-DATA.
           05  FILLER PIC X(24) VALUE "1001HOURLY   00045001850".
           05  FILLER PIC X(24) VALUE "1002SALARIED 30000000000".
           05  FILLER PIC X(24) VALUE "1003HOURLY   00038002500".
           05  FILLER PIC X(24) VALUE "1004COMMISS  12000000000".
           05  FILLER PIC X(24) VALUE "1005SALARIED 18500000000".
       01  EMPLOYEE-TABLE REDEFINES EMPLOYEE-DATA.
           05  EMPLOYEE OCCURS 5 TIMES INDEXED BY EMP-IX.
               10  EMP-NO      PIC 9(4).
               10  EMP-TYPE    PIC X(9).
                   88  HOURLY      VALUE "HOURLY".
                   88  SALARIED    VALUE "SALARIED".
                   88  COMMISSION  VALUE "COMMISS".
               10  EMP-BASE    PIC 9(5)V99.
               10  EMP-RATE    PIC 99V99.
       01  PAY-TYPE            PIC 9.
       01  GROSS               PIC 9(5)V99.
       01  TAX                 PIC 9(5)V99.
       01  NET                 PIC 9(5)V99.
       01  TOTALS.
           05  TOTAL-GROSS     PIC 9(7)V99 VALUE 0.
           05  TOTAL-TAX       PIC 9(7)V99 VALUE 0.
           05  TOTAL-NET       PIC 9(7)V99 VALUE 0.
       01  REPORT-LINE.
           05  RL-NO           PIC 9(4).
           05  FILLER          PIC X VALUE SPACE.
           05  RL-TYPE         PIC X(9).
           05  RL-GROSS        PIC $$$,$$9.99.
           05  RL-TAX          PIC ZZ,ZZ9.99.
           05  RL-NET          PIC $$$,$$9.99.
           05  RL-FLAG         PIC XX.
       01  TOTAL-LINE.
           05  FILLER          PIC X(14) VALUE "TOTALS".
           05  TL-GROSS        PIC $$$$,$$9.99.
           05  TL-TAX          PIC ZZZ,ZZ9.99.
           05  TL-NET          PIC $$$$,$$9.99.
       PROCEDURE DIVISION.
       MAIN SECTION.
       START-RUN.
           PERFORM PAY-ONE THRU PAY-ONE-EXIT
               VARYING EMP-IX FROM 1 BY 1 UNTIL EMP-IX > 5.
           MOVE TOTAL-GROSS TO TL-GROSS.
           MOVE TOTAL-TAX TO TL-TAX.
           MOVE TOTAL-NET TO TL-NET.
           DISPLAY "PAY-06 " TOTAL-LINE.
           IF TOTAL-GROSS = TOTAL-TAX + TOTAL-NET
               DISPLAY "PAY-07 OK" ELSE DISPLAY "PAY-07 FAIL".
           STOP RUN.
       PAY-ONE.
           EVALUATE TRUE
               WHEN HOURLY(EMP-IX) MOVE 1 TO PAY-TYPE
               WHEN SALARIED(EMP-IX) MOVE 2 TO PAY-TYPE
               WHEN COMMISSION(EMP-IX) MOVE 3 TO PAY-TYPE
               WHEN OTHER MOVE 4 TO PAY-TYPE
           END-EVALUATE.
           GO TO PAY-HOURLY PAY-SALARIED PAY-COMMISSION
               DEPENDING ON PAY-TYPE.
           MOVE ZERO TO GROSS.
           GO TO PAY-TAX.
       PAY-HOURLY.
      * The base holds the hours (with two decimals), times the rate,
      * overtime past 40 hours at one and a half.
           IF EMP-BASE(EMP-IX) > 40
               COMPUTE GROSS ROUNDED = 40 * EMP-RATE(EMP-IX)
                   + (EMP-BASE(EMP-IX) - 40) * EMP-RATE(EMP-IX) * 1.5
           ELSE
               COMPUTE GROSS ROUNDED = EMP-BASE(EMP-IX)
                   * EMP-RATE(EMP-IX)
           END-IF.
           GO TO PAY-TAX.
       PAY-SALARIED.
           DIVIDE EMP-BASE(EMP-IX) BY 12 GIVING GROSS ROUNDED.
           GO TO PAY-TAX.
       PAY-COMMISSION.
           COMPUTE GROSS = EMP-BASE(EMP-IX) * 0.15.
       PAY-TAX.
           EVALUATE GROSS
               WHEN 0 THRU 999.99
                   COMPUTE TAX ROUNDED = GROSS * 0.10
               WHEN 1000 THRU 2499.99
                   COMPUTE TAX ROUNDED = 100 + (GROSS - 1000) * 0.2
               WHEN OTHER
                   COMPUTE TAX ROUNDED = 400 + (GROSS - 2500) * 0.3
           END-EVALUATE.
           SUBTRACT TAX FROM GROSS GIVING NET.
           ADD GROSS TO TOTAL-GROSS.
           ADD TAX TO TOTAL-TAX.
           ADD NET TO TOTAL-NET.
           MOVE EMP-NO(EMP-IX) TO RL-NO.
           MOVE EMP-TYPE(EMP-IX) TO RL-TYPE.
           MOVE GROSS TO RL-GROSS.
           MOVE TAX TO RL-TAX.
           MOVE NET TO RL-NET.
           IF NET > 2000 MOVE " *" TO RL-FLAG
               ELSE MOVE SPACES TO RL-FLAG.
           SET PAY-TYPE TO EMP-IX.
           DISPLAY "PAY-0" PAY-TYPE " " REPORT-LINE.
       PAY-ONE-EXIT.
           EXIT.
