       IDENTIFICATION DIVISION.
       PROGRAM-ID. ARITH.
      * ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE with ROUNDED,
      * REMAINDER and the size-error phrases.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A           PIC S9(5)V99 VALUE 10.
       01  B           PIC S9(5)V99 VALUE 3.
       01  C           PIC S9(5)V99.
       01  D           PIC S9(3).
       01  Q           PIC S9(3).
       01  R           PIC S9(3).
       01  U           PIC 9(3).
       01  SMALL       PIC 9(2) VALUE 99.
       01  P           PIC S9(7)V9 COMP-3 VALUE 100.5.
       01  K           PIC S9(4) COMP VALUE 7.
       01  X1          PIC 9(3) VALUE 1.
       01  X2          PIC 9(3) VALUE 2.
       01  FLAG        PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN.
           ADD A B GIVING C.
           IF C = 13 DISPLAY "ARITH-01 OK" ELSE DISPLAY "ARITH-01 FAIL".
           SUBTRACT A FROM B GIVING C.
           IF C = -7 DISPLAY "ARITH-02 OK" ELSE DISPLAY "ARITH-02 FAIL".
           MULTIPLY A BY B GIVING C.
           IF C = 30 DISPLAY "ARITH-03 OK" ELSE DISPLAY "ARITH-03 FAIL".
           DIVIDE A BY B GIVING C.
           IF C = 3.33 DISPLAY "ARITH-04 OK"
               ELSE DISPLAY "ARITH-04 FAIL".
           DIVIDE A BY B GIVING C ROUNDED.
           IF C = 3.33 DISPLAY "ARITH-05 OK"
               ELSE DISPLAY "ARITH-05 FAIL".
           DIVIDE 2 INTO A GIVING C.
           IF C = 5 DISPLAY "ARITH-06 OK" ELSE DISPLAY "ARITH-06 FAIL".
           COMPUTE C ROUNDED = 2 / 3.
           IF C = 0.67 DISPLAY "ARITH-07 OK"
               ELSE DISPLAY "ARITH-07 FAIL".
           COMPUTE C = 2 / 3.
           IF C = 0.66 DISPLAY "ARITH-08 OK"
               ELSE DISPLAY "ARITH-08 FAIL".
           COMPUTE C = (A + B) * 2 - A / 4.
           IF C = 23.5 DISPLAY "ARITH-09 OK"
               ELSE DISPLAY "ARITH-09 FAIL".
           COMPUTE C = 2 ** 10.
           IF C = 1024 DISPLAY "ARITH-10 OK"
               ELSE DISPLAY "ARITH-10 FAIL".
           COMPUTE C = - A + 1.
           IF C = -9 DISPLAY "ARITH-11 OK" ELSE DISPLAY "ARITH-11 FAIL".
           DIVIDE 17 BY 5 GIVING Q REMAINDER R.
           IF Q = 3 AND R = 2 DISPLAY "ARITH-12 OK"
               ELSE DISPLAY "ARITH-12 FAIL".
           DIVIDE -17 BY 5 GIVING Q REMAINDER R.
           IF Q = -3 AND R = -2 DISPLAY "ARITH-13 OK"
               ELSE DISPLAY "ARITH-13 FAIL".
           ADD 1 TO SMALL ON SIZE ERROR MOVE "Y" TO FLAG.
           IF FLAG = "Y" AND SMALL = 99 DISPLAY "ARITH-14 OK"
               ELSE DISPLAY "ARITH-14 FAIL".
           MOVE "N" TO FLAG.
           SUBTRACT 1 FROM SMALL ON SIZE ERROR MOVE "Y" TO FLAG
               NOT ON SIZE ERROR MOVE "n" TO FLAG
           END-SUBTRACT.
           IF FLAG = "n" AND SMALL = 98 DISPLAY "ARITH-15 OK"
               ELSE DISPLAY "ARITH-15 FAIL".
           MOVE "N" TO FLAG.
           DIVIDE 0 INTO A ON SIZE ERROR MOVE "Y" TO FLAG.
           IF FLAG = "Y" AND A = 10 DISPLAY "ARITH-16 OK"
               ELSE DISPLAY "ARITH-16 FAIL".
           ADD 0.25 TO P.
           IF P = 100.7 DISPLAY "ARITH-17 OK"
               ELSE DISPLAY "ARITH-17 FAIL".
           ADD 0.25 TO P ROUNDED.
           IF P = 101.0 DISPLAY "ARITH-18 OK"
               ELSE DISPLAY "ARITH-18 FAIL".
           MULTIPLY 3 BY K.
           IF K = 21 DISPLAY "ARITH-19 OK" ELSE DISPLAY "ARITH-19 FAIL".
           SUBTRACT 30 FROM K.
           IF K = -9 DISPLAY "ARITH-20 OK" ELSE DISPLAY "ARITH-20 FAIL".
           COMPUTE U = K.
           IF U = 9 DISPLAY "ARITH-21 OK" ELSE DISPLAY "ARITH-21 FAIL".
           ADD 1 TO X1 X2.
           IF X1 = 2 AND X2 = 3 DISPLAY "ARITH-22 OK"
               ELSE DISPLAY "ARITH-22 FAIL".
           COMPUTE D = 999 + 1
               ON SIZE ERROR DISPLAY "ARITH-23 OK"
               NOT ON SIZE ERROR DISPLAY "ARITH-23 FAIL"
           END-COMPUTE.
           COMPUTE C ROUNDED = -2.555.
           IF C = -2.56 DISPLAY "ARITH-24 OK"
               ELSE DISPLAY "ARITH-24 FAIL".
           STOP RUN.
