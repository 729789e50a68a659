// The data layout table: offsets, sizes and storage of every item.
#include "data_layout.h"

#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

TEST(DataLayout, TableOfARecord) {
  // REC adds up to 44 bytes: 10 + 4 + 2 + 5 + 4 + 9 + 10. The 9 is LINES-T, three occurrences of 3
  // bytes, and ALT adds nothing because it redefines them.
  Compilation c = compile(program(
      "       01  REC.\n"
      "           05  NAME       PIC X(10).\n"
      "           05  AMOUNT     PIC S9(5)V99 COMP-3.\n"
      "           05  COUNT-B    PIC S9(4) COMP.\n"
      "           05  BIG-COMP   PIC 9(9) COMP.\n"
      "           05  SIGNED-SEP PIC S999 SIGN LEADING SEPARATE.\n"
      "           05  LINES-T    OCCURS 3 INDEXED BY LX.\n"
      "               10  CODE-A PIC XX.\n"
      "               10  CODE-N PIC 9.\n"
      "                   88  GOOD VALUE 1 THRU 3.\n"
      "           05  ALT REDEFINES LINES-T PIC X(9).\n"
      "           05  EDITED     PIC ZZ,ZZ9.99-.\n"
      "       77  ALONE          PIC 9(3)V9 VALUE 12.5.\n"
      "       01  OVER REDEFINES ALONE PIC X(4).\n",
      "           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  // The SIZE of a table is that of one occurrence, so LINES-T shows 3 while EDITED starts 9 bytes
  // later, at 0x0022. AMOUNT has seven digits and a sign, eight half bytes, hence 4 bytes.
  // SIGNED-SEP takes a fourth byte for its separate sign, and the V in ALONE takes none. The
  // condition GOOD repeats the place and size of CODE-N, and OVER that of ALONE. The index LX has
  // no entry in the source; its 2 bytes come after all declared items.
  EXPECT_EQ(c.layout_table,
            "LEVEL NAME                           OFFSET   SIZE USAGE     PICTURE\n"
            "    1 REC                            0x0000     44 GROUP\n"
            "    5 NAME                           0x0000     10 DISPLAY   X(10)\n"
            "    5 AMOUNT                         0x000A      4 COMP-3    S9(5)V99\n"
            "    5 COUNT-B                        0x000E      2 COMP      S9(4)\n"
            "    5 BIG-COMP                       0x0010      5 COMP-P    9(9)\n"
            "    5 SIGNED-SEP                     0x0015      4 DISPLAY   S999 SEPARATE LEADING\n"
            "    5 LINES-T                        0x0019      3 GROUP OCCURS 3\n"
            "   10 CODE-A                         0x0019      2 DISPLAY   XX\n"
            "   10 CODE-N                         0x001B      1 DISPLAY   9\n"
            "   88 GOOD                           0x001B      1 CONDITION\n"
            "    5 ALT                            0x0019      9 DISPLAY   X(9)\n"
            "    5 EDITED                         0x0022     10 DISPLAY   ZZ,ZZ9.99-\n"
            "   77 ALONE                          0x002C      4 DISPLAY   9(3)V9\n"
            "    1 OVER                           0x002C      4 DISPLAY   X(4)\n"
            "   77 LX                             0x0030      2 INDEX\n");
}

// Both records of the file start at offset 0, and the area is as long as the longer one, so
// AFTER-IT starts at 20 (0x0014) and not at 10 or 30.
TEST(DataLayout, FileRecordsShareTheirArea) {
  Compilation c = compile(
      "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. F.\n       ENVIRONMENT DIVISION.\n"
      "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n           SELECT A-FILE ASSIGN TO \"A\".\n"
      "       DATA DIVISION.\n       FILE SECTION.\n       FD  A-FILE.\n       01  SHORT-REC PIC X(10).\n"
      "       01  LONG-REC PIC X(20).\n       WORKING-STORAGE SECTION.\n       01  AFTER-IT PIC X.\n"
      "       PROCEDURE DIVISION.\n           STOP RUN.\n");
  ASSERT_TRUE(c.ok()) << messages(c);
  EXPECT_NE(c.layout_table.find("    1 SHORT-REC                      0x0000     10"), std::string::npos) << c.layout_table;
  EXPECT_NE(c.layout_table.find("    1 LONG-REC                       0x0000     20"), std::string::npos) << c.layout_table;
  EXPECT_NE(c.layout_table.find("    1 AFTER-IT                       0x0014      1"), std::string::npos) << c.layout_table;
}

// The first field is the text of the working-storage entries; the second is the complete list of
// messages, each as line, colon, text and newline. An empty list means the entries must be
// accepted.
struct LayoutMistake {
  std::string working;
  std::string messages;
};

class LayoutMistakes : public ::testing::TestWithParam<LayoutMistake> {};

// The whole list is compared, so a follow-up message caused by the first mistake fails the test as
// much as a missing one.
TEST_P(LayoutMistakes, AreNamedAtTheirLine) {
  EXPECT_EQ(messages(compile(program(GetParam().working, "           STOP RUN.\n"))), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LayoutMistakes,
    ::testing::Values(
        LayoutMistake{"       01  A.\n           05  B.\n", "6: elementary item B needs a PICTURE\n"},
        LayoutMistake{"       01  A PIC X(3).\n           05  B PIC X.\n", "5: group item A cannot have a PICTURE\n"},
        LayoutMistake{"       01  A PIC 9(32).\n", "5: PICTURE 9(32) has more than 31 digits\n"},
        LayoutMistake{"       01  A PIC 9V9V9.\n", "5: PICTURE 9V9V9 has two V\n"},
        LayoutMistake{"       01  A PIC XS9.\n", "5: S must come first in PICTURE XS9\n"},
        LayoutMistake{"       01  A PIC X COMP.\n", "5: COMP and COMP-3 items need a numeric PICTURE (A)\n"},
        LayoutMistake{"       01  A PIC 99 VALUE 123.\n", "5: VALUE 123 does not fit A\n"},
        LayoutMistake{"       01  A PIC 99 VALUE -1.\n", "5: negative VALUE for unsigned A\n"},
        LayoutMistake{"       01  A PIC 99 VALUE \"X\".\n", "5: numeric item A needs a numeric VALUE\n"},
        LayoutMistake{"       01  A REDEFINES NOTHING PIC X.\n", "5: REDEFINES NOTHING names no item before it\n"},
        LayoutMistake{"       01  T.\n           05 A OCCURS 2.\n            10 B OCCURS 2.\n"
                      "             15 C OCCURS 2.\n              20 D PIC X OCCURS 2.\n",
                      "9: OCCURS nested more than three levels deep in D\n"},
        LayoutMistake{"       01  A PIC X.\n       01  A PIC X.\n", ""},
        LayoutMistake{"           05  A PIC X.\n", "5: level 5 item A has no group above it\n"},
        // The 88 entry after an item left out has nothing to belong to.
        LayoutMistake{"           05  A PIC X.\n           88  B VALUE \"X\".\n",
                      "5: level 5 item A has no group above it\n6: a level-88 entry needs an item before it\n"},
        LayoutMistake{"       66  A RENAMES B.\n", "5: a level-66 entry needs a record (level 01) before it\n"}));

// Level 66: a record, then its RENAMES entries from line 9 on.
std::string renaming(const std::string& entries) {
  return "       77  ALONE PIC X.\n"
         "       01  REC.\n"
         "           05  A PIC X.\n"
         "           05  G.\n"
         "               10  B PIC 9.\n"
         "                   88  B-ONE VALUE 1.\n"
         "               10  C PIC X.\n"
         "           05  T PIC X OCCURS 2.\n"
         "           05  U OCCURS 2.\n"
         "               10  E PIC X.\n" + entries;
}

INSTANTIATE_TEST_SUITE_P(
    Renames, LayoutMistakes,
    ::testing::Values(
        LayoutMistake{renaming("       66  X RENAMES REC.\n"), "15: RENAMES cannot name the level-01 or level-77 item REC\n"},
        LayoutMistake{renaming("       66  X RENAMES ALONE.\n"), "15: RENAMES cannot name the level-01 or level-77 item ALONE\n"},
        LayoutMistake{renaming("       66  X RENAMES B-ONE.\n"), "15: RENAMES cannot name the condition name B-ONE\n"},
        LayoutMistake{renaming("       66  X RENAMES A.\n       66  Y RENAMES X.\n"),
                      "16: RENAMES cannot name the level-66 item X\n"},
        LayoutMistake{renaming("       66  X RENAMES T.\n"), "15: RENAMES cannot name T, which has OCCURS or lies in a table\n"},
        LayoutMistake{renaming("       66  X RENAMES A THRU E.\n"),
                      "15: RENAMES cannot name E, which has OCCURS or lies in a table\n"},
        LayoutMistake{renaming("       66  X RENAMES C THRU A.\n"),
                      "15: RENAMES C THRU A: A must end after C and not start before it\n"},
        LayoutMistake{renaming("       66  X RENAMES G THRU B.\n"),
                      "15: RENAMES G THRU B: B must end after G and not start before it\n"},
        LayoutMistake{renaming("       66  X RENAMES A THRU A.\n"),
                      "15: RENAMES A THRU A: A must end after A and not start before it\n"},
        LayoutMistake{renaming("       66  X A.\n       66  Y RENAMES A THRU.\n       66  Z RENAMES A.\n"),
                      "15: RENAMES expected, found 'A'\n16: last renamed item expected, found period\n"},
        LayoutMistake{renaming("       66  X RENAMES NOPE.\n"), "15: RENAMES NOPE: no such item in record REC\n"},
        LayoutMistake{renaming("       66  X RENAMES A.\n           05  LATE PIC X.\n"),
                      "15: a level-66 entry must follow the last item of its record\n"},
        LayoutMistake{renaming("       01  OTHER.\n           05  D PIC X.\n       66  X RENAMES A.\n"),
                      "17: RENAMES A: no such item in record OTHER\n"},
        LayoutMistake{"       01  N PIC 9.\n       01  R.\n           05  A PIC X.\n           05  V.\n"
                      "               10  W PIC X OCCURS 1 TO 3 DEPENDING ON N.\n       66  X RENAMES A THRU V.\n",
                      "10: RENAMES cannot cover a table of variable length (OCCURS DEPENDING ON)\n"}));

TEST(DataLayout, RenamesCoverTheBytesOfTheirItems) {
  // A range runs from the first byte of its first item to the last byte of its last, so A THROUGH
  // C is bytes 1 to 3, size 3, and takes in G on the way. The ADD compiles because ONE-B keeps the
  // numeric picture of B.
  Compilation c = compile(program(renaming("       66  ONE-A RENAMES A.\n       66  ONE-B RENAMES B.\n"
                                           "       66  THE-G RENAMES G.\n       66  A-TO-C RENAMES A THROUGH C.\n"
                                           "       66  B-TO-C RENAMES B THRU C.\n"),
                                  "           ADD 1 TO ONE-B. MOVE ONE-A TO A-TO-C.\n           STOP RUN.\n"));
  ASSERT_TRUE(c.ok()) << messages(c);
  // One elementary item keeps its description; the others are groups.
  for (const char* line : {"   66 ONE-A                          0x0001      1 DISPLAY   X\n",
                           "   66 ONE-B                          0x0002      1 DISPLAY   9\n",
                           "   66 THE-G                          0x0002      2 GROUP\n",
                           "   66 A-TO-C                         0x0001      3 GROUP\n",
                           "   66 B-TO-C                         0x0002      2 GROUP\n"})
    EXPECT_NE(c.layout_table.find(line), std::string::npos) << line << c.layout_table;
}

TEST(DataLayout, ARenamesGroupTakesNoArithmetic) {
  EXPECT_EQ(messages(compile(program(renaming("       66  THE-G RENAMES G.\n"), "           ADD 1 TO THE-G.\n"))),
            "17: arithmetic needs numeric operands, not THE-G\n");
}

}  // namespace
}  // namespace cobolc
