// DISPLAY and ACCEPT at screen positions: the instruction words of each
// form, the options refused at their line, and a linked program in a real
// terminal (tmux), where the positioned texts land on their rows and
// columns and the field editor takes typed keys and function keys.
#include <gtest/gtest.h>

#include "compiler_fixture.h"
#include "tmux_session.h"

namespace cobolc::testing {
namespace {

// LIN 0x1000, NAM 0x1002, AMT 0x1008, CNT 0x100D, SGN 0x1010, J 0x1014,
// G 0x1018, BIN 0x101A; the constants and temporaries follow from 0x101C.
const char* const kItems =
    "       01  LIN PIC 99 VALUE 5.\n"
    "       01  NAM PIC X(6).\n"
    "       01  AMT PIC S9(3)V99.\n"
    "       01  CNT PIC 9(3).\n"
    "       01  SGN PIC S9(3) SIGN TRAILING SEPARATE.\n"
    "       01  J PIC X(4) JUSTIFIED RIGHT.\n"
    "       01  G.\n"
    "           05  G1 PIC X(2).\n"
    "       01  BIN PIC 9(4) COMP.\n";

struct ShapeCase {
  std::string statement;
  std::string code;
};

class ScreenShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapes, OfStatements) { EXPECT_EQ(code_of(kItems, GetParam().statement), GetParam().code); }

// DISPLAY 0x6800 (0x08: erase): the word of the length and position flags
// (bits 14-11: line given, line variable, column given, column variable),
// the text, the position word (line, column). An item's line goes to
// 0xF004 and its column to 0xF006 (base slot 15).
INSTANTIATE_TEST_SUITE_P(
    Display, ScreenShapes,
    ::testing::Values(
        ShapeCase{"DISPLAY (1, 1) ERASE.", " .word 0x6808, 0x5000, 0, 0x0101\n"},
        // The operands after a positioned one go on from where it ended.
        ShapeCase{"DISPLAY (3, 10) \"AB\" NAM.",
                  " .word 0x6800, 0x5002, 0x101C, 0x030A\n .word 0x6800, 0x0006, 0x1002, 0\n"},
        ShapeCase{"DISPLAY ( , 20) NAM.", " .word 0x6800, 0x1006, 0x1002, 0x0014\n"},
        ShapeCase{"DISPLAY (5) NAM.", " .word 0x6800, 0x4006, 0x1002, 0x0500\n"},
        ShapeCase{"DISPLAY (5, ) NAM.", " .word 0x6800, 0x4006, 0x1002, 0x0500\n"},
        ShapeCase{"DISPLAY (LIN, LIN + 3) \"AB\".",
                  " .word 0x5862, 0x00C4, 0x1000, 0x101E\n .word 0x8A64, 0x101E, 0xF004\n"
                  " .word 0x5862, 0x00C4, 0x1000, 0x1022\n .word 0x8A64, 0x1022, 0xF006\n"
                  " .word 0x6800, 0x3802, 0x101C, 0x0003\n"},
        ShapeCase{"DISPLAY (LIN + 1, 1) ERASE \"AB\".",
                  " .word 0x5862, 0x00C4, 0x1000, 0x101E\n .word 0x8A64, 0x101E, 0xF004\n"
                  " .word 0x6808, 0x7002, 0x101C, 0x0101\n"},
        ShapeCase{"DISPLAY \"A\" (2, 2) \"B\".",
                  " .word 0x6800, 0x0001, 0x101C, 0\n .word 0x6800, 0x5001, 0x101D, 0x0202\n"},
        // After an item outside tables a parenthesis is the next position;
        // a reference modification stays one.
        ShapeCase{"DISPLAY (1, 1) NAM (2, 1) \"B\".",
                  " .word 0x6800, 0x5006, 0x1002, 0x0101\n .word 0x6800, 0x5001, 0x101C, 0x0201\n"},
        ShapeCase{"DISPLAY (1, 1) G1 OF G (2, 1) \"B\".",
                  " .word 0x6800, 0x5002, 0x1018, 0x0101\n .word 0x6800, 0x5001, 0x101C, 0x0201\n"},
        ShapeCase{"DISPLAY (1, 1) NAM (1:2) (2, LIN) \"B\".",
                  " .word 0x6800, 0x5002, 0x1002, 0x0101\n .word 0x5862, 0x00C4, 0x1000, 0x101D\n"
                  " .word 0x8A64, 0x101D, 0xF006\n .word 0x6800, 0x4801, 0x101C, 0x0200\n"},
        // A binary item shows its digits, at the position.
        ShapeCase{"DISPLAY (2, 1) BIN.",
                  " .word 0x88A0, 0x101A, 0x1020\n .word 0x5825, 0x00C4, 0x1020, 0x101C\n"
                  " .word 0x6800, 0x5004, 0x101C, 0x0201\n"},
        ShapeCase{"DISPLAY \"AB\" AT LINE 4 COLUMN 7.", " .word 0x6800, 0x5002, 0x101C, 0x0407\n"},
        ShapeCase{"DISPLAY NAM LINE 2 POSITION 9.", " .word 0x6800, 0x5006, 0x1002, 0x0209\n"},
        ShapeCase{"DISPLAY \"AB\" AT 0510 \"CD\" AT COL 3 LINE BIN.",
                  " .word 0x6800, 0x5002, 0x101C, 0x050A\n .word 0x8800, 0x101A, 0xF004\n"
                  " .word 0x6800, 0x3002, 0x101E, 0x0003\n"},
        ShapeCase{"DISPLAY \"AB\" AT 010203.", " .word 0x6800, 0x5002, 0x101C, 0x0ACB\n"},
        // AT an item: its four digits, the first two the line, the last two the column.
        ShapeCase{"DISPLAY \"AB\" AT BIN.",
                  " .word 0x88A0, 0x101A, 0x1022\n .word 0x5825, 0x00C4, 0x1022, 0x101E\n"
                  " .word 0x5862, 0x00C4, 0x101E, 0x1028\n .word 0x8A64, 0x1028, 0xF004\n"
                  " .word 0x5862, 0x00C4, 0x1020, 0x102C\n .word 0x8A64, 0x102C, 0xF006\n"
                  " .word 0x6800, 0x2802, 0x101C, 0\n"},
        ShapeCase{"DISPLAY \"AB\" AT LINE 1 COL 1 WITH BLANK SCREEN.",
                  " .word 0x6808, 0x5000, 0, 0x0101\n .word 0x6800, 0x5002, 0x101C, 0x0101\n"},
        ShapeCase{"DISPLAY \"AB\" AT LINE 2 COL 1 WITH ERASE EOS.", " .word 0x6808, 0x5002, 0x101C, 0x0201\n"},
        ShapeCase{"DISPLAY \"AB\" AT 0201 ERASE \"CD\".",
                  " .word 0x6808, 0x5002, 0x101C, 0x0201\n .word 0x6800, 0x0002, 0x101E, 0\n"},
        // ERASE without a position: from the cursor, after the text before it.
        ShapeCase{"DISPLAY \"AB\" ERASE.", " .word 0x6800, 0x0002, 0x101C, 0\n .word 0x6808, 0x0000, 0, 0\n"}));

// ACCEPT 0x4800 | size (alphanumeric: the length; numeric: digits, 0x20
// signed, decimal places << 6, 16 for an integer entered from the right),
// the flags word, the item, the position word. Flags: 0x1000 screen,
// 0x0F00 position, 0x8000 REQUIRED, 0x4000 numeric, 0x2000 PROMPT, 0x0001
// JUSTIFIED / trailing sign, 0x0002 SECURE, 0x0004 FULL, 0x0008 AUTO-SKIP,
// 0x0010 UPDATE, 0x0020 blank the untyped rest, 0x0040 space fill, 0x0080 BEEP.
INSTANTIATE_TEST_SUITE_P(
    Accept, ScreenShapes,
    ::testing::Values(
        ShapeCase{"ACCEPT (3, 16) NAM.", " .word 0x4806, 0x1A60, 0x1002, 0x0310\n"},
        ShapeCase{"ACCEPT (3, 16) NAM WITH PROMPT UPDATE AUTO-SKIP\n               REQUIRED SECURE FULL BEEP.",
                  " .word 0x4806, 0xBAFE, 0x1002, 0x0310\n"},
        ShapeCase{"ACCEPT NAM AT LINE 2 COL 3 WITH RIGHT-JUSTIFY ZERO-FILL.", " .word 0x4806, 0x1A01, 0x1002, 0x0203\n"},
        ShapeCase{"ACCEPT J AT 0203.", " .word 0x4804, 0x1A41, 0x1014, 0x0203\n"},
        ShapeCase{"ACCEPT J AT 0203 LEFT-JUSTIFY.", " .word 0x4804, 0x1A60, 0x1014, 0x0203\n"},
        ShapeCase{"ACCEPT G AT 0101 BEEP NO BEEP EMPTY-CHECK LENGTH-CHECK.",
                  " .word 0x4802, 0x9A64, 0x1018, 0x0101\n"},
        ShapeCase{"ACCEPT NAM WITH PROMPT.", " .word 0x4806, 0x3060, 0x1002, 0\n"},
        ShapeCase{"ACCEPT (1, 1) CNT.", " .word 0x4C03, 0x5A00, 0x100D, 0x0101\n"},
        ShapeCase{"ACCEPT (1, 1) CNT WITH SPACE-FILL UPDATE.", " .word 0x4C03, 0x5A50, 0x100D, 0x0101\n"},
        ShapeCase{"ACCEPT (LIN, 10) SGN WITH TRAILING-SIGN.",
                  " .word 0x5862, 0x00C4, 0x1000, 0x101C\n .word 0x8A64, 0x101C, 0xF004\n"
                  " .word 0x4C23, 0x5601, 0x1010, 0x000A\n"},
        // An overpunched item goes through a temporary of digits and a sign
        // byte, which UPDATE starts from the item's value.
        ShapeCase{"ACCEPT (1, 1) AMT UPDATE.",
                  " .word 0x58A5, 0x0045, 0x1008, 0x101C\n .word 0x48A5, 0x5A10, 0x101C, 0x0101\n"
                  " .word 0x5825, 0x0145, 0x101C, 0x1008\n"},
        ShapeCase{"ACCEPT (1, 1) AMT.",
                  " .word 0x48A5, 0x5A00, 0x101C, 0x0101\n .word 0x5825, 0x0145, 0x101C, 0x1008\n"},
        ShapeCase{"ACCEPT (1, 1) BIN.",
                  " .word 0x4C04, 0x5A00, 0x101C, 0x0101\n .word 0x5864, 0x00C4, 0x101C, 0x1020\n"
                  " .word 0x8A64, 0x1020, 0x101A\n"},
        // ACCEPT FROM form 5: the terminator code of the last screen ACCEPT.
        ShapeCase{"ACCEPT CNT FROM ESCAPE KEY.",
                  " .word 0x0485, 0x101C\n .word 0x5862, 0x00C3, 0x101C, 0x100D\n"}));

// A table element takes its subscripts first; a position may follow them.
TEST(ScreenDisplay, ATableElementsSubscriptsComeBeforeItsPosition) {
  const char* table = "       01  T.\n           05  TE PIC X OCCURS 3.\n";
  EXPECT_EQ(code_of(table, "DISPLAY (1, 1) TE (2) (3, 1) \"X\"."),
            " .word 0x6800, 0x5001, 0x1001, 0x0101\n .word 0x6800, 0x5001, 0x1003, 0x0301\n");
  EXPECT_EQ(code_of(table, "DISPLAY (1, 1) TE (3) (1:1) (3, 1) \"X\"."),
            " .word 0x6800, 0x5001, 0x1002, 0x0101\n .word 0x6800, 0x5001, 0x1003, 0x0301\n");
}

// Under DECIMAL-POINT IS COMMA "(5,10)" is one numeric literal, 5,10, and
// "( ,10)" the literal ,10; their parts are the line and the column.
TEST(ScreenDisplay, UnderDecimalPointIsCommaALiteralHoldsLineAndColumn) {
  Compilation c = compile(
      "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. DC.\n       ENVIRONMENT DIVISION.\n"
      "       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n           DECIMAL-POINT IS COMMA.\n"
      "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n       01  A PIC X.\n"
      "       PROCEDURE DIVISION.\n       P.\n           DISPLAY (5,10) A.\n           DISPLAY ( ,12) A.\n"
      "           DISPLAY (7, 3) A.\n           DISPLAY (300,1) A.\n");
  EXPECT_EQ(messages(c), "15: a line or column of 0 to 255 expected, not 300\n");
  EXPECT_NE(c.assembly.find(" .word 0x6800, 0x5001, 0x1000, 0x050A\n"), std::string::npos) << c.assembly;
  EXPECT_NE(c.assembly.find(" .word 0x6800, 0x1001, 0x1000, 0x000C\n"), std::string::npos) << c.assembly;
  EXPECT_NE(c.assembly.find(" .word 0x6800, 0x5001, 0x1000, 0x0703\n"), std::string::npos) << c.assembly;
}

struct RefusedCase {
  std::string statement;
  std::string message;
};

class ScreenRefused : public ::testing::TestWithParam<RefusedCase> {};

// The statement is on line 16 of the program.
TEST_P(ScreenRefused, AtItsLine) {
  Compilation c = compile(program(kItems, "       P.\n           " + GetParam().statement + "\n"));
  EXPECT_EQ(messages(c), "16: " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ScreenRefused,
    ::testing::Values(
        RefusedCase{"ACCEPT (1, 1) NAM WITH HIGHLIGHT.", "ACCEPT ... WITH HIGHLIGHT not supported"},
        RefusedCase{"ACCEPT NAM AT 0101 FOREGROUND-COLOR IS 4.", "ACCEPT ... WITH FOREGROUND-COLOR not supported"},
        RefusedCase{"ACCEPT NAM AT 0101 WITH PROMPT CHARACTER IS \"_\".", "PROMPT CHARACTER not supported"},
        RefusedCase{"ACCEPT (1, 1) CNT LEFT-JUSTIFY.",
                    "LEFT-JUSTIFY of a numeric field (numeric fields are entered from the right) not supported"},
        RefusedCase{"ACCEPT (1, 1) CNT TRAILING-SIGN.", "TRAILING-SIGN needs a signed numeric item"},
        RefusedCase{"ACCEPT (1, 1) NAM TRAILING-SIGN.", "TRAILING-SIGN needs a signed numeric item"},
        RefusedCase{"ACCEPT NAM AT LINE 1 COL 1 ON EXCEPTION CONTINUE.", "ACCEPT ... ON EXCEPTION not supported"},
        RefusedCase{"DISPLAY \"A\" AT 0101 WITH REVERSE-VIDEO.", "DISPLAY ... WITH REVERSE-VIDEO not supported"},
        RefusedCase{"DISPLAY \"A\" AT 0101 WITH BLANK LINE.", "DISPLAY ... WITH BLANK LINE not supported"},
        RefusedCase{"DISPLAY (1, 1) ERASE EOL \"A\".", "ERASE EOL not supported"},
        RefusedCase{"DISPLAY \"A\" AT NAM.", "AT needs an integer item of four or six digits (the line and the column), not NAM"},
        RefusedCase{"DISPLAY \"A\" AT CNT.", "AT needs an integer item of four or six digits (the line and the column), not CNT"},
        RefusedCase{"DISPLAY \"A\" AT 101.",
                    "AT needs the line and the column as four or six digits (0510, 005010), not 101"},
        RefusedCase{"DISPLAY (300, 1) \"A\".", "a line or column of 0 to 255 expected, not 300"},
        RefusedCase{"DISPLAY (LIN - 1, 1) \"A\".", "a line or column is an item, a number or an item + a number"},
        RefusedCase{"DISPLAY (NAM, 1) \"A\".", "NAM is not an integer item: a line or column must be one"},
        RefusedCase{"DISPLAY \"A\" (1, 1) \"B\" AT 0101.", "a second position for one operand"},
        RefusedCase{"DISPLAY (1, 1) \"A\" UPON PRINTER.", "DISPLAY UPON PRINTER at a screen position not supported"},
        RefusedCase{"ACCEPT (1, 1) AMT AT 0101.", "a second position for the ACCEPT"}));

// A full-screen program on the run-time's console in a real terminal.
using ScreenTerminal = Folder;

TEST_F(ScreenTerminal, PositionsFieldsAndKeys) {
  if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
  write(dir / "FORM.cob",
        program("       01  LIN PIC 99 VALUE 5.\n       01  NAM PIC X(6) VALUE \"ABC\".\n"
                "       01  COD PIC X(4).\n       01  AMT PIC S9(3)V99 COMP-3 VALUE -12.5.\n"
                "       01  K PIC 99.\n       01  POS PIC 9(4) VALUE 1401.\n",
                "       MAIN.\n"
                "           DISPLAY \"OLD TEXT\".\n"
                "           DISPLAY \"MORE OLD TEXT\".\n"
                "           DISPLAY (1, 1) ERASE.\n"
                "           DISPLAY (3, 10) \"NAME:\" (LIN + 2, 5) \"ROW7\" \" AFTER\".\n"
                "           DISPLAY \"AT\" AT LINE 9 COL 40.\n"
                "           DISPLAY ( , 50) \"SAME ROW\".\n"
                "           ACCEPT (4, 16) COD WITH PROMPT.\n"
                "           ACCEPT (3, 16) NAM WITH UPDATE.\n"
                "           ACCEPT (5, 16) AMT WITH UPDATE.\n"
                "           ACCEPT K FROM ESCAPE KEY.\n"
                "           DISPLAY (12, 1) \"NAME=\" NAM \" COD=\" COD \" AMT=\" AMT\n"
                "                   \" KEY=\" K.\n"
                "           ACCEPT COD AT POS.\n"
                "           ACCEPT K FROM ESCAPE KEY.\n"
                "           DISPLAY (15, 1) \"LAST KEY=\" K.\n"
                "           ACCEPT COD AT 1601 WITH SECURE AUTO-SKIP.\n"
                "           ACCEPT K FROM ESCAPE KEY.\n"
                "           DISPLAY (17, 1) \"SECRET=\" COD \" KEY=\" K.\n"
                "           ACCEPT COD AT 1801.\n"
                "           STOP RUN.\n"));
  ASSERT_EQ(sh(dir, tool("cobolc") + " FORM.cob").status, 0);
  ASSERT_EQ(sh(dir, tool("coblink") + " -o FORM.exe FORM.obj").status, 0);
  pc::tmux::Session tmux("kit-screen");
  pc::tmux::Session::Start how;
  how.folder = dir.string();
  how.keep_pane = true;
  ASSERT_TRUE(tmux.start("./FORM.exe", how));
  std::string screen;
  // The PROMPT field shows its dots where the field is.
  ASSERT_TRUE(tmux.wait_for_text("....", &screen)) << screen;
  EXPECT_EQ(screen.find("OLD TEXT"), std::string::npos) << screen;
  EXPECT_EQ(tmux.row(2), "         NAME:") << screen;
  EXPECT_EQ(tmux.row(3), "               ....") << screen;
  EXPECT_EQ(tmux.row(6), "    ROW7 AFTER") << screen;
  EXPECT_EQ(tmux.row(8), std::string(39, ' ') + "AT" + std::string(8, ' ') + "SAME ROW") << screen;
  EXPECT_EQ(tmux.format("#{cursor_x},#{cursor_y}"), "15,3");
  // Typed keys enter the field; Enter ends it.
  tmux.type("Q");
  EXPECT_TRUE(tmux.wait_for([](const std::string& s) { return s.find("Q...") != std::string::npos; }, &screen))
      << screen;
  tmux.send("Enter");
  // UPDATE starts from the value: typing replaces its first characters.
  EXPECT_TRUE(tmux.wait_for([&](const std::string&) { return tmux.format("#{cursor_x},#{cursor_y}") == "15,2"; }));
  tmux.type("XY");
  tmux.send("Enter");
  // The number is shown with its sign and decimal point, then entered
  // afresh from the right; F3 ends it.
  EXPECT_TRUE(tmux.wait_for_text("-012.50", &screen)) << screen;
  tmux.type("75.2");
  EXPECT_TRUE(tmux.wait_for_text("075.20", &screen)) << screen;
  tmux.send("F3");
  EXPECT_TRUE(tmux.wait_for_text("NAME=XYC    COD=Q    AMT=+075.20 KEY=04", &screen)) << screen;
  EXPECT_EQ(tmux.row(3), "               Q") << screen;
  // Esc ends a field with the code 01; AT POS put the field on row 14.
  EXPECT_TRUE(tmux.wait_for([&](const std::string&) { return tmux.format("#{cursor_x},#{cursor_y}") == "0,13"; }));
  tmux.send("Escape");
  EXPECT_TRUE(tmux.wait_for_text("LAST KEY=01", &screen)) << screen;
  // SECURE shows stars; AUTO-SKIP ends the field at its last character,
  // with the code 00.
  tmux.type("WXYZ");
  EXPECT_TRUE(tmux.wait_for_text("SECRET=WXYZ KEY=00", &screen)) << screen;
  EXPECT_EQ(tmux.row(15), "****") << screen;
  tmux.send("Enter");
  EXPECT_TRUE(tmux.wait_for_end());
}

}  // namespace
}  // namespace cobolc::testing
