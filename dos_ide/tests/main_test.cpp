// The quillet program in a real terminal: tmux runs it, the test types and
// reads the captured screen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

class Terminal : public ::testing::Test {
protected:
  void SetUp() override {
    socket_ = "quillet-test-" + std::to_string(getpid());
    folder_ = fs::path(KIT_BINARY_DIR) / "dos_ide" / "tests" / "scratch" / "terminal";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { std::system((Tmux() + " kill-server 2>/dev/null").c_str()); }

  std::string Tmux() { return "tmux -L " + socket_ + " -f /dev/null"; }
  void Start() {
    std::string program = (fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
    std::string command = Tmux() + " new-session -d -x 80 -y 25 -c " + Quoted(folder_.string()) +
                          " " + Quoted(program);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  std::string Screen() { return Output(Tmux() + " capture-pane -p 2>/dev/null"); }
  // Waits until the screen holds the text; false after 10 seconds.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Send(const std::string& keys) {
    std::system((Tmux() + " send-keys " + keys).c_str());
  }
  bool Running() { return std::system((Tmux() + " has-session 2>/dev/null").c_str()) == 0; }

  std::string socket_;
  fs::path folder_;
};

TEST_F(Terminal, StartsShowsHelpAndLeavesThroughExitToDos) {
  Start();
  ASSERT_TRUE(WaitFor("F1 Help")) << Screen();
  EXPECT_TRUE(WaitFor("NONAME.")) << Screen();
  EXPECT_TRUE(WaitFor("INS")) << Screen();
  Send("F1");
  ASSERT_TRUE(WaitFor("Exit Quillet      ESC")) << Screen();
  EXPECT_TRUE(WaitFor("Press Enter to continue")) << Screen();
  Send("Enter");
  ASSERT_TRUE(WaitFor("1\u2550\u2550\u2550\u2550\u255078")) << Screen();  // the ruler is back
  Send("Escape");
  ASSERT_TRUE(WaitFor("Exit to DOS?")) << Screen();
  Send("Enter");
  for (int i = 0; i < 200 && Running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(Running()) << Screen();
}

} // namespace
