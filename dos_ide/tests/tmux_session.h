// quillet in a real terminal: tmux runs the program in a scratch folder of
// the build tree, the test types as a user would and reads the captured
// screen and the files left on disk. Each fixture has its own tmux server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace quillet::testing {

namespace fs = std::filesystem;

// s in single quotes for the shell that tmux starts the program with.
inline std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

class TmuxSession : public ::testing::Test {
protected:
  // prefix names the tmux server and the scratch folder (with the first
  // letters of the test's name: short, as the status bar shows the folder).
  explicit TmuxSession(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    socket_ = "quillet-" + prefix_ + "-" + std::to_string(getpid());
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(KIT_BINARY_DIR) / "dos_ide" / "tests" / "scratch" /
              (prefix_ + "." + std::string(info->name()).substr(0, 8));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { std::system((Tmux() + " kill-server 2>/dev/null").c_str()); }

  std::string Tmux() { return "tmux -L " + socket_ + " -f /dev/null"; }
  // Starts quillet on an 80 x 25 terminal in the scratch folder.
  void Start(const std::string& argument = "") {
    std::string program = (fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
    std::string line = Quoted(program) + (argument.empty() ? "" : " " + argument);
    std::string command =
        Tmux() + " new-session -d -x 80 -y 25 -c " + Quoted(folder_.string()) + " " + Quoted(line);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  // The screen's rows, each after a line feed (so "\nTEXT" finds TEXT at
  // the start of any row).
  std::string Screen() { return "\n" + Output(Tmux() + " capture-pane -p 2>/dev/null"); }
  // The captured row (1-based), as UTF-8.
  std::string Line(int row) {
    std::istringstream rows(Output(Tmux() + " capture-pane -p 2>/dev/null"));
    std::string line;
    for (int r = 1; r <= row; ++r)
      if (!std::getline(rows, line)) return "";
    return line;
  }
  // Waits until the screen holds the text; false after `seconds`.
  bool WaitFor(const std::string& text, int seconds = 10) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Keys(const std::string& keys) { std::system((Tmux() + " send-keys " + keys).c_str()); }
  void Text(const std::string& text) {
    std::system((Tmux() + " send-keys -l " + Quoted(text)).c_str());
  }
  bool Running() { return std::system((Tmux() + " has-session 2>/dev/null").c_str()) == 0; }
  bool WaitForEnd() {
    for (int i = 0; i < 200 && Running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return !Running();
  }
  // Esc, "Exit to DOS?" answered with Enter, and the program ends.
  void LeaveThroughExitToDos() {
    Keys("Escape");
    ASSERT_TRUE(WaitFor("Exit to DOS?")) << Screen();
    Keys("Enter");
    EXPECT_TRUE(WaitForEnd()) << Screen();
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string prefix_;
  std::string socket_;
  fs::path folder_;
};

} // namespace quillet::testing
