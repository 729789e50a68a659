       IDENTIFICATION DIVISION.
       PROGRAM-ID. DISPLAYS.
      * DISPLAY of literals, alphanumeric and unsigned items, binary
      * and packed items, several operands and WITH NO ADVANCING.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  NAME        PIC X(8) VALUE "QUILLET".
       01  COUNT-U     PIC 9(4) VALUE 42.
       01  BIN-S       PIC S9(4) COMP VALUE -123.
       01  BIN-U       PIC 9(4) COMP VALUE 77.
       01  PACK-S      PIC S9(5) COMP-3 VALUE 12345.
       01  PACK-N      PIC S9(3) COMP-3 VALUE -5.
       01  REC.
           05  R-A     PIC X(3) VALUE "ABC".
           05  R-B     PIC 9(2) VALUE 7.
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "DISP-01 " NAME "|".
           DISPLAY "DISP-02 " COUNT-U.
           DISPLAY "DISP-03 " BIN-S " " BIN-U.
           DISPLAY "DISP-04 " PACK-S " " PACK-N.
           DISPLAY "DISP-05 " REC.
           DISPLAY "DISP-06 " WITH NO ADVANCING.
           DISPLAY "SAME LINE".
           DISPLAY "DISP-07 " 123 " " "QUOTE""D".
           DISPLAY "DISP-08 " SPACE "X" SPACES "Y".
           DISPLAY "DISP-09 " R-B " " R-A.
           STOP RUN.
