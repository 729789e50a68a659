// The quillet program in a real terminal: tmux runs it, the test types and
// reads the captured screen.
#include "quillet_tmux.h"

namespace fs = std::filesystem;

namespace {

class Terminal : public quillet::testing::TmuxSession {
protected:
  Terminal() : TmuxSession("term") {}
};

TEST_F(Terminal, StartsShowsHelpAndLeavesThroughExitToDos) {
  Start();
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  EXPECT_TRUE(WaitFor("NONAME.")) << Screen();
  EXPECT_TRUE(WaitFor("INS")) << Screen();
  Keys("F1");
  ASSERT_TRUE(WaitFor("Exit Quillet      ESC")) << Screen();
  EXPECT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("1\u2550\u2550\u2550\u2550\u255078")) << Screen();  // the ruler is back
  LeaveThroughExitToDos();
}

} // namespace

namespace {

// A full-screen child (one that switches to the terminal's alternate
// screen and back, as curses programs do) started with F9: quillet comes
// back on its own screen with the page drawn in full, and on leaving the
// shell's screen is as it was before quillet started.
TEST_F(Terminal, AFullScreenChildLeavesTheEditorOnItsOwnScreen) {
  Write("PROG.COB", "       PROCEDURE DIVISION.\r\n\x1A\x1A");
  Write("PROG.EXE",
        "#!/bin/sh\nprintf '\\033[?1049h\\033[?1h\\033=\\033[?25l\\033[2J\\033[HFULL SCREEN CHILD'\n"
        "sleep 0.3\nprintf '\\033[?1049l'\n");
  fs::permissions(folder_ / "PROG.EXE", fs::perms::owner_all);
  std::string program = (fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
  std::string line = "printf 'THE SHELL SCREEN\\n'; " + pc::tmux::shell_quoted(program) +
                     " PROG.COB; sleep 60";
  pc::tmux::Session::Start how;
  how.folder = folder_.string();
  ASSERT_TRUE(tmux_.start(line, how));
  auto alternate = [&] { return tmux_.format("#{alternate_on}"); };
  ASSERT_TRUE(WaitFor("PROCEDURE DIVISION.")) << Screen();
  Keys("F9");
  ASSERT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  EXPECT_EQ(alternate(), "1");
  EXPECT_EQ(Screen().find("THE SHELL SCREEN"), std::string::npos) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  EXPECT_TRUE(WaitFor("       PROCEDURE DIVISION.")) << Screen();
  // The keypad modes the child set are undone; the cursor keys move.
  EXPECT_EQ(tmux_.format("#{keypad_cursor_flag}#{keypad_flag}"), "00");
  EXPECT_EQ(tmux_.format("#{cursor_flag}"), "1") << "the cursor the child hid shows again";
  Keys("Down");
  EXPECT_TRUE(WaitFor("Status: Line 2 ")) << Screen();
  EXPECT_EQ(alternate(), "1");
  Keys("Escape");
  ASSERT_TRUE(WaitFor("Exit to DOS?")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("THE SHELL SCREEN")) << Screen();
  EXPECT_EQ(alternate(), "0");
  EXPECT_EQ(tmux_.format("#{keypad_cursor_flag}#{keypad_flag}#{cursor_flag}#{wrap_flag}"), "0011");
  std::string shell = Screen();
  EXPECT_EQ(shell.find("F1 Help"), std::string::npos) << shell;
  EXPECT_EQ(shell.find("Press Enter"), std::string::npos) << shell;
  EXPECT_EQ(shell.find("FULL SCREEN"), std::string::npos) << shell;
}

} // namespace
