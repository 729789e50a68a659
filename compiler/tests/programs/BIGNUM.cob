       IDENTIFICATION DIVISION.
       PROGRAM-ID. BIGNUM.
      * Long numbers: 18-digit DISPLAY and COMP-3 items, 31-digit items,
      * products and quotients that need every digit, size errors at
      * the top digit and intermediate results with many decimals.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  D18                 PIC 9(18) VALUE 999999999999999999.
       01  P18                 PIC S9(18) COMP-3
                               VALUE -123456789012345678.
       01  D13                 PIC 9(13) VALUE 9999999999999.
       01  D5                  PIC 9(5) VALUE 99999.
       01  D31                 PIC 9(31).
       01  S31                 PIC S9(29)V99 COMP-3.
       01  F18                 PIC S9(9)V9(9).
       01  F18B                PIC S9(9)V9(9).
       01  ONE-THIRD           PIC V9(18).
       01  SHOW18              PIC -(18)9.
       01  SHOW-T              PIC .9(18).
       01  SHOWF               PIC -(9)9.9(9).
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "BIG-01 " D18.
           ADD 1 TO D18 ON SIZE ERROR DISPLAY "BIG-02 SIZE " D18
               NOT ON SIZE ERROR DISPLAY "BIG-02 FAIL".
           MOVE P18 TO SHOW18.
           DISPLAY "BIG-03 " SHOW18.
           COMPUTE D31 = D18 * 1000000000000.
           DISPLAY "BIG-04 " D31.
           MOVE 999999999999999999 TO D18.
           COMPUTE D18 = D18 * 10
               ON SIZE ERROR DISPLAY "BIG-05 SIZE " D18
               NOT ON SIZE ERROR DISPLAY "BIG-05 FAIL " D18.
           MOVE 999999999999999999 TO D18.
           COMPUTE D31 = D13 * D18.
           DISPLAY "BIG-06 " D31.
           COMPUTE S31 = P18 * 1000 / 7.
           MOVE S31 TO SHOW18.
           DISPLAY "BIG-07 " SHOW18.
           COMPUTE S31 ROUNDED = P18 / 3.
           DISPLAY "BIG-08 " S31.
           DIVIDE 1 BY 3 GIVING ONE-THIRD.
           MOVE ONE-THIRD TO SHOW-T.
           DISPLAY "BIG-09 " SHOW-T.
           COMPUTE F18 = ONE-THIRD * 3.
           MOVE F18 TO SHOWF.
           DISPLAY "BIG-10 " SHOWF.
           COMPUTE F18 ROUNDED = 2 / 3.
           MOVE F18 TO SHOWF.
           DISPLAY "BIG-11 " SHOWF.
           COMPUTE F18 = 123456789.123456789 * -1.
           COMPUTE F18B = F18 / 1000000000.
           MOVE F18B TO SHOWF.
           DISPLAY "BIG-12 " SHOWF.
           COMPUTE F18B = F18 * 8.
           MOVE F18B TO SHOWF.
           DISPLAY "BIG-13 " SHOWF.
           COMPUTE F18B = F18 * 9
               ON SIZE ERROR DISPLAY "BIG-14 SIZE"
               NOT ON SIZE ERROR DISPLAY "BIG-14 FAIL".
           MOVE 0 TO D31.
           SUBTRACT 1 FROM D31.
           DISPLAY "BIG-15 " D31.
           COMPUTE D31 = 2 ** 31 * 2 ** 31 * D5.
           DISPLAY "BIG-16 " D31.
           STOP RUN.
