// The edit screen of the real quillet binary in a real terminal: tmux runs
// it on a file, the test types (text, Tab, Enter, Del, cursor keys past
// column 76, a macro key from macro.key) and reads the captured screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

class EditTerminal : public ::testing::Test {
protected:
  void SetUp() override {
    socket_ = "quillet-edit-test-" + std::to_string(getpid());
    folder_ = fs::path(KIT_BINARY_DIR) / "dos_ide" / "tests" / "scratch" / "edit_terminal";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { std::system((Tmux() + " kill-server 2>/dev/null").c_str()); }

  std::string Tmux() { return "tmux -L " + socket_ + " -f /dev/null"; }
  void Start(const std::string& argument) {
    std::string program = (fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
    std::string command = Tmux() + " new-session -d -x 80 -y 25 -c " + Quoted(folder_.string()) +
                          " " + Quoted(program + " " + argument);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  std::string Screen() { return Output(Tmux() + " capture-pane -p 2>/dev/null"); }
  // The captured row (1-based), as UTF-8.
  std::string Line(int row) {
    std::string screen = Screen();
    size_t start = 0;
    for (int r = 1; r < row && start != std::string::npos; ++r) {
      start = screen.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return "";
    return screen.substr(start, screen.find('\n', start) - start);
  }
  // Waits until the screen holds the text; false after 10 seconds.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Send(const std::string& keys) { std::system((Tmux() + " send-keys " + keys).c_str()); }

  std::string socket_;
  fs::path folder_;
};

TEST_F(EditTerminal, TypingTabEnterDelCursorKeysAndAMacro) {
  std::ofstream(folder_ / "PROG.COB", std::ios::binary)
      << "000100 IDENTIFICATION DIVISION.\r\n000200 PROGRAM-ID. PROG.\r\n"
         "000300 PROCEDURE DIVISION.\r\n000400     STOP RUN.\r\n\x1A\x1A";
  std::ofstream(folder_ / "macro.key", std::ios::binary)
      << "' the first macro key\r\n[1]\r\n    DISPLAY \"HELLO\"./n\r\n";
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
  Send("Down Down End");
  Send("-l " + Quoted(" X"));
  ASSERT_TRUE(WaitFor("000300 PROCEDURE DIVISION. X")) << Screen();
  Send("DC");
  ASSERT_TRUE(WaitFor("000300 PROCEDURE DIVISION. XSTOP RUN.")) << Screen();
  // Enter splits it again where it joined, and Tab inserts 7 blanks.
  Send("Enter");
  ASSERT_TRUE(WaitFor("Status: Line 4   Column 1   Max= 5")) << Screen();
  Send("Tab");
  ASSERT_TRUE(WaitFor("Status: Line 4   Column 8 ")) << Screen();
  EXPECT_EQ(Line(5), "       STOP RUN.");

  // The Right arrow past column 76 of line 1 goes to column 1 of line 2.
  Send("C-Home");
  for (int i = 0; i < 76; ++i) Send("Right");
  ASSERT_TRUE(WaitFor("Status: Line 2   Column 1 ")) << Screen();

  // Shift-F1 plays its macro text: the statement, then Enter splits line 2.
  Send("S-F1");
  ASSERT_TRUE(WaitFor("Status: Line 3   Column 1   Max= 6")) << Screen();
  EXPECT_EQ(Line(3), "    DISPLAY \"HELLO\".");
  EXPECT_EQ(Line(4), "000200 PROGRAM-ID. PROG.");
}

} // namespace
