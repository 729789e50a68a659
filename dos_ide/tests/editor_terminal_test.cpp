// The edit screen of the real quillet binary in a real terminal: tmux runs
// it on a file, the test types (text, Tab, Enter, Del, cursor keys past
// column 76, a macro key from macro.key) and reads the captured screen.
#include "quillet_tmux.h"

namespace {

class EditTerminal : public quillet::testing::TmuxSession {
protected:
  EditTerminal() : TmuxSession("edit") {}
};

TEST_F(EditTerminal, TypingTabEnterDelCursorKeysAndAMacro) {
  Write("PROG.COB",
        "000100 IDENTIFICATION DIVISION.\r\n000200 PROGRAM-ID. PROG.\r\n"
        "000300 PROCEDURE DIVISION.\r\n000400     STOP RUN.\r\n\x1A\x1A");
  Write("macro.key", "' the first macro key\r\n[1]\r\n    DISPLAY \"HELLO\"./n\r\n");
  Start("PROG.COB");
  // The file's lines in the text window, the bars and the status line.
  ASSERT_TRUE(WaitFor("000400     STOP RUN.")) << Screen();
  EXPECT_EQ(Line(1).substr(0, 7), "F1 Help");
  EXPECT_EQ(Line(2), "000100 IDENTIFICATION DIVISION.");
  EXPECT_EQ(Line(21).substr(0, 18), "1\u2550\u2550\u2550\u2550\u255078");  // the ruler
  EXPECT_NE(Line(22).find("Status: Line 1   Column 1   Max= 5"), std::string::npos) << Screen();
  EXPECT_NE(Line(24).find("PROG.COB"), std::string::npos);
  EXPECT_NE(Line(24).find("INS"), std::string::npos);

  // Typing at the end of line 3, then Del joins line 4 from its column 8.
  Keys("Down Down End");
  Text(" X");
  ASSERT_TRUE(WaitFor("000300 PROCEDURE DIVISION. X")) << Screen();
  Keys("DC");
  ASSERT_TRUE(WaitFor("000300 PROCEDURE DIVISION. XSTOP RUN.")) << Screen();
  // Enter splits it again where it joined, and Tab inserts 7 blanks.
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 4   Column 1   Max= 5")) << Screen();
  Keys("Tab");
  ASSERT_TRUE(WaitFor("Status: Line 4   Column 8 ")) << Screen();
  EXPECT_EQ(Line(5), "       STOP RUN.");

  // The Right arrow past column 76 of line 1 goes to column 1 of line 2.
  Keys("C-Home");
  for (int i = 0; i < 76; ++i) Keys("Right");
  ASSERT_TRUE(WaitFor("Status: Line 2   Column 1 ")) << Screen();

  // Shift-F1 plays its macro text: the statement, then Enter splits line 2.
  Keys("S-F1");
  ASSERT_TRUE(WaitFor("Status: Line 3   Column 1   Max= 6")) << Screen();
  EXPECT_EQ(Line(3), "    DISPLAY \"HELLO\".");
  EXPECT_EQ(Line(4), "000200 PROGRAM-ID. PROG.");
}

} // namespace
