       IDENTIFICATION DIVISION.
       PROGRAM-ID. INSPECT.
      * INSPECT TALLYING, REPLACING, both together, and CONVERTING,
      * with BEFORE and AFTER INITIAL, figurative constants, items
      * and a reference-modified subject.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T           PIC X(20).
       01  N           PIC 9(4).
       01  M           PIC S9(3) COMP-3.
       01  B           PIC 9(4) COMP.
       01  C           PIC X VALUE ",".
       01  LOWER       PIC X(26) VALUE "abcdefghijklmnopqrstuvwxyz".
       01  UPPER       PIC X(26) VALUE "ABCDEFGHIJKLMNOPQRSTUVWXYZ".
       01  K           PIC 99 VALUE 3.
       PROCEDURE DIVISION.
       MAIN.
           MOVE "A,B,,C" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL ",".
           IF N = 3 DISPLAY "INSPECT-01 OK"
               ELSE DISPLAY "INSPECT-01 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL C.
           IF N = 3 DISPLAY "INSPECT-02 OK"
               ELSE DISPLAY "INSPECT-02 FAIL " N.
           MOVE "   XY  Z" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR LEADING SPACES.
           IF N = 3 DISPLAY "INSPECT-03 OK"
               ELSE DISPLAY "INSPECT-03 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR CHARACTERS.
           IF N = 20 DISPLAY "INSPECT-04 OK"
               ELSE DISPLAY "INSPECT-04 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR CHARACTERS BEFORE INITIAL "Y".
           IF N = 4 DISPLAY "INSPECT-05 OK"
               ELSE DISPLAY "INSPECT-05 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL SPACES AFTER INITIAL "Y".
           IF N = 14 DISPLAY "INSPECT-06 OK"
               ELSE DISPLAY "INSPECT-06 FAIL " N.
           MOVE "AABBAABB" TO T.
           MOVE 0 TO N M B.
           INSPECT T TALLYING N FOR ALL "AA" M FOR ALL "B"
               B FOR CHARACTERS.
           IF N = 2 AND M = 4 AND B = 12
               DISPLAY "INSPECT-07 OK"
               ELSE DISPLAY "INSPECT-07 FAIL " N " " M " " B.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR LEADING "A" "B".
           IF N = 2 DISPLAY "INSPECT-08 OK"
               ELSE DISPLAY "INSPECT-08 FAIL " N.
           MOVE 5 TO N.
           INSPECT T TALLYING N FOR ALL "B" BEFORE INITIAL "AA"
               AFTER INITIAL "BB".
           DISPLAY "INSPECT-09 " N.
           MOVE "1,234,567" TO T.
           INSPECT T REPLACING ALL "," BY ".".
           IF T = "1.234.567" DISPLAY "INSPECT-10 OK"
               ELSE DISPLAY "INSPECT-10 FAIL " T.
           MOVE "000123" TO T.
           INSPECT T REPLACING LEADING "0" BY SPACE.
           IF T = "   123" DISPLAY "INSPECT-11 OK"
               ELSE DISPLAY "INSPECT-11 FAIL " T.
           MOVE "ABCABC" TO T.
           INSPECT T REPLACING FIRST "B" BY "X".
           IF T = "AXCABC" DISPLAY "INSPECT-12 OK"
               ELSE DISPLAY "INSPECT-12 FAIL " T.
           MOVE "ABCABC" TO T.
           INSPECT T REPLACING CHARACTERS BY "*" AFTER INITIAL "C"
               BEFORE INITIAL SPACE.
           IF T = "ABC***" DISPLAY "INSPECT-13 OK"
               ELSE DISPLAY "INSPECT-13 FAIL " T.
           MOVE "ABCABC" TO T.
           INSPECT T REPLACING ALL "AB" BY "YZ" ALL "C" BY "-".
           IF T = "YZ-YZ-" DISPLAY "INSPECT-14 OK"
               ELSE DISPLAY "INSPECT-14 FAIL " T.
           MOVE "Hello, World" TO T.
           INSPECT T CONVERTING LOWER TO UPPER.
           IF T = "HELLO, WORLD" DISPLAY "INSPECT-15 OK"
               ELSE DISPLAY "INSPECT-15 FAIL " T.
           MOVE "a-b-c-d" TO T.
           INSPECT T CONVERTING "abcd" TO "1234" AFTER INITIAL "-".
           IF T = "a-2-3-4" DISPLAY "INSPECT-16 OK"
               ELSE DISPLAY "INSPECT-16 FAIL " T.
           MOVE "X.Y.Z" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL "." REPLACING ALL "." BY "/".
           IF N = 2 AND T = "X/Y/Z" DISPLAY "INSPECT-17 OK"
               ELSE DISPLAY "INSPECT-17 FAIL " N " " T.
           MOVE "aaaaaa" TO T.
           INSPECT T (K:2) REPLACING ALL "a" BY "b".
           IF T = "aabbaa" DISPLAY "INSPECT-18 OK"
               ELSE DISPLAY "INSPECT-18 FAIL " T.
           MOVE "  A  " TO T.
           INSPECT T REPLACING ALL SPACES BY ZERO.
           IF T = "00A00000000000000000" DISPLAY "INSPECT-19 OK"
               ELSE DISPLAY "INSPECT-19 FAIL " T.
           MOVE "ABABAB" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL "ABA".
           IF N = 1 DISPLAY "INSPECT-20 OK"
               ELSE DISPLAY "INSPECT-20 FAIL " N.
           MOVE "XXAXX" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR LEADING "X" AFTER INITIAL "A".
           IF N = 2 DISPLAY "INSPECT-21 OK"
               ELSE DISPLAY "INSPECT-21 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR ALL "Q".
           IF N = 0 DISPLAY "INSPECT-22 OK"
               ELSE DISPLAY "INSPECT-22 FAIL " N.
           MOVE "abc" TO T.
           INSPECT T CONVERTING "abc" TO "xyz" BEFORE INITIAL "c".
           IF T = "xyc" DISPLAY "INSPECT-23 OK"
               ELSE DISPLAY "INSPECT-23 FAIL " T.
           MOVE "XBXAXXBX" TO T.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR CHARACTERS AFTER "A" BEFORE "B".
           IF N = 2 DISPLAY "INSPECT-24 OK"
               ELSE DISPLAY "INSPECT-24 FAIL " N.
           MOVE 0 TO N.
           INSPECT T TALLYING N FOR CHARACTERS BEFORE "B" AFTER "A".
           IF N = 0 DISPLAY "INSPECT-25 OK"
               ELSE DISPLAY "INSPECT-25 FAIL " N.
           MOVE "XAAAXAA" TO T.
           INSPECT T REPLACING LEADING "A" BY "B" AFTER "X".
           IF T = "XBBBXAA" DISPLAY "INSPECT-26 OK"
               ELSE DISPLAY "INSPECT-26 FAIL " T.
           STOP RUN.
