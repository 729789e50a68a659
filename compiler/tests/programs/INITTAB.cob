       IDENTIFICATION DIVISION.
       PROGRAM-ID. INITTAB.
      * INITIALIZE of tables, of groups holding tables, of one table
      * element, and INITIALIZE ... REPLACING.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PLAIN-TABLE.
           05  ENTRY-A OCCURS 10.
               10  E-NAME  PIC X(3).
               10  E-NUM   PIC 9(3).
       01  FILLER-TABLE.
           05  ENTRY-B OCCURS 5.
               10  FILLER  PIC X.
               10  B-TEXT  PIC X(2).
       01  NEST-AREA.
           05  N-ROW OCCURS 3.
               10  N-KEY   PIC X(2).
               10  N-CELL  PIC 9(2) OCCURS 4.
       01  MIXED-TABLE.
           05  M-ENTRY OCCURS 4 INDEXED BY M-IX.
               10  M-BIN   PIC S9(4) COMP.
               10  M-PACK  PIC S9(5) COMP-3.
               10  M-EDIT  PIC ZZ9.99.
               10  M-ALPHA PIC A(2).
               10  M-IDX   USAGE INDEX.
       01  BIG-TABLE.
           05  BIG-ENTRY OCCURS 1000.
               10  BIG-X   PIC X(2).
               10  BIG-N   PIC 9(4).
       01  REC.
           05  R-NAME      PIC X(4).
           05  R-NUM       PIC S9(3)V9.
           05  R-EDIT      PIC XX/XX.
           05  R-SUB.
               10  R-DEEP  PIC 9(2).
       01  FILL-VALUE      PIC X(2) VALUE "QQ".
       01  ODO-COUNT       PIC 9 VALUE 4.
       01  ODO-TABLE.
           05  ODO-ENTRY OCCURS 1 TO 4 DEPENDING ON ODO-COUNT.
               10  ODO-X   PIC X(2).
               10  ODO-N   PIC 9.
       01  I               PIC 99.
       01  J               PIC 99.
       01  BAD             PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN.
           MOVE ALL "?" TO PLAIN-TABLE.
           INITIALIZE PLAIN-TABLE.
           IF PLAIN-TABLE = ALL "   000" DISPLAY "INITTAB-01 OK"
               ELSE DISPLAY "INITTAB-01 FAIL " PLAIN-TABLE.
           MOVE ALL "*" TO FILLER-TABLE.
           INITIALIZE FILLER-TABLE.
           IF FILLER-TABLE = ALL "*  " DISPLAY "INITTAB-02 OK"
               ELSE DISPLAY "INITTAB-02 FAIL " FILLER-TABLE.
           MOVE ALL "X" TO NEST-AREA.
           INITIALIZE NEST-AREA.
           IF NEST-AREA = ALL "  00000000" DISPLAY "INITTAB-03 OK"
               ELSE DISPLAY "INITTAB-03 FAIL " NEST-AREA.
           MOVE ALL "?" TO PLAIN-TABLE.
           MOVE 4 TO I.
           INITIALIZE ENTRY-A (I).
           IF ENTRY-A (4) = "   000" AND ENTRY-A (3) = "??????"
               AND ENTRY-A (5) = "??????"
               DISPLAY "INITTAB-04 OK"
               ELSE DISPLAY "INITTAB-04 FAIL " PLAIN-TABLE.
           INITIALIZE ENTRY-A (10).
           IF ENTRY-A (10) = "   000" AND ENTRY-A (9) = "??????"
               DISPLAY "INITTAB-05 OK"
               ELSE DISPLAY "INITTAB-05 FAIL " PLAIN-TABLE.
           MOVE ALL "X" TO NEST-AREA.
           MOVE 2 TO I.
           INITIALIZE N-ROW (I).
           IF N-ROW (2) = "  00000000" AND N-ROW (1) = ALL "X"
               AND N-ROW (3) = ALL "X"
               DISPLAY "INITTAB-06 OK"
               ELSE DISPLAY "INITTAB-06 FAIL " NEST-AREA.
      * Only the numeric items change, each occurrence keeping its own
      * text (GnuCOBOL copies the first occurrence over the others).
           INITIALIZE PLAIN-TABLE REPLACING NUMERIC DATA BY 7.
           DISPLAY "INITTAB-07 " ENTRY-A (1) ENTRY-A (4) ENTRY-A (10).
           INITIALIZE PLAIN-TABLE REPLACING ALPHANUMERIC BY "AB"
                                            NUMERIC BY 12.
           IF PLAIN-TABLE = ALL "AB 012" DISPLAY "INITTAB-08 OK"
               ELSE DISPLAY "INITTAB-08 FAIL " PLAIN-TABLE.
           INITIALIZE FILLER-TABLE REPLACING ALPHANUMERIC BY FILL-VALUE.
           IF FILLER-TABLE = ALL "*QQ" DISPLAY "INITTAB-09 OK"
               ELSE DISPLAY "INITTAB-09 FAIL " FILLER-TABLE.
           SET M-IX TO 3.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
               MOVE -12 TO M-BIN (I)
               MOVE -345 TO M-PACK (I)
               MOVE 1.5 TO M-EDIT (I)
               MOVE "ZZ" TO M-ALPHA (I)
               SET M-IDX (I) TO 9
           END-PERFORM.
           INITIALIZE MIXED-TABLE.
           MOVE 0 TO BAD.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 4
               IF M-BIN (I) NOT = 0 OR M-PACK (I) NOT = 0
                   OR M-EDIT (I) NOT = "  0.00"
                   OR M-ALPHA (I) NOT = SPACES
                   MOVE 1 TO BAD
               END-IF
           END-PERFORM.
           SET I TO M-IX.
           IF BAD = 0 AND I = 3 DISPLAY "INITTAB-10 OK"
               ELSE DISPLAY "INITTAB-10 FAIL".
           INITIALIZE MIXED-TABLE REPLACING NUMERIC-EDITED BY 4.25
                                            ALPHABETIC BY "AB".
           IF M-EDIT (4) = "  4.25" AND M-ALPHA (2) = "AB"
               AND M-BIN (3) = 0
               DISPLAY "INITTAB-11 OK"
               ELSE DISPLAY "INITTAB-11 FAIL".
           MOVE ALL "#" TO BIG-TABLE.
           INITIALIZE BIG-TABLE.
           IF BIG-TABLE = ALL "  0000" DISPLAY "INITTAB-12 OK"
               ELSE DISPLAY "INITTAB-12 FAIL".
           MOVE ALL "1" TO REC.
           INITIALIZE REC.
           IF R-NAME = SPACES AND R-NUM = 0 AND R-EDIT = "  /  "
               AND R-DEEP = 0
               DISPLAY "INITTAB-13 OK"
               ELSE DISPLAY "INITTAB-13 FAIL".
           MOVE ALL "1" TO REC.
           INITIALIZE R-NUM R-SUB.
           IF R-NAME = "1111" AND R-NUM = 0 AND R-DEEP = 0
               DISPLAY "INITTAB-14 OK"
               ELSE DISPLAY "INITTAB-14 FAIL".
           INITIALIZE REC REPLACING ALPHANUMERIC-EDITED BY "ABCD"
                                    NUMERIC DATA BY -2.5.
           IF R-EDIT = "AB/CD" AND R-NUM = -2.5 AND R-DEEP = 2
               AND R-NAME = "1111"
               DISPLAY "INITTAB-15 OK"
               ELSE DISPLAY "INITTAB-15 FAIL".
      * OCCURS DEPENDING ON: the occurrences the count has now.
           MOVE 4 TO ODO-COUNT.
           MOVE ALL "?" TO ODO-TABLE.
           MOVE 2 TO ODO-COUNT.
           INITIALIZE ODO-TABLE.
           MOVE 4 TO ODO-COUNT.
           IF ODO-TABLE = "  0  0??????" DISPLAY "INITTAB-16 OK"
               ELSE DISPLAY "INITTAB-16 FAIL " ODO-TABLE.
      * An index data item keeps its value (GnuCOBOL sets it to 0).
           SET J TO M-IDX (2).
           DISPLAY "INITTAB-17 INDEX " J.
           STOP RUN.
