       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITCOMA.
      * Editing under DECIMAL-POINT IS COMMA and CURRENCY SIGN.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       SPECIAL-NAMES.
           CURRENCY SIGN IS "F"
           DECIMAL-POINT IS COMMA.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 E1 PIC ZZ.ZZ9,99.
       01 E2 PIC FFF.FF9,99.
       01 E3 PIC ***.**9,99.
       01 E4 PIC -ZZ9,9.
       01 E5 PIC F.FF9,99CR.
       01 N1 PIC S9(5)V99 VALUE -1234,5.
       01 D1 PIC S9(5)V99.
       01 E6 PIC ZZ.ZZ9,99-.
       PROCEDURE DIVISION.
       MAIN.
           MOVE 1234,5 TO E1
           IF E1 = " 1.234,50"
               DISPLAY "EDIT-01 OK [" E1 "]"
               ELSE DISPLAY "EDIT-01 FAIL [" E1 "]".
           MOVE 1234,5 TO E2
           IF E2 = " F1.234,50"
               DISPLAY "EDIT-02 OK [" E2 "]"
               ELSE DISPLAY "EDIT-02 FAIL [" E2 "]".
           MOVE 7 TO E2
           IF E2 = "     F7,00"
               DISPLAY "EDIT-03 OK [" E2 "]"
               ELSE DISPLAY "EDIT-03 FAIL [" E2 "]".
           MOVE 0 TO E3
           IF E3 = "******0,00"
               DISPLAY "EDIT-04 OK [" E3 "]"
               ELSE DISPLAY "EDIT-04 FAIL [" E3 "]".
           MOVE -3,25 TO E4
           IF E4 = "-  3,2"
               DISPLAY "EDIT-05 OK [" E4 "]"
               ELSE DISPLAY "EDIT-05 FAIL [" E4 "]".
           MOVE -12,5 TO E5
           IF E5 = "  F12,50CR"
               DISPLAY "EDIT-06 OK [" E5 "]"
               ELSE DISPLAY "EDIT-06 FAIL [" E5 "]".
           MOVE N1 TO E6
           IF E6 = " 1.234,50-"
               DISPLAY "EDIT-07 OK [" E6 "]"
               ELSE DISPLAY "EDIT-07 FAIL [" E6 "]".
           MOVE 98,76 TO E2
           MOVE E2 TO D1
           MOVE D1 TO E6
           IF E6 = "    98,76 "
               DISPLAY "EDIT-08 OK [" E6 "]"
               ELSE DISPLAY "EDIT-08 FAIL [" E6 "]".
           STOP RUN.
