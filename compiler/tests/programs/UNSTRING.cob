       IDENTIFICATION DIVISION.
       PROGRAM-ID. UNSTRING.
      * UNSTRING with DELIMITED BY [ALL] x OR y, DELIMITER IN, COUNT
      * IN, WITH POINTER, TALLYING IN, ON OVERFLOW, numeric and
      * JUSTIFIED receivers.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SRC         PIC X(30).
       01  A           PIC X(6).
       01  B           PIC X(6).
       01  C           PIC X(6).
       01  DA          PIC X(2).
       01  DB          PIC X(2).
       01  CA          PIC 99.
       01  CB          PIC 9(4) COMP.
       01  NUM1        PIC 9(4).
       01  NUM2        PIC S9(5) COMP-3.
       01  P           PIC 99.
       01  TL          PIC 99.
       01  RJ          PIC X(6) JUSTIFIED RIGHT.
       01  FLAG        PIC X.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "ALPHA,BETA,GAMMA" TO SRC.
           UNSTRING SRC DELIMITED BY "," INTO A B C.
           IF A = "ALPHA" AND B = "BETA" AND C = "GAMMA"
               DISPLAY "UNSTRING-01 OK"
               ELSE DISPLAY "UNSTRING-01 FAIL " A "|" B "|" C.
           MOVE "ONE  TWO   THREE" TO SRC.
           UNSTRING SRC DELIMITED BY ALL SPACES INTO A B C.
           IF A = "ONE" AND B = "TWO" AND C = "THREE"
               DISPLAY "UNSTRING-02 OK"
               ELSE DISPLAY "UNSTRING-02 FAIL " A "|" B "|" C.
           MOVE "X;Y,Z" TO SRC.
           UNSTRING SRC DELIMITED BY ";" OR ","
               INTO A DELIMITER IN DA COUNT IN CA
                    B DELIMITER IN DB COUNT IN CB
                    C.
           IF A = "X" AND DA = ";" AND CA = 1 AND B = "Y"
               AND DB = "," AND CB = 1 AND C = "Z"
               DISPLAY "UNSTRING-03 OK"
               ELSE DISPLAY "UNSTRING-03 FAIL " A DA CA B DB CB C.
           MOVE "12/345" TO SRC.
           UNSTRING SRC DELIMITED BY "/" INTO NUM1 NUM2.
           IF NUM1 = 12 AND NUM2 = 345 DISPLAY "UNSTRING-04 OK"
               ELSE DISPLAY "UNSTRING-04 FAIL " NUM1 " " NUM2.
           MOVE "A,B,C,D" TO SRC.
           MOVE 0 TO TL.
           MOVE "N" TO FLAG.
           UNSTRING SRC DELIMITED BY "," INTO A B TALLYING IN TL
               ON OVERFLOW MOVE "Y" TO FLAG.
           IF A = "A" AND B = "B" AND TL = 2 AND FLAG = "Y"
               DISPLAY "UNSTRING-05 OK"
               ELSE DISPLAY "UNSTRING-05 FAIL " A B TL FLAG.
           MOVE 5 TO P.
           UNSTRING SRC DELIMITED BY "," INTO A WITH POINTER P
               NOT ON OVERFLOW MOVE "N" TO FLAG.
           IF A = "C" AND P = 7 AND FLAG = "Y"
               DISPLAY "UNSTRING-06 OK"
               ELSE DISPLAY "UNSTRING-06 FAIL " A P FLAG.
           MOVE "AB,,CD" TO SRC.
           UNSTRING SRC DELIMITED BY "," INTO A B C.
           IF A = "AB" AND B = SPACES AND C = "CD"
               DISPLAY "UNSTRING-07 OK"
               ELSE DISPLAY "UNSTRING-07 FAIL " A "|" B "|" C.
           MOVE "ABCDEFGHIJKL" TO SRC.
           UNSTRING SRC INTO A B.
           IF A = "ABCDEF" AND B = "GHIJKL"
               DISPLAY "UNSTRING-08 OK"
               ELSE DISPLAY "UNSTRING-08 FAIL " A "|" B.
           MOVE "XY-LONGERTEXT" TO SRC.
           UNSTRING SRC DELIMITED BY "-" INTO RJ B.
           IF RJ = "    XY" AND B = "LONGER"
               DISPLAY "UNSTRING-09 OK"
               ELSE DISPLAY "UNSTRING-09 FAIL " RJ "|" B.
           MOVE "K=V" TO SRC.
           MOVE "??????" TO C.
           UNSTRING SRC DELIMITED BY "=" INTO A B C.
           IF A = "K" AND B = "V" AND C = "??????"
               DISPLAY "UNSTRING-10 OK"
               ELSE DISPLAY "UNSTRING-10 FAIL " A "|" B "|" C.
           MOVE "AA**BB**" TO SRC.
           UNSTRING SRC DELIMITED BY ALL "*" INTO A DELIMITER IN DA
               B.
           IF A = "AA" AND DA = "* " AND B = "BB"
               DISPLAY "UNSTRING-11 OK"
               ELSE DISPLAY "UNSTRING-11 FAIL " A "|" DA "|" B.
           MOVE 0 TO P.
           MOVE "N" TO FLAG.
           UNSTRING SRC DELIMITED BY "*" INTO A WITH POINTER P
               ON OVERFLOW MOVE "Y" TO FLAG.
           IF FLAG = "Y" AND P = 0 DISPLAY "UNSTRING-12 OK"
               ELSE DISPLAY "UNSTRING-12 FAIL " FLAG P.
           MOVE "FIRST SECOND" TO SRC.
           UNSTRING SRC (7:6) DELIMITED BY "O" INTO A B.
           IF A = "SEC" AND B = "ND" DISPLAY "UNSTRING-13 OK"
               ELSE DISPLAY "UNSTRING-13 FAIL " A "|" B.
           STOP RUN.
