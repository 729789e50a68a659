000100 IDENTIFICATION DIVISION.                                         FORMAT01
000200 PROGRAM-ID. FORMAT.                                              FORMAT02
000300* Source as older editors left it: sequence numbers in columns    FORMAT03
000400* 1-6 and identification in 73-80, lower-case words, debugging    FORMAT04
000500* lines, page ejects, blank lines, words and literals continued   FORMAT05
000600* over several lines and clauses on lines of their own.           FORMAT06
000700 AUTHOR. A PROGRAMMER WHO WRITES. ANYTHING HERE.                  FORMAT07
000800 DATE-WRITTEN. 1987-06-30.                                        FORMAT08
000900 ENVIRONMENT DIVISION.                                            FORMAT09
001000 DATA DIVISION.                                                   FORMAT10
001100 WORKING-STORAGE SECTION.                                         FORMAT11
001200 01  long-literal        pic x(96) value "THIS TEXT STARTS ON ONE FORMAT12
001300-    "LINE, GOES ON ON THE NEXT ONE AND ON THE ONE AFTER THAT, WHEFORMAT13
001400-    "RE IT ENDS.".                                               FORMAT14
001410 01  LITERAL-HALVES REDEFINES LONG-LITERAL.                       FORMAT14
001420     05  FIRST-HALF      PIC X(48).                               FORMAT14
001430     05  SECOND-HALF     PIC X(48).                               FORMAT14
001500 01  SPLIT-WORD-ITEM     PIC 9(4)                                 FORMAT15
001600                         VALUE                                    FORMAT16
001700                         1987.                                    FORMAT17
001800 01  Mixed-Case-Item     Pic X(6) Value "mixed".                  FORMAT18
001900                                                                  FORMAT19
002000 01  COUNTER             PIC 99 VALUE 0.                          FORMAT20
002100/                                                                 FORMAT21
002200 PROCEDURE DIVISION.                                              FORMAT22
002300 MAIN-PARAGRAPH.                                                  FORMAT23
002400     DISPLAY "FMT-01 " FIRST-HALF "|".                            FORMAT24
002410     DISPLAY "FMT-08 " SECOND-HALF "|".                           FORMAT24
002500     DISPLAY "FMT-02 " SPLIT-WORD-ITEM " " MIXED-CASE-ITEM.       FORMAT25
002600D    DISPLAY "FMT-03 FAIL: A DEBUGGING LINE RAN".                 FORMAT26
002700     ADD 1 TO COUN                                                FORMAT27
002800-        TER.                                                     FORMAT28
002900     DISPLAY "FMT-03 " COUNTER.                                   FORMAT29
003000     move counter to split-word-item. display "FMT-04 "           FORMAT30
003100     split-word-item.                                             FORMAT31
003200*    DISPLAY "FMT-05 FAIL: A COMMENT RAN".                        FORMAT32
003300     IF COUNTER = 1                                               FORMAT33
003400         DISPLAY "FMT-05 OK"                                      FORMAT34
003500     ELSE                                                         FORMAT35
003600         DISPLAY "FMT-05 FAIL".                                   FORMAT36
003700     DISPLAY "FMT-06 A LITERAL THAT ENDS AT COLUMN SEVENTY-TWO .."FORMAT37
003800     DISPLAY "FMT-07 ""QUOTED"" AND 'APOSTROPHES'".               FORMAT38
003900     STOP RUN.                                                    FORMAT39
