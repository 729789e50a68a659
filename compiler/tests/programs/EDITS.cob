       IDENTIFICATION DIVISION.
       PROGRAM-ID. EDITS.
      * Numeric and alphanumeric editing: MOVE, arithmetic, INITIALIZE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 N4 PIC 9(4) VALUE 42.
       01 S72 PIC S9(7)V99 VALUE -1234.5.
       01 P7 PIC S9(5)V99 COMP-3 VALUE -123.45.
       01 B4 PIC S9(4) COMP VALUE -77.
       01 LS PIC S99 SIGN LEADING SEPARATE VALUE -12.
       01 TO3 PIC S999 VALUE -45.
       01 D72 PIC S9(5)V99.
       01 D3 PIC S9(3).
       01 B2 PIC S9(4) COMP.
       01 T6 PIC X(6).
       01 E1 PIC ZZZ9.
       01 E2 PIC ZZZZ.
       01 E3 PIC ****.
       01 E4 PIC ***9.99.
       01 E5 PIC **.**.
       01 E6 PIC Z,ZZ9.99.
       01 E7 PIC $$,$$9.99.
       01 E8 PIC ---9.
       01 E9 PIC +++9.
       01 E10 PIC -ZZ9.
       01 E11 PIC +ZZ9.
       01 E12 PIC ZZ9-.
       01 E13 PIC ZZ9+.
       01 E14 PIC ZZ9CR.
       01 E15 PIC ZZ9DB.
       01 E16 PIC 99B99B99.
       01 E17 PIC 99/99/99.
       01 E18 PIC 9900.
       01 E19 PIC ZZ9V99.
       01 E20 PIC ZZ9PP.
       01 E22 PIC ZZ9.99 BLANK WHEN ZERO.
       01 E23 PIC $$$.$$.
       01 E24 PIC $$$.99.
       01 E25 PIC ----.--.
       01 E27 PIC $ZZ9.
       01 E28 PIC $***9.99.
       01 E29 PIC ZZ9.
       01 E30 PIC *,***.**.
       01 E31 PIC -9.99.
       01 E32 PIC **9.99CR.
       01 E33 PIC ZZ.ZZ.
       01 E35 PIC +++.++.
       01 E36 PIC 9(3).9(2)+.
       01 E37 PIC ZZ,ZZZ.
       01 E38 PIC BBZZ9B.
       01 E39 PIC **,**9.
       01 E40 PIC ++++.
       01 E41 PIC -ZZ,ZZ9.99.
       01 E42 PIC ---,--9.99.
       01 A1 PIC XXBXX.
       01 A2 PIC X(3)/X(2).
       01 A3 PIC XX0XX.
       01 A4 PIC 99BXX.
       01 TB.
          05 TE PIC ZZ9 OCCURS 3.
       01 IX PIC 9 VALUE 2.
       01 G1.
          05 G1A PIC X(2) VALUE "AB".
          05 G1B PIC X(2) VALUE "CD".
       PROCEDURE DIVISION.
       MAIN.
           MOVE 42 TO E1
           IF E1 = "  42"
               DISPLAY "EDIT-01 OK [" E1 "]"
               ELSE DISPLAY "EDIT-01 FAIL [" E1 "]".
           MOVE 0 TO E1
           IF E1 = "   0"
               DISPLAY "EDIT-02 OK [" E1 "]"
               ELSE DISPLAY "EDIT-02 FAIL [" E1 "]".
           MOVE 0 TO E2
           IF E2 = "    "
               DISPLAY "EDIT-03 OK [" E2 "]"
               ELSE DISPLAY "EDIT-03 FAIL [" E2 "]".
           MOVE 0 TO E3
           IF E3 = "****"
               DISPLAY "EDIT-04 OK [" E3 "]"
               ELSE DISPLAY "EDIT-04 FAIL [" E3 "]".
           MOVE 12.5 TO E4
           IF E4 = "**12.50"
               DISPLAY "EDIT-05 OK [" E4 "]"
               ELSE DISPLAY "EDIT-05 FAIL [" E4 "]".
           MOVE 0 TO E5
           IF E5 = "**.**"
               DISPLAY "EDIT-06 OK [" E5 "]"
               ELSE DISPLAY "EDIT-06 FAIL [" E5 "]".
           MOVE 0.05 TO E5
           IF E5 = "**.05"
               DISPLAY "EDIT-07 OK [" E5 "]"
               ELSE DISPLAY "EDIT-07 FAIL [" E5 "]".
           MOVE 1234.5 TO E6
           IF E6 = "1,234.50"
               DISPLAY "EDIT-08 OK [" E6 "]"
               ELSE DISPLAY "EDIT-08 FAIL [" E6 "]".
           MOVE 34.5 TO E6
           IF E6 = "   34.50"
               DISPLAY "EDIT-09 OK [" E6 "]"
               ELSE DISPLAY "EDIT-09 FAIL [" E6 "]".
           MOVE 1234.5 TO E7
           IF E7 = "$1,234.50"
               DISPLAY "EDIT-10 OK [" E7 "]"
               ELSE DISPLAY "EDIT-10 FAIL [" E7 "]".
           MOVE 5 TO E7
           IF E7 = "    $5.00"
               DISPLAY "EDIT-11 OK [" E7 "]"
               ELSE DISPLAY "EDIT-11 FAIL [" E7 "]".
           MOVE 234 TO E7
           IF E7 = "  $234.00"
               DISPLAY "EDIT-12 OK [" E7 "]"
               ELSE DISPLAY "EDIT-12 FAIL [" E7 "]".
           MOVE -42 TO E8
           IF E8 = " -42"
               DISPLAY "EDIT-13 OK [" E8 "]"
               ELSE DISPLAY "EDIT-13 FAIL [" E8 "]".
           MOVE 42 TO E8
           IF E8 = "  42"
               DISPLAY "EDIT-14 OK [" E8 "]"
               ELSE DISPLAY "EDIT-14 FAIL [" E8 "]".
           MOVE 42 TO E9
           IF E9 = " +42"
               DISPLAY "EDIT-15 OK [" E9 "]"
               ELSE DISPLAY "EDIT-15 FAIL [" E9 "]".
           MOVE -42 TO E9
           IF E9 = " -42"
               DISPLAY "EDIT-16 OK [" E9 "]"
               ELSE DISPLAY "EDIT-16 FAIL [" E9 "]".
           MOVE -5 TO E10
           IF E10 = "-  5"
               DISPLAY "EDIT-17 OK [" E10 "]"
               ELSE DISPLAY "EDIT-17 FAIL [" E10 "]".
           MOVE 5 TO E11
           IF E11 = "+  5"
               DISPLAY "EDIT-18 OK [" E11 "]"
               ELSE DISPLAY "EDIT-18 FAIL [" E11 "]".
           MOVE -5 TO E12
           IF E12 = "  5-"
               DISPLAY "EDIT-19 OK [" E12 "]"
               ELSE DISPLAY "EDIT-19 FAIL [" E12 "]".
           MOVE 5 TO E13
           IF E13 = "  5+"
               DISPLAY "EDIT-20 OK [" E13 "]"
               ELSE DISPLAY "EDIT-20 FAIL [" E13 "]".
           MOVE -5 TO E14
           IF E14 = "  5CR"
               DISPLAY "EDIT-21 OK [" E14 "]"
               ELSE DISPLAY "EDIT-21 FAIL [" E14 "]".
           MOVE 5 TO E14
           IF E14 = "  5  "
               DISPLAY "EDIT-22 OK [" E14 "]"
               ELSE DISPLAY "EDIT-22 FAIL [" E14 "]".
           MOVE -5 TO E15
           IF E15 = "  5DB"
               DISPLAY "EDIT-23 OK [" E15 "]"
               ELSE DISPLAY "EDIT-23 FAIL [" E15 "]".
           MOVE 123456 TO E16
           IF E16 = "12 34 56"
               DISPLAY "EDIT-24 OK [" E16 "]"
               ELSE DISPLAY "EDIT-24 FAIL [" E16 "]".
           MOVE 311226 TO E17
           IF E17 = "31/12/26"
               DISPLAY "EDIT-25 OK [" E17 "]"
               ELSE DISPLAY "EDIT-25 FAIL [" E17 "]".
           MOVE 12 TO E18
           IF E18 = "1200"
               DISPLAY "EDIT-26 OK [" E18 "]"
               ELSE DISPLAY "EDIT-26 FAIL [" E18 "]".
           MOVE 12.34 TO E19
           IF E19 = " 1234"
               DISPLAY "EDIT-27 OK [" E19 "]"
               ELSE DISPLAY "EDIT-27 FAIL [" E19 "]".
           MOVE 12300 TO E20
           IF E20 = "123"
               DISPLAY "EDIT-28 OK [" E20 "]"
               ELSE DISPLAY "EDIT-28 FAIL [" E20 "]".
           MOVE 0 TO E22
           IF E22 = "      "
               DISPLAY "EDIT-29 OK [" E22 "]"
               ELSE DISPLAY "EDIT-29 FAIL [" E22 "]".
           MOVE 1.5 TO E22
           IF E22 = "  1.50"
               DISPLAY "EDIT-30 OK [" E22 "]"
               ELSE DISPLAY "EDIT-30 FAIL [" E22 "]".
           MOVE 0 TO E23
           IF E23 = "      "
               DISPLAY "EDIT-31 OK [" E23 "]"
               ELSE DISPLAY "EDIT-31 FAIL [" E23 "]".
           MOVE 0.05 TO E24
           IF E24 = "  $.05"
               DISPLAY "EDIT-32 OK [" E24 "]"
               ELSE DISPLAY "EDIT-32 FAIL [" E24 "]".
           MOVE 0 TO E25
           IF E25 = "       "
               DISPLAY "EDIT-33 OK [" E25 "]"
               ELSE DISPLAY "EDIT-33 FAIL [" E25 "]".
           MOVE -1.5 TO E25
           IF E25 = "  -1.50"
               DISPLAY "EDIT-34 OK [" E25 "]"
               ELSE DISPLAY "EDIT-34 FAIL [" E25 "]".
           MOVE 5 TO E27
           IF E27 = "$  5"
               DISPLAY "EDIT-35 OK [" E27 "]"
               ELSE DISPLAY "EDIT-35 FAIL [" E27 "]".
           MOVE 12.5 TO E28
           IF E28 = "$**12.50"
               DISPLAY "EDIT-36 OK [" E28 "]"
               ELSE DISPLAY "EDIT-36 FAIL [" E28 "]".
           MOVE 12345 TO E29
           IF E29 = "345"
               DISPLAY "EDIT-37 OK [" E29 "]"
               ELSE DISPLAY "EDIT-37 FAIL [" E29 "]".
           MOVE -5 TO E29
           IF E29 = "  5"
               DISPLAY "EDIT-38 OK [" E29 "]"
               ELSE DISPLAY "EDIT-38 FAIL [" E29 "]".
           MOVE 0 TO E30
           IF E30 = "*****.**"
               DISPLAY "EDIT-39 OK [" E30 "]"
               ELSE DISPLAY "EDIT-39 FAIL [" E30 "]".
           MOVE -0.001 TO E31
           IF E31 = " 0.00"
               DISPLAY "EDIT-40 OK [" E31 "]"
               ELSE DISPLAY "EDIT-40 FAIL [" E31 "]".
           MOVE 0 TO E32
           IF E32 = "**0.00  "
               DISPLAY "EDIT-41 OK [" E32 "]"
               ELSE DISPLAY "EDIT-41 FAIL [" E32 "]".
           MOVE 0 TO E33
           IF E33 = "     "
               DISPLAY "EDIT-42 OK [" E33 "]"
               ELSE DISPLAY "EDIT-42 FAIL [" E33 "]".
           MOVE 0.5 TO E33
           IF E33 = "  .50"
               DISPLAY "EDIT-43 OK [" E33 "]"
               ELSE DISPLAY "EDIT-43 FAIL [" E33 "]".
           MOVE 0 TO E35
           IF E35 = "      "
               DISPLAY "EDIT-44 OK [" E35 "]"
               ELSE DISPLAY "EDIT-44 FAIL [" E35 "]".
           MOVE -0.25 TO E35
           IF E35 = "  -.25"
               DISPLAY "EDIT-45 OK [" E35 "]"
               ELSE DISPLAY "EDIT-45 FAIL [" E35 "]".
           MOVE -12.3 TO E36
           IF E36 = "012.30-"
               DISPLAY "EDIT-46 OK [" E36 "]"
               ELSE DISPLAY "EDIT-46 FAIL [" E36 "]".
           MOVE 1234 TO E37
           IF E37 = " 1,234"
               DISPLAY "EDIT-47 OK [" E37 "]"
               ELSE DISPLAY "EDIT-47 FAIL [" E37 "]".
           MOVE 5 TO E38
           IF E38 = "    5 "
               DISPLAY "EDIT-48 OK [" E38 "]"
               ELSE DISPLAY "EDIT-48 FAIL [" E38 "]".
           MOVE 0 TO E39
           IF E39 = "*****0"
               DISPLAY "EDIT-49 OK [" E39 "]"
               ELSE DISPLAY "EDIT-49 FAIL [" E39 "]".
           MOVE 123 TO E39
           IF E39 = "***123"
               DISPLAY "EDIT-50 OK [" E39 "]"
               ELSE DISPLAY "EDIT-50 FAIL [" E39 "]".
           MOVE 0 TO E40
           IF E40 = "    "
               DISPLAY "EDIT-51 OK [" E40 "]"
               ELSE DISPLAY "EDIT-51 FAIL [" E40 "]".
           MOVE 7 TO E40
           IF E40 = "  +7"
               DISPLAY "EDIT-52 OK [" E40 "]"
               ELSE DISPLAY "EDIT-52 FAIL [" E40 "]".
           MOVE N4 TO E1
           IF E1 = "  42"
               DISPLAY "EDIT-53 OK [" E1 "]"
               ELSE DISPLAY "EDIT-53 FAIL [" E1 "]".
           MOVE S72 TO E6
           IF E6 = "1,234.50"
               DISPLAY "EDIT-54 OK [" E6 "]"
               ELSE DISPLAY "EDIT-54 FAIL [" E6 "]".
           MOVE S72 TO E42
           IF E42 = " -1,234.50"
               DISPLAY "EDIT-55 OK [" E42 "]"
               ELSE DISPLAY "EDIT-55 FAIL [" E42 "]".
           MOVE P7 TO E41
           IF E41 = "-   123.45"
               DISPLAY "EDIT-56 OK [" E41 "]"
               ELSE DISPLAY "EDIT-56 FAIL [" E41 "]".
           MOVE B4 TO E8
           IF E8 = " -77"
               DISPLAY "EDIT-57 OK [" E8 "]"
               ELSE DISPLAY "EDIT-57 FAIL [" E8 "]".
           MOVE LS TO E9
           IF E9 = " -12"
               DISPLAY "EDIT-58 OK [" E9 "]"
               ELSE DISPLAY "EDIT-58 FAIL [" E9 "]".
           MOVE TO3 TO E12
           IF E12 = " 45-"
               DISPLAY "EDIT-59 OK [" E12 "]"
               ELSE DISPLAY "EDIT-59 FAIL [" E12 "]".
           MOVE ZERO TO E7
           IF E7 = "    $0.00"
               DISPLAY "EDIT-60 OK [" E7 "]"
               ELSE DISPLAY "EDIT-60 FAIL [" E7 "]".
           MOVE 77 TO E10
           INITIALIZE E10
           IF E10 = "   0"
               DISPLAY "EDIT-61 OK [" E10 "]"
               ELSE DISPLAY "EDIT-61 FAIL [" E10 "]".
           MOVE "0123" TO E1
           IF E1 = " 123"
               DISPLAY "EDIT-62 OK [" E1 "]"
               ELSE DISPLAY "EDIT-62 FAIL [" E1 "]".
           MOVE -1234.5 TO E42
           MOVE E42 TO E41
           IF E41 = "- 1,234.50"
               DISPLAY "EDIT-63 OK [" E41 "]"
               ELSE DISPLAY "EDIT-63 FAIL [" E41 "]".
           MOVE 1234.5 TO E7
           MOVE E7 TO D72
           MOVE D72 TO E42
           IF E42 = "  1,234.50"
               DISPLAY "EDIT-64 OK [" E42 "]"
               ELSE DISPLAY "EDIT-64 FAIL [" E42 "]".
           MOVE -5 TO E14
           MOVE E14 TO D3
           MOVE D3 TO E8
           IF E8 = "  -5"
               DISPLAY "EDIT-65 OK [" E8 "]"
               ELSE DISPLAY "EDIT-65 FAIL [" E8 "]".
           MOVE -77 TO E8
           MOVE E8 TO B2
           MOVE B2 TO E10
           IF E10 = "- 77"
               DISPLAY "EDIT-66 OK [" E10 "]"
               ELSE DISPLAY "EDIT-66 FAIL [" E10 "]".
           MOVE E16 TO T6
           IF T6 = "12 34 "
               DISPLAY "EDIT-67 OK [" T6 "]"
               ELSE DISPLAY "EDIT-67 FAIL [" T6 "]".
           COMPUTE E6 = 1000 / 3
           IF E6 = "  333.33"
               DISPLAY "EDIT-68 OK [" E6 "]"
               ELSE DISPLAY "EDIT-68 FAIL [" E6 "]".
           COMPUTE E6 ROUNDED = 2000 / 3
           IF E6 = "  666.67"
               DISPLAY "EDIT-69 OK [" E6 "]"
               ELSE DISPLAY "EDIT-69 FAIL [" E6 "]".
           ADD 10 20 GIVING E8
           IF E8 = "  30"
               DISPLAY "EDIT-70 OK [" E8 "]"
               ELSE DISPLAY "EDIT-70 FAIL [" E8 "]".
           SUBTRACT 50 FROM N4 GIVING E42
           IF E42 = "     -8.00"
               DISPLAY "EDIT-71 OK [" E42 "]"
               ELSE DISPLAY "EDIT-71 FAIL [" E42 "]".
           MULTIPLY 12 BY 12 GIVING E1
           IF E1 = " 144"
               DISPLAY "EDIT-72 OK [" E1 "]"
               ELSE DISPLAY "EDIT-72 FAIL [" E1 "]".
           MOVE 5 TO E1
           COMPUTE E1 = 99999 ON SIZE ERROR MOVE 3 TO IX
           IF E1 = "   5"
               DISPLAY "EDIT-73 OK [" E1 "]"
               ELSE DISPLAY "EDIT-73 FAIL [" E1 "]".
           MOVE 7 TO TE (IX)
           IF TE (IX) = "  7"
               DISPLAY "EDIT-74 OK [" TE (IX) "]"
               ELSE DISPLAY "EDIT-74 FAIL [" TE (IX) "]".
           MOVE 2 TO IX
           MOVE -8 TO TE (IX)
           MOVE TE (IX) TO E8
           IF E8 = "   8"
               DISPLAY "EDIT-75 OK [" E8 "]"
               ELSE DISPLAY "EDIT-75 FAIL [" E8 "]".
           MOVE "ABCD" TO A1
           IF A1 = "AB CD"
               DISPLAY "EDIT-76 OK [" A1 "]"
               ELSE DISPLAY "EDIT-76 FAIL [" A1 "]".
           MOVE "ABCDE" TO A2
           IF A2 = "ABC/DE"
               DISPLAY "EDIT-77 OK [" A2 "]"
               ELSE DISPLAY "EDIT-77 FAIL [" A2 "]".
           MOVE "AB" TO A3
           IF A3 = "AB0  "
               DISPLAY "EDIT-78 OK [" A3 "]"
               ELSE DISPLAY "EDIT-78 FAIL [" A3 "]".
           MOVE "12CD" TO A4
           IF A4 = "12 CD"
               DISPLAY "EDIT-79 OK [" A4 "]"
               ELSE DISPLAY "EDIT-79 FAIL [" A4 "]".
           MOVE N4 TO A1
           IF A1 = "00 42"
               DISPLAY "EDIT-80 OK [" A1 "]"
               ELSE DISPLAY "EDIT-80 FAIL [" A1 "]".
           MOVE G1 TO A1
           IF A1 = "ABCD "
               DISPLAY "EDIT-81 OK [" A1 "]"
               ELSE DISPLAY "EDIT-81 FAIL [" A1 "]".
           MOVE SPACES TO A3
           IF A3 = "  0  "
               DISPLAY "EDIT-82 OK [" A3 "]"
               ELSE DISPLAY "EDIT-82 FAIL [" A3 "]".
           STOP RUN.
