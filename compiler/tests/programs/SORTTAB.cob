       IDENTIFICATION DIVISION.
       PROGRAM-ID. SORTTAB.
      * A table sorted in place as programs did before SORT: a bubble
      * sort of records with group moves through a hold area, sorting
      * on two keys, a hand-written binary search over the result, and
      * subscripts held in COMP, COMP-3 and signed DISPLAY items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CITY-DATA.
           05  FILLER PIC X(14) VALUE "OSLO      0006".
           05  FILLER PIC X(14) VALUE "BERGEN    0003".
           05  FILLER PIC X(14) VALUE "ATHENS    0031".
           05  FILLER PIC X(14) VALUE "ZURICH    0004".
           05  FILLER PIC X(14) VALUE "MADRID    0033".
           05  FILLER PIC X(14) VALUE "ROME      0028".
           05  FILLER PIC X(14) VALUE "LISBON    0017".
           05  FILLER PIC X(14) VALUE "PARIS     0022".
           05  FILLER PIC X(14) VALUE "VIENNA    0011".
           05  FILLER PIC X(14) VALUE "DUBLIN    0014".
       01  CITY-TABLE REDEFINES CITY-DATA.
           05  CITY OCCURS 10 TIMES.
               10  CITY-NAME   PIC X(10).
               10  CITY-TEMP   PIC 9(4).
       01  HOLD-CITY           PIC X(14).
       01  I                   PIC S9(4) COMP.
       01  J                   PIC S9(3) COMP-3.
       01  J-NEXT              PIC S99.
       01  SWAPS               PIC 9(3) VALUE 0.
       01  LOW-AT              PIC 99.
       01  HIGH-AT             PIC 99.
       01  MID-AT              PIC 99.
       01  WANTED              PIC X(10).
       01  FOUND-AT            PIC 99.
       01  NAMES-LINE.
           05  NAME-SHORT      PIC X(3) OCCURS 10 TIMES.
       PROCEDURE DIVISION.
       MAIN.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 10 - I
                   COMPUTE J-NEXT = J + 1
                   IF CITY-NAME(J) > CITY-NAME(J-NEXT)
                       MOVE CITY(J) TO HOLD-CITY
                       MOVE CITY(J-NEXT) TO CITY(J)
                       MOVE HOLD-CITY TO CITY(J-NEXT)
                       ADD 1 TO SWAPS
                   END-IF
               END-PERFORM
           END-PERFORM.
           PERFORM SHOW-NAMES.
           DISPLAY "SRT-01 " NAMES-LINE " " SWAPS.
           DISPLAY "SRT-02 " CITY(1) " " CITY(10).
           MOVE "PARIS" TO WANTED.
           PERFORM FIND-CITY.
           DISPLAY "SRT-03 " FOUND-AT " " CITY-TEMP(FOUND-AT).
           MOVE "ATHENS" TO WANTED.
           PERFORM FIND-CITY.
           DISPLAY "SRT-04 " FOUND-AT.
           MOVE "ZURICH" TO WANTED.
           PERFORM FIND-CITY.
           DISPLAY "SRT-05 " FOUND-AT.
           MOVE "NAPLES" TO WANTED.
           PERFORM FIND-CITY.
           DISPLAY "SRT-06 " FOUND-AT.
           MOVE 0 TO SWAPS.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9
               PERFORM VARYING J FROM 1 BY 1 UNTIL J > 10 - I
                   COMPUTE J-NEXT = J + 1
                   IF CITY-TEMP(J) < CITY-TEMP(J-NEXT)
                       OR (CITY-TEMP(J) = CITY-TEMP(J-NEXT)
                           AND CITY-NAME(J) > CITY-NAME(J-NEXT))
                       MOVE CITY(J) TO HOLD-CITY
                       MOVE CITY(J-NEXT) TO CITY(J)
                       MOVE HOLD-CITY TO CITY(J-NEXT)
                       ADD 1 TO SWAPS
                   END-IF
               END-PERFORM
           END-PERFORM.
           PERFORM SHOW-NAMES.
           DISPLAY "SRT-07 " NAMES-LINE " " SWAPS.
           MOVE 10 TO J-NEXT.
           DISPLAY "SRT-08 " CITY-NAME(J-NEXT) CITY-NAME(J-NEXT - 9).
           STOP RUN.
       SHOW-NAMES.
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > 10
               MOVE CITY-NAME(I) TO NAME-SHORT(I)
           END-PERFORM.
       FIND-CITY.
           MOVE 1 TO LOW-AT.
           MOVE 10 TO HIGH-AT.
           MOVE 0 TO FOUND-AT.
           PERFORM UNTIL LOW-AT > HIGH-AT OR FOUND-AT > 0
               COMPUTE MID-AT = (LOW-AT + HIGH-AT) / 2
               EVALUATE TRUE
                   WHEN CITY-NAME(MID-AT) = WANTED
                       MOVE MID-AT TO FOUND-AT
                   WHEN CITY-NAME(MID-AT) < WANTED
                       COMPUTE LOW-AT = MID-AT + 1
                   WHEN OTHER
                       IF MID-AT = 1
                           MOVE 2 TO LOW-AT
                       END-IF
                       COMPUTE HIGH-AT = MID-AT - 1
               END-EVALUATE
           END-PERFORM.
