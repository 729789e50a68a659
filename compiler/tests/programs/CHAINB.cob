       IDENTIFICATION DIVISION.
       PROGRAM-ID. CHAINB.
      * Called by CHAIN; calls CHAINC with LINKAGE and its own items.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  MY-CALLS            PIC 99 VALUE 0.
       01  NOTE-TEXT           PIC X(10) VALUE "FROM B".
       01  K                   PIC 9.
       LINKAGE SECTION.
       01  L-ACCOUNT.
           05  L-NO            PIC 9(6).
           05  L-NAME          PIC X(12).
           05  L-BALANCE       PIC S9(7)V99 COMP-3.
       01  L-COUNTS.
           05  L-COUNT         PIC 9(3) OCCURS 4 TIMES.
       01  L-BIN               PIC S9(4) COMP.
       01  L-SIGNED            PIC S9(3)V9 SIGN LEADING SEPARATE.
       01  L-SEEN              PIC 99.
       PROCEDURE DIVISION USING L-ACCOUNT L-COUNTS L-BIN L-SIGNED
           L-SEEN.
       B-MAIN.
           ADD 1 TO MY-CALLS.
           MOVE MY-CALLS TO L-SEEN.
           ADD 1 TO L-NO.
           COMPUTE L-BALANCE = L-BALANCE * 2 - 0.5.
           MOVE MY-CALLS TO K.
           IF K > 3 MOVE 3 TO K.
           MOVE MY-CALLS TO L-COUNT(K).
           ADD 100 TO L-COUNT(4).
           SUBTRACT 1 FROM L-BIN.
           COMPUTE L-SIGNED = L-SIGNED * 3.
           CALL "CHAINC" USING L-ACCOUNT NOTE-TEXT L-BIN.
           GOBACK.
