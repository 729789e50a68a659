       IDENTIFICATION DIVISION.
       PROGRAM-ID. GIVINGS.
      * The GIVING forms with literals where COBOL allows them: after
      * FROM and TO as well as before, and in MULTIPLY and DIVIDE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X           PIC S9(4)V99.
       01  Y           PIC S9(4).
       01  U           PIC 9(2).
       01  A           PIC 9(3) VALUE 30.
       01  R           PIC S9(3).
       01  FLAG        PIC X VALUE "N".
       PROCEDURE DIVISION.
       MAIN.
           SUBTRACT 50 FROM 20 GIVING X.
           IF X = -30 DISPLAY "GIVINGS-01 OK"
               ELSE DISPLAY "GIVINGS-01 FAIL".
           SUBTRACT A FROM 100 GIVING X Y.
           IF X = 70 AND Y = 70 DISPLAY "GIVINGS-02 OK"
               ELSE DISPLAY "GIVINGS-02 FAIL".
           SUBTRACT 1.5 2.25 FROM 10 GIVING X.
           IF X = 6.25 DISPLAY "GIVINGS-03 OK"
               ELSE DISPLAY "GIVINGS-03 FAIL".
           SUBTRACT 0.5 FROM 10 GIVING Y ROUNDED.
           IF Y = 10 DISPLAY "GIVINGS-04 OK"
               ELSE DISPLAY "GIVINGS-04 FAIL".
           ADD A TO 5 GIVING X.
           IF X = 35 DISPLAY "GIVINGS-05 OK"
               ELSE DISPLAY "GIVINGS-05 FAIL".
           ADD 1 2 TO 3 GIVING Y.
           IF Y = 6 DISPLAY "GIVINGS-06 OK"
               ELSE DISPLAY "GIVINGS-06 FAIL".
           SUBTRACT 7 FROM ZERO GIVING Y.
           IF Y = -7 DISPLAY "GIVINGS-07 OK"
               ELSE DISPLAY "GIVINGS-07 FAIL".
           SUBTRACT 1 FROM 200 GIVING U
               ON SIZE ERROR MOVE "Y" TO FLAG
               NOT ON SIZE ERROR MOVE "N" TO FLAG
           END-SUBTRACT.
           IF FLAG = "Y" DISPLAY "GIVINGS-08 OK"
               ELSE DISPLAY "GIVINGS-08 FAIL".
           SUBTRACT 90 FROM 100 GIVING U
               ON SIZE ERROR MOVE "Y" TO FLAG
               NOT ON SIZE ERROR MOVE "N" TO FLAG
           END-SUBTRACT.
           IF FLAG = "N" AND U = 10 DISPLAY "GIVINGS-09 OK"
               ELSE DISPLAY "GIVINGS-09 FAIL".
           MULTIPLY 12 BY 1.5 GIVING X.
           IF X = 18 DISPLAY "GIVINGS-10 OK"
               ELSE DISPLAY "GIVINGS-10 FAIL".
           DIVIDE 7 INTO 100 GIVING Y REMAINDER R.
           IF Y = 14 AND R = 2 DISPLAY "GIVINGS-11 OK"
               ELSE DISPLAY "GIVINGS-11 FAIL".
           DIVIDE 100 BY 8 GIVING X.
           IF X = 12.5 DISPLAY "GIVINGS-12 OK"
               ELSE DISPLAY "GIVINGS-12 FAIL".
           SUBTRACT 50 FROM 20 GIVING U.
           IF U = 30 DISPLAY "GIVINGS-13 OK"
               ELSE DISPLAY "GIVINGS-13 FAIL".
           STOP RUN.
