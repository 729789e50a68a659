// quillet in a real terminal: pc/testing's tmux driver runs the program in a
// scratch folder of the build tree, the test types as a user would and reads
// the captured screen and the files left on disk. Each fixture has its own
// tmux server.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "tmux_session.h"

namespace quillet::testing {

namespace fs = std::filesystem;

class TmuxSession : public ::testing::Test {
protected:
  // prefix names the tmux server and the scratch folder (with the first
  // letters of the test's name: short, as the status bar shows the folder;
  // four hex digits of the whole name keep tests whose names begin alike,
  // which ctest runs at the same time, out of each other's folder).
  explicit TmuxSession(std::string prefix) : prefix_(std::move(prefix)), tmux_("quillet-" + prefix_) {}

  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = info->name();
    char tag[8];
    std::snprintf(tag, sizeof tag, "%04x", unsigned(std::hash<std::string>{}(name) & 0xFFFF));
    folder_ = fs::path(KIT_BINARY_DIR) / "dos_ide" / "tests" / "scratch" / (prefix_ + "." + name.substr(0, 8) + tag);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }

  // Starts quillet on an 80 x 25 terminal in the scratch folder.
  void Start(const std::string& argument = "") {
    std::string program = (fs::path(KIT_BINARY_DIR) / "dos_ide" / "quillet").string();
    pc::tmux::Session::Start how;
    how.folder = folder_.string();
    ASSERT_TRUE(tmux_.start(pc::tmux::shell_quoted(program) + (argument.empty() ? "" : " " + argument),
                            how));
  }
  // The screen's rows, each after a line feed (so "\nTEXT" finds TEXT at
  // the start of any row).
  std::string Screen() { return "\n" + tmux_.screen(); }
  // The captured row (1-based), as UTF-8.
  std::string Line(int row) { return tmux_.row(row - 1); }
  // Waits until the screen (as Screen() gives it) holds the text; false
  // after `seconds`.
  bool WaitFor(const std::string& text, int seconds = 10) {
    return tmux_.wait_for([&](const std::string& s) { return ("\n" + s).find(text) != std::string::npos; },
                          nullptr, seconds);
  }
  void Keys(const std::string& keys) { tmux_.send(keys); }
  void Text(const std::string& text) { tmux_.type(text); }
  bool Running() { return tmux_.running(); }
  bool WaitForEnd() { return tmux_.wait_for_end(); }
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
  pc::tmux::Session tmux_;
  fs::path folder_;
};

} // namespace quillet::testing
