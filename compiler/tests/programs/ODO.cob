       IDENTIFICATION DIVISION.
       PROGRAM-ID. ODO.
      * OCCURS DEPENDING ON: group moves and DISPLAY follow the current
      * count; three-level tables with subscripts and INDEXED BY names,
      * SET TO, UP BY and DOWN BY, relative indexing.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LINE-COUNT          PIC 99 VALUE 3.
       01  ORDER-REC.
           05  ORDER-NO        PIC X(4) VALUE "A100".
           05  ORDER-LINE      OCCURS 1 TO 9 TIMES
                               DEPENDING ON LINE-COUNT.
               10  LINE-ITEM   PIC XX.
               10  LINE-QTY    PIC 9.
       01  COPY-REC            PIC X(40).
       01  SALES.
           05  SALES-YEAR      OCCURS 2 TIMES INDEXED BY Y-IX.
               10  SALES-QTR   OCCURS 4 TIMES INDEXED BY Q-IX.
                   15  SALES-MONTH PIC 9(3) OCCURS 3 TIMES
                                   INDEXED BY M-IX.
       01  Y                   PIC 9.
       01  Q                   PIC 9.
       01  M                   PIC 9.
       01  TOTAL               PIC 9(5).
       01  LETTERS             VALUE "ABCDEFGHIJ".
           05  LETTER          PIC X OCCURS 10 TIMES
                               INDEXED BY L-IX L-IX2.
       01  PICKED              PIC X(10) VALUE SPACES.
       01  PICKED-T REDEFINES PICKED.
           05  PICK            PIC X OCCURS 10 TIMES.
       01  PICK-AT             PIC 99 VALUE 1.
       01  IX-COPY             PIC 99.
       01  SAVE-IX             USAGE INDEX.
       01  BIG-COUNT           PIC 999 VALUE 0.
       01  LOADED              PIC S9(4) COMP VALUE 0.
       01  LOADED-TABLE.
           05  LOADED-CODE     PIC XX OCCURS 0 TO 5 TIMES
                               DEPENDING ON LOADED.
       01  SIX                 PIC X(6) VALUE "ABCDEF".
       01  BIG-REC.
           05  BIG-HEAD        PIC XX VALUE "<<".
           05  BIG-CELL        PIC X OCCURS 0 TO 200 TIMES
                               DEPENDING ON BIG-COUNT.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "AA" TO LINE-ITEM(1). MOVE 1 TO LINE-QTY(1).
           MOVE "BB" TO LINE-ITEM(2). MOVE 2 TO LINE-QTY(2).
           MOVE "CC" TO LINE-ITEM(3). MOVE 3 TO LINE-QTY(3).
           DISPLAY "ODO-01 [" ORDER-REC "]".
           MOVE ORDER-REC TO COPY-REC.
           DISPLAY "ODO-02 [" COPY-REC "]".
           MOVE 2 TO LINE-COUNT.
           DISPLAY "ODO-03 [" ORDER-REC "]".
           MOVE ORDER-REC TO COPY-REC.
           DISPLAY "ODO-04 [" COPY-REC "]".
           MOVE 5 TO LINE-COUNT.
           MOVE "A200DD4EE5FF6GG7HH8" TO ORDER-REC.
           DISPLAY "ODO-05 " LINE-ITEM(5) LINE-QTY(5) " [" ORDER-REC
               "]".
           MOVE 1 TO LINE-COUNT.
           MOVE "X999YY9ZZ9" TO ORDER-REC.
           MOVE 3 TO LINE-COUNT.
           DISPLAY "ODO-06 [" ORDER-REC "]".
           MOVE ZERO TO TOTAL.
           PERFORM VARYING Y FROM 1 BY 1 UNTIL Y > 2
             PERFORM VARYING Q FROM 1 BY 1 UNTIL Q > 4
               PERFORM VARYING M FROM 1 BY 1 UNTIL M > 3
                 COMPUTE SALES-MONTH(Y, Q, M) = Y * 100 + Q * 10 + M
               END-PERFORM
             END-PERFORM
           END-PERFORM.
           DISPLAY "ODO-07 " SALES-MONTH(2, 3, 1) " "
               SALES-MONTH(1, 4, 3).
           PERFORM VARYING Y-IX FROM 1 BY 1 UNTIL Y-IX > 2
             PERFORM VARYING Q-IX FROM 1 BY 1 UNTIL Q-IX > 4
               PERFORM VARYING M-IX FROM 1 BY 1 UNTIL M-IX > 3
                 ADD SALES-MONTH(Y-IX, Q-IX, M-IX) TO TOTAL
               END-PERFORM
             END-PERFORM
           END-PERFORM.
           DISPLAY "ODO-08 " TOTAL.
           SET Y-IX TO 2. SET Q-IX TO 1. SET M-IX TO 3.
           DISPLAY "ODO-09 " SALES-MONTH(Y-IX, Q-IX, M-IX) " "
               SALES-MONTH(Y-IX - 1, Q-IX + 3, M-IX - 2).
           SET Q-IX UP BY 2.
           SET M-IX DOWN BY 1.
           DISPLAY "ODO-10 " SALES-MONTH(Y-IX, Q-IX, M-IX).
           DISPLAY "ODO-11 [" SALES-QTR(1, 2) "][" SALES-YEAR(2) "]".
           MOVE SALES-QTR(2, 4) TO SALES-QTR(1, 1).
           DISPLAY "ODO-12 " SALES-MONTH(1, 1, 1) SALES-MONTH(1, 1, 3).
           SET L-IX TO 1.
           PERFORM UNTIL L-IX > 10
               MOVE LETTER(L-IX) TO PICK(PICK-AT)
               ADD 1 TO PICK-AT
               SET L-IX UP BY 3
           END-PERFORM.
           DISPLAY "ODO-13 [" PICKED "]".
           SET L-IX TO 10.
           SET L-IX2 TO L-IX.
           SET L-IX2 DOWN BY 4.
           SET IX-COPY TO L-IX2.
           DISPLAY "ODO-14 " LETTER(L-IX2) " " IX-COPY.
           SET SAVE-IX TO L-IX2.
           SET L-IX TO SAVE-IX.
           IF L-IX = L-IX2 AND LETTER(L-IX + 1) = "G"
               DISPLAY "ODO-15 OK" ELSE DISPLAY "ODO-15 FAIL".
           SET L-IX TO 3.
           IF L-IX < L-IX2 AND L-IX = 3 DISPLAY "ODO-16 OK"
               ELSE DISPLAY "ODO-16 FAIL".
           MOVE "A100AA1BB2CC3" TO ORDER-REC.
           MOVE 3 TO LINE-COUNT.
           IF ORDER-REC = "A100AA1BB2CC3" DISPLAY "ODO-17 OK"
               ELSE DISPLAY "ODO-17 FAIL".
           MOVE 2 TO LINE-COUNT.
           IF ORDER-REC = "A100AA1BB2" AND ORDER-REC < "A100AA1BB2C"
               DISPLAY "ODO-18 OK" ELSE DISPLAY "ODO-18 FAIL".
           DISPLAY "ODO-19 [" BIG-REC "]".
           MOVE 150 TO BIG-COUNT.
           MOVE ALL "Z" TO BIG-REC.
           MOVE 200 TO BIG-COUNT.
           IF BIG-CELL(150) = "Z" AND BIG-CELL(151) = SPACE
               AND BIG-HEAD = "ZZ"
               DISPLAY "ODO-20 OK" ELSE DISPLAY "ODO-20 FAIL".
           MOVE 131 TO BIG-COUNT.
           MOVE SPACES TO BIG-REC.
           MOVE 200 TO BIG-COUNT.
           IF BIG-CELL(131) = SPACE AND BIG-CELL(132) = "Z"
               DISPLAY "ODO-21 OK" ELSE DISPLAY "ODO-21 FAIL".
           MOVE LOADED-TABLE TO SIX.
           DISPLAY "ODO-22 [" SIX "][" LOADED-TABLE "]".
           MOVE "XYZ" TO LOADED-TABLE.
           IF LOADED-TABLE = SPACES AND LOADED-TABLE = "  "
               AND LOADED-TABLE < "A"
               DISPLAY "ODO-23 OK" ELSE DISPLAY "ODO-23 FAIL".
           MOVE 2 TO LOADED.
           MOVE "PQRS" TO LOADED-TABLE.
           MOVE LOADED-TABLE TO SIX.
           IF LOADED-TABLE = "PQRS" AND SIX = "PQRS"
               DISPLAY "ODO-24 OK" ELSE DISPLAY "ODO-24 FAIL".
           MOVE 5 TO LOADED.
           DISPLAY "ODO-25 [" LOADED-TABLE "]".
           STOP RUN.
