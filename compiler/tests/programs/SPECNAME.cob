       IDENTIFICATION DIVISION.
       PROGRAM-ID. SPECNAME.
      * SPECIAL-NAMES as a European shop writes them: DECIMAL-POINT IS
      * COMMA in literals, arithmetic and DISPLAY, a CURRENCY SIGN,
      * SYMBOLIC CHARACTERS, a CONSOLE mnemonic, and a switch whose
      * OFF STATUS holds when no switch is set.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SOURCE-COMPUTER. IBM-PC.
       OBJECT-COMPUTER. IBM-PC.
       SPECIAL-NAMES.
           CONSOLE IS OPERATOR
           CURRENCY SIGN IS "L"
           DECIMAL-POINT IS COMMA
           SYMBOLIC CHARACTERS STAR-SIGN IS 43
                               AT-SIGN PLUS-SIGN ARE 65 44.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PRICE               PIC 9(5)V99 VALUE 1234,5.
       01  RATE                PIC V999 VALUE ,195.
       01  VAT                 PIC 9(5)V99.
       01  GROSS               PIC S9(7)V99 COMP-3.
       01  SHOW                PIC LLL.LL9,99.
       01  SHOW-N              PIC -ZZ.ZZ9,999.
       01  MARK                PIC X VALUE STAR-SIGN.
       01  MARKS               PIC X(3).
       01  FILLED              PIC X(4) VALUE PLUS-SIGN.
       PROCEDURE DIVISION.
       MAIN.
           MOVE PRICE TO SHOW.
           DISPLAY "SPN-01 [" SHOW "]".
           COMPUTE VAT ROUNDED = PRICE * RATE.
           MOVE VAT TO SHOW.
           DISPLAY "SPN-02 [" SHOW "]".
           COMPUTE GROSS = PRICE + VAT - 0,5.
           MOVE GROSS TO SHOW-N.
           DISPLAY "SPN-03 [" SHOW-N "]".
           IF GROSS = 1474,73 AND RATE < 0,2
               DISPLAY "SPN-04 OK" ELSE DISPLAY "SPN-04 FAIL".
           DISPLAY "SPN-05 " GROSS.
           DISPLAY "SPN-06 [" MARK "]".
           MOVE AT-SIGN TO MARKS.
           DISPLAY "SPN-07 [" MARKS "]".
           MOVE ALL PLUS-SIGN TO MARKS.
           DISPLAY "SPN-08 [" MARKS "]".
           IF MARK = STAR-SIGN AND STAR-SIGN < AT-SIGN
               DISPLAY "SPN-09 OK" ELSE DISPLAY "SPN-09 FAIL".
           DISPLAY "SPN-12 [" FILLED "]" STAR-SIGN.
           DISPLAY "SPN-10 UPON A MNEMONIC" UPON OPERATOR.
           MOVE -12,5 TO SHOW-N.
           DISPLAY "SPN-11 [" SHOW-N "]".
           STOP RUN.
