       IDENTIFICATION DIVISION.
       PROGRAM-ID. SEGSUB.
      * Called by SEGMENTS: its own independent segment goes into the
      * overlay, and the caller's comes back when it returns.
       DATA DIVISION.
       LINKAGE SECTION.
       01  L-N         PIC 9(9).
       PROCEDURE DIVISION USING L-N.
       SUB-MAIN SECTION.
       SUB-START.
           PERFORM SUB-SEGMENT.
           EXIT PROGRAM.
       SUB-SEGMENT SECTION 50.
       SUB-ADD.
           COMPUTE L-N = L-N * 10 + 5.
