// ACCEPT from the keyboard and FROM DAY-OF-WEEK in linked programs run as
// child processes, standard input holding what the operator types.
#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc::testing {
namespace {

struct AcceptCase {
  const char* what;
  const char* working;    // WORKING-STORAGE entries
  const char* procedure;  // the statements, one a line
  const char* typed;      // standard input
  const char* shown;      // what the program prints, CR removed
};

class KeyboardAccept : public Folder, public ::testing::WithParamInterface<AcceptCase> {};

const char* const kSpecialNames =
    "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. ACCEPTS.\n       ENVIRONMENT DIVISION.\n"
    "       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n           CONSOLE IS OPERATOR-KEYS.\n"
    "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n";

TEST_P(KeyboardAccept, TakesTheTypedLine) {
  const AcceptCase& c = GetParam();
  std::string text = std::string(kSpecialNames) + c.working + "       PROCEDURE DIVISION.\n       MAIN.\n";
  std::istringstream lines(c.procedure);
  for (std::string l; std::getline(lines, l);) text += "           " + l + "\n";
  text += "           STOP RUN.\n";
  write(dir / "ACCEPTS.cob", text);
  Result compiled = sh(dir, tool("cobolc") + " ACCEPTS.cob");
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  ASSERT_EQ(sh(dir, tool("coblink") + " -o ACCEPTS.exe ACCEPTS.obj").status, 0);
  write(dir / "typed.txt", c.typed);
  Result r = sh(dir, "./ACCEPTS.exe < typed.txt");
  EXPECT_EQ(r.status, 0) << c.what;
  EXPECT_EQ(without_cr(r.output), c.shown) << c.what;
}

// Each ACCEPT ends its input line with a line feed of its own.
INSTANTIATE_TEST_SUITE_P(Items, KeyboardAccept, ::testing::Values(
    AcceptCase{"an alphanumeric item keeps what fits", "       01  A PIC X(5).\n",
               "ACCEPT A.\nDISPLAY \"[\" A \"]\".", "ABCDEFG\n", "\n[ABCDE]\n"},
    AcceptCase{"a short line is padded with spaces", "       01  A PIC X(5).\n",
               "ACCEPT A.\nDISPLAY \"[\" A \"]\".", "AB\n", "\n[AB   ]\n"},
    AcceptCase{"JUSTIFIED RIGHT", "       01  J PIC X(5) JUSTIFIED RIGHT.\n",
               "ACCEPT J FROM CONSOLE.\nDISPLAY \"[\" J \"]\".", "AB\n", "\n[   AB]\n"},
    AcceptCase{"a group takes the characters", "       01  G.\n           05  G1 PIC X(2).\n           05  G2 PIC 9(2).\n",
               "ACCEPT G.\nDISPLAY \"[\" G1 \"|\" G2 \"]\".", "XY12\n", "\n[XY|12]\n"},
    AcceptCase{"the mnemonic of CONSOLE", "       01  A PIC X(3).\n",
               "ACCEPT A FROM OPERATOR-KEYS.\nDISPLAY \"[\" A \"]\".", "OK!\n", "\n[OK!]\n"},
    AcceptCase{"a number with decimal places", "       01  N PIC S9(3)V99.\n       01  E PIC -ZZ9.99.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "12.5\n", "\n[  12.50]\n"},
    AcceptCase{"a negative number", "       01  N PIC S9(3)V99.\n       01  E PIC -ZZ9.99.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "-3\n", "\n[-  3.00]\n"},
    AcceptCase{"a sign after the digits", "       01  N PIC S9(3).\n       01  E PIC -ZZ9.\n",
               "ACCEPT N.\nMOVE N TO E.\nDISPLAY \"[\" E \"]\".", "7-\n", "\n[-  7]\n"},
    AcceptCase{"a refused line is typed again", "       01  N PIC 9(3).\n",
               "ACCEPT N.\nDISPLAY \"[\" N \"]\".", "1 2\n45\n",
               "\nINVALID NUMERIC INPUT -- PLEASE RETYPE\n\n[045]\n"},
    AcceptCase{"excess leading digits drop out", "       01  N PIC 9(3).\n",
               "ACCEPT N.\nDISPLAY \"[\" N \"]\".", "123456\n", "\n[456]\n"},
    AcceptCase{"a binary item", "       01  C PIC S9(4) COMP.\n       01  E PIC -ZZZ9.\n",
               "ACCEPT C.\nMOVE C TO E.\nDISPLAY \"[\" E \"]\".", "-1234\n", "\n[-1234]\n"},
    AcceptCase{"a packed item", "       01  P PIC 9(5)V9 COMP-3.\n       01  E PIC ZZZZ9.9.\n",
               "ACCEPT P.\nMOVE P TO E.\nDISPLAY \"[\" E \"]\".", "98765.4\n", "\n[98765.4]\n"},
    AcceptCase{"a subscripted item", "       01  T.\n           05  T-E PIC X(2) OCCURS 3.\n       01  I PIC 9 VALUE 2.\n",
               "MOVE ALL \"-\" TO T.\nACCEPT T-E (I).\nDISPLAY \"[\" T \"]\".", "AB\n", "\n[--AB--]\n"},
    AcceptCase{"two lines, two items", "       01  A PIC X(3).\n       01  B PIC X(3).\n",
               "ACCEPT A.\nACCEPT B.\nDISPLAY \"[\" A B \"]\".", "ONE\nTWO\n", "\n\n[ONETWO]\n"},
    // Under corun on a pipe the machine's clock is the virtual one, which
    // starts on Monday 2 March 2026.
    AcceptCase{"DAY-OF-WEEK", "       01  D PIC 9.\n       01  W PIC X(2).\n",
               "ACCEPT D FROM DAY-OF-WEEK.\nACCEPT W FROM DAY-OF-WEEK.\nDISPLAY \"[\" D \"|\" W \"]\".", "",
               "[1|1 ]\n"}));

}  // namespace
}  // namespace cobolc::testing
