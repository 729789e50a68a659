       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHAIN.
      * A chain of three programs: CHAIN calls CHAINB with a record, a
      * table, COMP, COMP-3 and signed DISPLAY items; CHAINB passes its
      * LINKAGE items and its own WORKING-STORAGE on to CHAINC. Called
      * programs keep their WORKING-STORAGE from one CALL to the next.
      * LINK CHAINB
      * LINK CHAINC
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ACCOUNT.
           05  ACC-NO          PIC 9(6) VALUE 100200.
           05  ACC-NAME        PIC X(12) VALUE "WILKES".
           05  ACC-BALANCE     PIC S9(7)V99 COMP-3 VALUE 250.75.
       01  COUNTS.
           05  COUNT-OF        PIC 9(3) OCCURS 4 TIMES.
       01  BIN-ITEM            PIC S9(4) COMP VALUE -12.
       01  SIGNED-ITEM         PIC S9(3)V9 SIGN LEADING SEPARATE
                               VALUE -5.5.
       01  CALLS-SEEN          PIC 99 VALUE 0.
       01  PROG                PIC X(8) VALUE "CHAINB".
       01  K                   PIC 9.
       01  SHOW                PIC -(7)9.99.
       PROCEDURE DIVISION.
       MAIN.
           MOVE ZERO TO COUNTS.
           CALL "CHAINB" USING ACCOUNT COUNTS BIN-ITEM SIGNED-ITEM
               CALLS-SEEN.
           DISPLAY "CHN-01 " ACC-NO " " ACC-NAME.
           MOVE ACC-BALANCE TO SHOW.
           DISPLAY "CHN-02 " SHOW.
           DISPLAY "CHN-03 " COUNT-OF(1) COUNT-OF(2) COUNT-OF(3)
               COUNT-OF(4).
           MOVE BIN-ITEM TO SHOW.
           DISPLAY "CHN-04 " SHOW.
           MOVE SIGNED-ITEM TO SHOW.
           DISPLAY "CHN-05 " SHOW " " CALLS-SEEN.
           CALL PROG USING ACCOUNT COUNTS BIN-ITEM SIGNED-ITEM
               CALLS-SEEN.
           DISPLAY "CHN-06 " ACC-NAME " " CALLS-SEEN.
           PERFORM 3 TIMES
               CALL "CHAINB" USING ACCOUNT COUNTS BIN-ITEM
                   SIGNED-ITEM CALLS-SEEN
           END-PERFORM.
           DISPLAY "CHN-07 " CALLS-SEEN " " COUNT-OF(4).
           MOVE BIN-ITEM TO SHOW.
           DISPLAY "CHN-08 " SHOW.
           STOP RUN.
