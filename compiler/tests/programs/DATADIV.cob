       IDENTIFICATION DIVISION.
       PROGRAM-ID. DATADIV.
      * PICTURE forms (repeat counts, S, V, P on both sides), SIGN
      * clauses, JUSTIFIED, BLANK WHEN ZERO and the VALUE forms with
      * figurative constants and ALL literals, as a record layout uses
      * them.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CUSTOMER-REC.
           05  CUST-ID         PIC 9(6)       VALUE 004711.
           05  CUST-NAME       PIC X(20)      VALUE "MEYER & SONS".
           05  CUST-FLAG       PIC A          VALUE "Y".
           05  CUST-BALANCE    PIC S9(7)V99   VALUE -1234.56.
           05  CUST-RATE       PIC V999       VALUE .075.
           05  FILLER          PIC X(3)       VALUE ALL "-".
       01  DATE-REC.
           05  DATE-YY         PIC 99         VALUE 87.
           05  FILLER          PIC X          VALUE "-".
           05  DATE-MM         PIC 99         VALUE 6.
           05  FILLER          PIC X          VALUE "-".
           05  DATE-DD         PIC 99         VALUE 30.
       01  DATE-SLASHED        PIC 99/99/99   VALUE "12/31/99".
       01  REPEATS             PIC 9(3)V9(2)  VALUE 12.5.
       01  MIXED-PIC           PIC 99V99      VALUE 1.25.
       01  THOUSANDS           PIC 999PPP     VALUE 123000.
       01  MILLIONTHS          PIC VPPP999    VALUE .000123.
       01  LEAD-SEP            PIC S999 SIGN LEADING SEPARATE
                                              VALUE -42.
       01  TRAIL-SEP           PIC S999 SIGN IS TRAILING SEPARATE
                                              VALUE +42.
       01  LEAD-OVER           PIC S999 SIGN LEADING VALUE -7.
       01  RIGHT-J             PIC X(8) JUSTIFIED RIGHT VALUE "ABC".
       01  RIGHT-J2            PIC X(8) JUST.
       01  BWZ                 PIC ZZ9.99 BLANK WHEN ZERO.
       01  BWZ-NUM             PIC 9(4) BLANK WHEN ZERO.
       01  ALL-STARS           PIC X(6)       VALUE ALL "*".
       01  ALL-PAIR            PIC X(7)       VALUE ALL "AB".
       01  ZERO-ITEM           PIC 9(4)       VALUE ZERO.
       01  ZEROES-TEXT         PIC X(3)       VALUE ZEROES.
       01  SPACE-ITEM          PIC X(4)       VALUE SPACE.
       01  HIGH-ITEM           PIC X(2)       VALUE HIGH-VALUES.
       01  LOW-ITEM            PIC X(2)       VALUE LOW-VALUE.
       01  QUOTE-ITEM          PIC X(3)       VALUE QUOTES.
       01  LONG-LIT            PIC X(60)      VALUE "THIS LITERAL IS
      -    "CONTINUED ONTO A SECOND LINE".
       01  QUOTED              PIC X(10)      VALUE "IT""S OK".
       01  HEX-LIT             PIC X(2)       VALUE X"4142".
       01  PACKED-V            PIC S9(5)V99 COMP-3 VALUE -98765.43.
       01  BINARY-V            PIC S9(4) COMP VALUE -300.
       01  BIG-BINARY          PIC 9(9) COMP VALUE 123456789.
       01  USAGE-WORDS         PIC S9(3) USAGE IS DISPLAY VALUE 12.
       01  PACKED-DEC          PIC 9(3) PACKED-DECIMAL VALUE 999.
       01  BIN-WORD            PIC 9(3) BINARY VALUE 500.
       77  COUNTER-77          PIC 99         VALUE 99.
       01  EDITED-1            PIC ZZ,ZZ9.99  VALUE 1234.5.
       01  EDITED-2            PIC $$$9.99    VALUE 7.
       01  EDITED-3            PIC -ZZ9.9     VALUE -5.25.
       01  EDITED-4            PIC ZZ9.99     VALUE "  1.50".
       01  SHOW                PIC -(7)9.9(4).
       01  SHOW-INT            PIC -(9)9.
       PROCEDURE DIVISION.
       MAIN.
           DISPLAY "DATA-01 " CUST-ID " " CUST-NAME "|" CUST-FLAG.
           MOVE CUST-BALANCE TO SHOW.
           DISPLAY "DATA-02 " SHOW.
           MOVE CUST-RATE TO SHOW.
           DISPLAY "DATA-03 " SHOW.
           DISPLAY "DATA-04 " DATE-REC "|" DATE-SLASHED.
      * DISPLAY shows a DISPLAY item's stored digits, without the point.
           DISPLAY "DATA-05 " REPEATS " " MIXED-PIC.
           IF THOUSANDS = 123000 DISPLAY "DATA-06 OK"
               ELSE DISPLAY "DATA-06 FAIL".
           MOVE THOUSANDS TO SHOW-INT.
           DISPLAY "DATA-07 " SHOW-INT.
           MOVE MILLIONTHS TO SHOW.
           DISPLAY "DATA-08 " SHOW.
           DISPLAY "DATA-09 " LEAD-SEP " " TRAIL-SEP.
           MOVE LEAD-OVER TO SHOW-INT.
           DISPLAY "DATA-10 " SHOW-INT.
           MOVE "XY" TO RIGHT-J2.
           DISPLAY "DATA-11 [" RIGHT-J "][" RIGHT-J2 "]".
           MOVE ZERO TO BWZ BWZ-NUM.
           DISPLAY "DATA-12 [" BWZ "][" BWZ-NUM "]".
           MOVE 3.5 TO BWZ.
           MOVE 17 TO BWZ-NUM.
           DISPLAY "DATA-13 [" BWZ "][" BWZ-NUM "]".
           DISPLAY "DATA-14 " ALL-STARS " " ALL-PAIR.
           DISPLAY "DATA-15 " ZERO-ITEM " " ZEROES-TEXT "["
               SPACE-ITEM "]".
           IF HIGH-ITEM = HIGH-VALUES AND LOW-ITEM = LOW-VALUES
               DISPLAY "DATA-16 OK" ELSE DISPLAY "DATA-16 FAIL".
           DISPLAY "DATA-17 " QUOTE-ITEM.
           DISPLAY "DATA-18 " LONG-LIT.
           DISPLAY "DATA-19 " QUOTED " " HEX-LIT.
           MOVE PACKED-V TO SHOW.
           DISPLAY "DATA-20 " SHOW.
           MOVE BINARY-V TO SHOW-INT.
           DISPLAY "DATA-21 " SHOW-INT.
           MOVE BIG-BINARY TO SHOW-INT.
           DISPLAY "DATA-22 " SHOW-INT.
           ADD USAGE-WORDS PACKED-DEC BIN-WORD COUNTER-77
               GIVING SHOW-INT.
           DISPLAY "DATA-23 " SHOW-INT.
           DISPLAY "DATA-24 " PACKED-DEC " " BIN-WORD " " BIG-BINARY.
           DISPLAY "DATA-25 " PACKED-V " " BINARY-V.
           DISPLAY "DATA-27 [" EDITED-1 "][" EDITED-2 "][" EDITED-3 "]["
               EDITED-4 "]".
      * DISPLAY shows a DISPLAY item's stored digits: no decimal point
      * for V, no zeros for P (GnuCOBOL inserts both).
           DISPLAY "DATA-26 " THOUSANDS " " MILLIONTHS.
           STOP RUN.
