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

// A program in the assembler's language (the Windows cobol.com compiles
// it); line 13 holds `statement`.
std::string Program(const std::string& statement) {
  return ".data\r\n"
         "pcb: .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\r\n"
         " .addr 0, ints, labels, 0\r\n"
         "area: .space 16\r\nitems: .space 16\r\nscratch: .space 32\r\n"
         "ints: .word 0, 0\r\nlabels: .word 0\r\n"
         ".code\r\n .program pcb, params\r\n"
         " trace on\r\n perform p, pe\r\n" + statement + "\r\n"
         "p: paragraph pe, \"QUILLET-RAN\"\r\npe: end_range\r\n"
         "params: .byte 0, 0\r\nid: .byte \"PROG  \", 0, 0\r\n .addr 0\r\n\x1A";
}

TEST_F(WineConsole, TypesSavesCompilesLinksAndRunsWithTheWindowsToolchain) {
  Write("PROG.COB", Program(" sto"));
  StartUnderWine("PROG.COB");
  ASSERT_TRUE(WaitFor("PROG.COB", 60)) << Screen();
  ASSERT_TRUE(WaitFor("\np: paragraph pe, \"QUILLET-RAN\"")) << Screen();

  // F7: the error line from the listing, then the text window at line 13.
  Keys("F7");
  ASSERT_TRUE(WaitFor("The compiler has detected the following errors:", 60)) << Screen();
  EXPECT_TRUE(WaitFor("0013: unknown instruction sto\n")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 13 ")) << Screen();
  EXPECT_NE(Screen().find("F10 ERR\n sto\n"), std::string::npos) << "line 13 at the top\n" << Screen();

  // The fix typed at the end of the line (Wine's console reads no End from
  // tmux, so the cursor keys walk there).
  Keys("Right Right Right Right");
  ASSERT_TRUE(WaitFor("Status: Line 13   Column 5 ")) << Screen();
  Text("p");
  ASSERT_TRUE(WaitFor("F10 ERR\n stop\n")) << Screen();
  // F4 saves under the name proposed.
  Keys("F4");
  ASSERT_TRUE(WaitFor("Save file as...")) << Screen();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NE(Read("PROG.COB").find("\r\n stop\r\np: paragraph"), std::string::npos) << Read("PROG.COB");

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
