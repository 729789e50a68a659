// quillet end to end in a real terminal: tmux runs the program in a scratch
// folder, the test types as a user would and reads the captured screen and
// the files left on disk. The compile-link-run cases use the GnuCOBOL
// toolchain of toolchain/gnucobol and the kit's own of compiler/tools
// (cobolc, programs run on cobolrt), copied into the folder as a user would.
#include "quillet_tmux.h"

namespace {

namespace fs = std::filesystem;

class Session : public quillet::testing::TmuxSession {
protected:
  Session() : TmuxSession("e2e") {}
  // The four tools from `folder` of the build tree (and the program host
  // that the kit's own link tools make a program of).
  void CopyToolchain(const std::string& folder = "toolchain/gnucobol") {
    fs::path tools = fs::path(KIT_BINARY_DIR) / folder;
    for (const char* tool : {"cobol.com", "dolink.bat", "dolinka.bat", "wlink.bat", "corun"})
      if (fs::exists(tools / tool)) fs::copy_file(tools / tool, folder_ / tool, fs::copy_options::overwrite_existing);
  }
  void CompilesWithErrorsThenFixedLinksAndRuns();
};

// The status line after a key shows where the cursor went; waiting for it
// keeps the keys in step with the program.
TEST_F(Session, EditsAFileSavesItWithF4AndLeavesWithEsc) {
  Write("EDIT.COB", "000100 IDENTIFICATION DIVISION.\r\n000200 PROGRAM-ID. EDIT.\r\n\x1A");
  Write("macro.key", "' Shift-F1 writes a DISPLAY statement and ends the line\r\n[1]\r\n"
                     "       DISPLAY \"M\"./n\r\n\x1A");
  Start("EDIT.COB");
  ASSERT_TRUE(WaitFor("EDIT.COB")) << Screen();
  ASSERT_TRUE(WaitFor("000200 PROGRAM-ID. EDIT.")) << Screen();
  // Alt-F5: the search puts the line found at the top, the cursor on it.
  Keys("M-F5");
  ASSERT_TRUE(WaitFor("Please enter string to search for")) << Screen();
  Text("EDIT.");
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 2   Column 20 ")) << Screen();
  Text("MY");
  ASSERT_TRUE(WaitFor("000200 PROGRAM-ID. MYEDIT.")) << Screen();
  // Down to the empty line after the text; Tab to column 8; typing.
  Keys("Down Home");
  ASSERT_TRUE(WaitFor("Status: Line 3   Column 1 ")) << Screen();
  Keys("Tab");
  ASSERT_TRUE(WaitFor("Status: Line 3   Column 8 ")) << Screen();
  Text("PROCEDURE DIVISION.");
  ASSERT_TRUE(WaitFor("Column 27 ")) << Screen();
  // Enter splits the line; the macro key types a statement and its Enter.
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 4   Column 1 ")) << Screen();
  Keys("S-F1");
  ASSERT_TRUE(WaitFor("Status: Line 5   Column 1 ")) << Screen();
  ASSERT_TRUE(WaitFor("       DISPLAY \"M\".")) << Screen();
  Text("       STOP RUN");
  ASSERT_TRUE(WaitFor("Status: Line 5   Column 16 ")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 6   Column 1 ")) << Screen();
  // Del at the end of a line joins the next one from its column 8 on.
  Text("000600 .");
  ASSERT_TRUE(WaitFor("Status: Line 6   Column 9 ")) << Screen();
  Keys("Up End");
  ASSERT_TRUE(WaitFor("Status: Line 5   Column 16 ")) << Screen();
  Keys("DC");
  ASSERT_TRUE(WaitFor("       STOP RUN.")) << Screen();
  EXPECT_EQ(Screen().find("000600"), std::string::npos) << Screen();
  // F4 saves under the name proposed; then only "Exit to DOS?" is asked.
  Keys("F4");
  ASSERT_TRUE(WaitFor("Save file as...")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  Keys("Escape");
  ASSERT_TRUE(WaitFor("Exit to DOS?")) << Screen();
  EXPECT_EQ(Screen().find("Save "), std::string::npos) << Screen();
  Keys("Enter");
  EXPECT_TRUE(WaitForEnd()) << Screen();
  EXPECT_EQ(Read("EDIT.COB"),
            "000100 IDENTIFICATION DIVISION.\r\n"
            "000200 PROGRAM-ID. MYEDIT.\r\n"
            "       PROCEDURE DIVISION.\r\n"
            "       DISPLAY \"M\".\r\n"
            "       STOP RUN.\r\n"
            "\x1A\x1A");
}

void Session::CompilesWithErrorsThenFixedLinksAndRuns() {
  Write("HELLO.COB",
        "000100 IDENTIFICATION DIVISION.\r\n"
        "000200 PROGRAM-ID. HELLO.\r\n"
        "000300 PROCEDURE DIVISION.\r\n"
        "000400     DISPLAY \"HELLO FROM QUILLET\".\r\n"
        "000500     DISPLAX \"BROKEN\".\r\n"
        "000600     STOP RUN.\r\n\x1A");
  Start("HELLO.COB");
  ASSERT_TRUE(WaitFor("HELLO.COB")) << Screen();
  // F7 with the error: the list of error lines, then the window at the first.
  Keys("F7");
  ASSERT_TRUE(WaitFor("The compiler has detected the following errors:", 60)) << Screen();
  ASSERT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  EXPECT_NE(Screen().find("0005:"), std::string::npos) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 5 ")) << Screen();
  // Row 2, the first row of the text window, holds line 5.
  EXPECT_NE(Screen().find("F10 ERR\n000500     DISPLAX"), std::string::npos) << Screen();
  // The fix: Ctrl-Y deletes the line. F7 again: no errors, link now.
  Keys("C-y");
  ASSERT_TRUE(WaitFor("000600     STOP RUN.")) << Screen();
  Keys("F7");
  ASSERT_TRUE(WaitFor("No Errors - link now?", 60)) << Screen();
  // While a child runs it has the terminal, and the screen keeps what was
  // there before; so the test waits for what the linker itself writes.
  Keys("Enter");
  ASSERT_TRUE(WaitFor("HELLO.exe linked, map in HELLO.map", 60)) << Screen();
  EXPECT_TRUE(fs::exists(folder_ / "HELLO.exe")) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  // F9: the program's output stays until Enter.
  // (The text window shows the DISPLAY line too, but not at column 1.)
  Keys("F9");
  ASSERT_TRUE(WaitFor("\nHELLO FROM QUILLET", 20)) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(WaitFor("\nHELLO FROM QUILLET")) << Screen();
  EXPECT_NE(Screen().find("Press Enter to continue"), std::string::npos) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  LeaveThroughExitToDos();
  EXPECT_EQ(Read("HELLO.COB").find("DISPLAX"), std::string::npos);
}

TEST_F(Session, CompilesWithErrorsThenFixedLinksAndRunsWithTheGnuCobolToolchain) {
  CopyToolchain();
  CompilesWithErrorsThenFixedLinksAndRuns();
}

TEST_F(Session, CompilesWithErrorsThenFixedLinksAndRunsWithTheKitsOwnCompiler) {
  CopyToolchain("compiler/tools");
  ASSERT_TRUE(fs::exists(folder_ / "corun"));
  CompilesWithErrorsThenFixedLinksAndRuns();
}

TEST_F(Session, WithoutCobolComF7SaysSo) {
  Write("HELLO.COB", "000100 IDENTIFICATION DIVISION.\r\n\x1A");
  Start("HELLO.COB");
  ASSERT_TRUE(WaitFor("HELLO.COB")) << Screen();
  Keys("F7");
  ASSERT_TRUE(WaitFor("Cobol.com not found in directory")) << Screen();
  EXPECT_NE(Screen().find("    Press Enter to continue"), std::string::npos) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  LeaveThroughExitToDos();
  EXPECT_FALSE(fs::exists(folder_ / "HELLO.lst"));
}

} // namespace
