// quillet.exe of the Windows build in Wine's console, in a real terminal
// (tmux), with the Windows toolchain of the build's work folder copied in
// as a user would: a program with an error, F7 shows it and moves to its
// line, the fix is typed, F4 saves, F7 links, F9 runs it.
#include "quillet_tmux.h"

#include <chrono>
#include <thread>

#include "windows_build.h"

namespace {

namespace fs = std::filesystem;

class WineConsole : public quillet::testing::TmuxSession {
protected:
  WineConsole() : TmuxSession("wine") {}
  void SetUp() override {
    TmuxSession::SetUp();
    std::string why;
    auto b = pc::testing::find_windows_build(&why);
    if (!b) GTEST_SKIP() << why;
    build_ = *b;
    fs::path work = fs::path(build_.folder) / "work";
    for (const char* tool : {"cobol.com", "dolink.bat", "dolinka.bat", "wlink.bat", "coblink.exe", "corun.exe"})
      fs::copy_file(work / tool, folder_ / tool, fs::copy_options::overwrite_existing);
  }
  void StartUnderWine(const std::string& argument) {
    pc::tmux::Session::Start how;
    how.folder = folder_.string();
    const std::string program = build_.folder + "/dos_ide/quillet.exe";
    ASSERT_TRUE(tmux_.start(build_.wine() + pc::tmux::shell_quoted(program) + " " + argument, how));
  }
  pc::testing::WindowsBuild build_;
};

// A COBOL program whose line 6 is `statement`.
std::string Program(const std::string& statement) {
  return "       IDENTIFICATION DIVISION.\r\n"
         "       PROGRAM-ID. PROG.\r\n"
         "       PROCEDURE DIVISION.\r\n"
         "       MAIN-PARA.\r\n"
         "           DISPLAY \"QUILLET-RAN\".\r\n"
         "           " + statement + "\r\n\x1A";
}

TEST_F(WineConsole, TypesSavesCompilesLinksAndRunsWithTheWindowsToolchain) {
  Write("PROG.COB", Program("STOP RU."));
  StartUnderWine("PROG.COB");
  ASSERT_TRUE(WaitFor("PROG.COB", 60)) << Screen();
  ASSERT_TRUE(WaitFor("\n           STOP RU.")) << Screen();

  // F7: the error line from the listing, then the text window at line 6.
  Keys("F7");
  ASSERT_TRUE(WaitFor("The compiler has detected the following errors:", 60)) << Screen();
  EXPECT_TRUE(WaitFor("0006: STOP needs RUN or a literal")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 6 ")) << Screen();
  EXPECT_NE(Screen().find("F10 ERR\n           STOP RU.\n"), std::string::npos) << "line 6 at the top\n" << Screen();

  // The fix typed before the period (Wine's console reads no End from
  // tmux, so the cursor keys walk there).
  std::string right;
  for (int i = 0; i < 18; ++i) right += "Right ";
  Keys(right);
  ASSERT_TRUE(WaitFor("Status: Line 6   Column 19 ")) << Screen();
  Text("N");
  ASSERT_TRUE(WaitFor("F10 ERR\n           STOP RUN.\n")) << Screen();
  // F4 saves under the name proposed.
  Keys("F4");
  ASSERT_TRUE(WaitFor("Save file as...")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NE(Read("PROG.COB").find("\r\n           STOP RUN.\r\n"), std::string::npos) << Read("PROG.COB");

  // F7 again: no errors; the link writes the program and its map.
  Keys("F7");
  ASSERT_TRUE(WaitFor("No Errors - link now?", 60)) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Linked \"PROG.exe\", map in \"PROG.map\"", 60)) << Screen();
  EXPECT_GE(fs::file_size(folder_ / "PROG.map"), 10u);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();

  // F9: the program's output on the page until Enter.
  Keys("F9");
  ASSERT_TRUE(WaitFor("\nQUILLET-RAN", 60)) << Screen();
  EXPECT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  LeaveThroughExitToDos();
}

} // namespace
