       IDENTIFICATION DIVISION.
       PROGRAM-ID. NUMMOVES.
      * Numeric MOVE between every pair of storage forms (unsigned,
      * overpunched and separate-sign DISPLAY, COMP, COMP-3), with
      * decimal alignment, truncation on both sides, sign loss into
      * unsigned items, P scaling and numeric to alphanumeric.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SENDERS.
           05  S-UNS           PIC 9(5)V99 VALUE 12345.67.
           05  S-OVR           PIC S9(5)V99 VALUE -12345.67.
           05  S-LOV           PIC S9(5)V99 SIGN LEADING VALUE -2345.6.
           05  S-TSP           PIC S9(5)V99 SIGN TRAILING SEPARATE
                               VALUE -345.67.
           05  S-LSP           PIC S9(5)V99 SIGN LEADING SEPARATE
                               VALUE +45.67.
           05  S-BIN           PIC S9(4) COMP VALUE -4321.
           05  S-BIG           PIC S9(9) COMP VALUE 987654321.
           05  S-PCK           PIC S9(7)V99 COMP-3 VALUE -7654321.09.
           05  S-UPK           PIC 9(4) COMP-3 VALUE 4321.
           05  S-P             PIC 99PPP VALUE 45000.
           05  S-VP            PIC VPP99 VALUE .0045.
       01  R-UNS               PIC 9(3)V9.
       01  R-OVR               PIC S9(3)V9.
       01  R-LOV               PIC S9(6)V999 SIGN LEADING.
       01  R-TSP               PIC S9(2)V9(3) SIGN TRAILING SEPARATE.
       01  R-LSP               PIC S9(8) SIGN LEADING SEPARATE.
       01  R-BIN               PIC S9(4) COMP.
       01  R-UBIN              PIC 9(3) COMP.
       01  R-BIG               PIC S9(9) COMP.
       01  R-PCK               PIC S9(5)V9 COMP-3.
       01  R-UPK               PIC 9(3) COMP-3.
       01  R-P                 PIC 9PP.
       01  R-X                 PIC X(6).
       01  R-X2                PIC X(3).
       01  SHOW                PIC -(9)9.9(4).
       PROCEDURE DIVISION.
       MAIN.
           MOVE S-UNS TO R-UNS.  MOVE R-UNS TO SHOW.
           DISPLAY "NMV-01 " SHOW.
           MOVE S-OVR TO R-OVR.  MOVE R-OVR TO SHOW.
           DISPLAY "NMV-02 " SHOW.
           MOVE S-OVR TO R-UNS.  MOVE R-UNS TO SHOW.
           DISPLAY "NMV-03 " SHOW.
           MOVE S-LOV TO R-LOV.  MOVE R-LOV TO SHOW.
           DISPLAY "NMV-04 " SHOW.
           MOVE S-TSP TO R-TSP.  MOVE R-TSP TO SHOW.
           DISPLAY "NMV-05 " SHOW.
           MOVE S-LSP TO R-LSP.  MOVE R-LSP TO SHOW.
           DISPLAY "NMV-06 " SHOW " " R-LSP.
           MOVE S-TSP TO R-LSP.
           DISPLAY "NMV-07 " R-LSP.
           MOVE S-LSP TO R-TSP.
           MOVE R-TSP TO SHOW. DISPLAY "NMV-08 " SHOW.
           MOVE S-BIN TO R-TSP.
           MOVE R-TSP TO SHOW. DISPLAY "NMV-09 " SHOW.
           MOVE S-BIN TO R-PCK.  MOVE R-PCK TO SHOW.
           DISPLAY "NMV-10 " SHOW.
           MOVE S-BIN TO R-UBIN. MOVE R-UBIN TO SHOW.
           DISPLAY "NMV-11 " SHOW.
           MOVE S-BIG TO R-BIN.  MOVE R-BIN TO SHOW.
           DISPLAY "NMV-12 " SHOW.
           MOVE S-BIG TO R-PCK.  MOVE R-PCK TO SHOW.
           DISPLAY "NMV-13 " SHOW.
           MOVE S-PCK TO R-BIG.  MOVE R-BIG TO SHOW.
           DISPLAY "NMV-14 " SHOW.
           MOVE S-PCK TO R-LSP.
           DISPLAY "NMV-15 " R-LSP.
           MOVE S-PCK TO R-UPK.  MOVE R-UPK TO SHOW.
           DISPLAY "NMV-16 " SHOW.
           MOVE S-UPK TO R-BIN.  MOVE R-BIN TO SHOW.
           DISPLAY "NMV-17 " SHOW.
           MOVE S-UPK TO R-TSP.
           MOVE R-TSP TO SHOW. DISPLAY "NMV-18 " SHOW.
           MOVE S-P TO R-LSP.
           DISPLAY "NMV-19 " R-LSP.
           MOVE S-P TO R-P.  MOVE R-P TO SHOW.
           DISPLAY "NMV-20 " SHOW.
           MOVE S-VP TO R-TSP.
           MOVE R-TSP TO SHOW. DISPLAY "NMV-21 " SHOW.
      * .0045 keeps one decimal place: 0.0 (GnuCOBOL shows 0.4).
           MOVE S-VP TO R-PCK.  MOVE R-PCK TO SHOW.
           DISPLAY "NMV-22 " SHOW.
           MOVE 1234.5 TO R-P.  MOVE R-P TO SHOW.
           DISPLAY "NMV-23 " SHOW.
           MOVE S-BIG TO R-X.
           DISPLAY "NMV-24 [" R-X "]".
           MOVE S-BIG TO R-X2.
           DISPLAY "NMV-25 [" R-X2 "]".
           MOVE S-BIN TO R-X.
           DISPLAY "NMV-26 [" R-X "]".
           MOVE S-UPK TO R-X.
           DISPLAY "NMV-27 [" R-X "]".
           MOVE ZERO TO R-TSP R-LSP R-PCK R-BIN.
           DISPLAY "NMV-28 " R-LSP " " R-PCK " " R-BIN.
           MOVE -0.5 TO R-PCK.  MOVE R-PCK TO SHOW.
           DISPLAY "NMV-29 " SHOW.
           MOVE "0042" TO R-UNS. MOVE R-UNS TO SHOW.
           DISPLAY "NMV-30 " SHOW.
           MOVE 99999 TO R-UBIN. MOVE R-UBIN TO SHOW.
           DISPLAY "NMV-31 " SHOW.
           MOVE -32768 TO R-BIG. MOVE R-BIG TO SHOW.
           DISPLAY "NMV-32 " SHOW.
           MOVE S-LOV TO S-LSP.
           MOVE S-LSP TO S-TSP.
           MOVE S-TSP TO S-OVR.
           MOVE S-OVR TO S-PCK.
           MOVE S-PCK TO SHOW.
           DISPLAY "NMV-33 " SHOW.
           COMPUTE R-UPK = -5.
           COMPUTE R-UBIN = -7.
           SUBTRACT 10 FROM R-UPK R-UBIN.
           MOVE R-UPK TO SHOW. DISPLAY "NMV-34 " SHOW.
           MOVE R-UBIN TO SHOW. DISPLAY "NMV-35 " SHOW.
           MOVE S-BIN TO R-UPK R-UBIN.
           IF R-UPK = 321 AND R-UBIN = 321 AND R-UPK = R-UBIN
               DISPLAY "NMV-36 OK" ELSE DISPLAY "NMV-36 FAIL".
           STOP RUN.
