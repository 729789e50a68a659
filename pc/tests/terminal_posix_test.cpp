// The terminal backend in a real terminal: pcdemo runs in a tmux pane of a
// private tmux server (pc/testing's driver); keys go in through tmux and the
// screen comes back through capture-pane.
#include "terminal.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace {

using pc::tmux::line_of;

// pcdemo's pane stays once it ends, so that its end can be seen.
pc::tmux::Session::Start demo_terminal(int columns, int rows) {
  // The session takes these settings at start; a test that needs more, such as a folder, changes
  // the returned copy first.
  pc::tmux::Session::Start how;
  how.columns = columns;
  how.rows = rows;
  how.keep_pane = true;
  return how;
}

const std::string kDemo = std::string(KIT_BINARY_DIR) + "/pc/pcdemo";
const char* kTitle = "pcdemo: code page 437, colours and keys";

// The session is built with the fixture and started in a test's body, at the size that test needs.
// A skip or a failed ASSERT in SetUp keeps the body from running.
class TerminalInTmux : public testing::Test {
protected:
  void SetUp() override {
    if (!pc::tmux::available()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_EQ(access(kDemo.c_str(), X_OK), 0) << kDemo << " is not built";
  }
  pc::tmux::Session tmux{"kit-pc"};
};

TEST_F(TerminalInTmux, KeysBecomeTheirDosKeys) {
  ASSERT_TRUE(tmux.start(kDemo, demo_terminal(100, 30)));
  std::string screen;
  ASSERT_TRUE(tmux.wait_for_text(kTitle, &screen)) << screen;
  // tmux_key goes to tmux, name is what pcdemo prints for it, and dos_key is the DOS code in hex:
  // 00 and a second byte for an extended key, one byte for a plain one.
  struct Case { const char* tmux_key; const char* name; const char* dos_key; };
  const Case cases[] = {
      {"F1", "F1", "00 3B"},           {"S-F3", "Shift-F3", "00 56"},
      {"C-F10", "Ctrl-F10", "00 67"},  {"M-F8", "Alt-F8", "00 6F"},
      {"Up", "Up", "00 48"},           {"Down", "Down", "00 50"},
      {"Left", "Left", "00 4B"},       {"Right", "Right", "00 4D"},
      {"C-PPage", "Ctrl-PgUp", "00 84"}, {"C-NPage", "Ctrl-PgDn", "00 76"},
      {"DC", "Del", "00 53"},          {"IC", "Ins", "00 52"},
      {"Home", "Home", "00 47"},       {"End", "End", "00 4F"},
      {"PPage", "PgUp", "00 49"},      {"a", "'a'", "61"},
      {"M-y", "Alt-Y", "00 15"},       {"C-n", "Ctrl-N", "0E"},
      {"Tab", "Tab", "09"},            {"Enter", "Enter", "0D"},
  };
  for (const Case& c : cases) {
    tmux.send(c.tmux_key);
    std::string name = c.name;
    // The name fills a field of 16 characters, so "F1" has 14 blanks after it before "DOS key 00
    // 3B".
    name.resize(16, ' ');
    std::string expected = "Key: " + name + "DOS key " + c.dos_key;
    // Waiting after each key keeps the next one from replacing the line before it was seen. EXPECT
    // rather than ASSERT lets the rest of the table run after a miss.
    EXPECT_TRUE(tmux.wait_for_text(expected, &screen))
        << c.tmux_key << ": expected \"" << expected << "\", row 22 is \"" << line_of(screen, 22)
        << "\"";
  }
  // The Insert key flipped the Insert toggle of the shift byte.
  EXPECT_NE(line_of(screen, 22).find("Ins"), std::string::npos) << line_of(screen, 22);
  // Esc leaves (its exit status is checked where the pane's shell reports it).
  tmux.send("Escape");
  EXPECT_TRUE(tmux.wait_for_end());
}

TEST_F(TerminalInTmux, BoxCharactersAndColoursComeOutRight) {
  ASSERT_TRUE(tmux.start(kDemo, demo_terminal(100, 30)));
  std::string screen;
  ASSERT_TRUE(tmux.wait_for_text(kTitle, &screen)) << screen;
  // rfind with position 0 can match at the start of the line alone, so this tests what the line
  // begins with, the blank before the frame included.
  EXPECT_EQ(line_of(screen, 2).rfind(" ╔═ Code page 437 ═══", 0), 0u) << line_of(screen, 2);
  EXPECT_EQ(line_of(screen, 3).rfind(" ║   0 1 2 3 4 5 6 7 8 9 A B C D E F  ║", 0), 0u)
      << line_of(screen, 3);
  EXPECT_EQ(line_of(screen, 20).rfind(" ╚════════════════════════════════════╝", 0), 0u)
      << line_of(screen, 20);
  EXPECT_NE(line_of(screen, 15).find("B ░ ▒ ▓ │ ┤ ╡ ╢ ╖ ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐"), std::string::npos);
  EXPECT_NE(line_of(screen, 4).find("0   ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼"), std::string::npos);
  EXPECT_NE(line_of(screen, 11).find("7 p q r s t u v w x y z { | } ~ ⌂"), std::string::npos);

  std::string colours = tmux.screen_with_colours();
  struct Case { int row; const char* sgr; const char* what; };
  // Colour n's sample is in row 3 + n. DOS and SGR numbers swap red and blue: DOS 1 is SGR 34 and
  // DOS 4 is SGR 31. Colours 8 to 15 use 90 to 97, so 14 is 93.
  const Case cases[] = {
      {0, "\x1b[44m", "title on blue"},
      {2, "\x1b[96m╔", "box in light cyan"},
      {3, "\x1b[30m████", "colour 0 black"},
      {4, "\x1b[34m████", "colour 1 blue"},
      {7, "\x1b[31m████", "colour 4 red"},
      {9, "\x1b[33m████", "colour 6 brown"},
      {11, "\x1b[90m████", "colour 8 dark grey"},
      {17, "\x1b[93m████", "colour 14 yellow"},
      {18, "\x1b[97m████", "colour 15 white"},
      {4, "\x1b[44m  back", "background 1 blue"},
      {7, "\x1b[41m  back", "background 4 red"},
      {11, "\x1b[5m", "blink"},
  };
  for (const Case& c : cases)
    EXPECT_NE(line_of(colours, c.row).find(c.sgr), std::string::npos)
        << c.what << " in row " << c.row << ": " << testing::PrintToString(line_of(colours, c.row));
}

TEST_F(TerminalInTmux, SmallTerminalGetsAMessageUntilItGrows) {
  ASSERT_TRUE(tmux.start(kDemo, demo_terminal(60, 20)));
  std::string screen;
  EXPECT_TRUE(tmux.wait_for_text("Terminal too small: 80 x 25 needed, 60 x 20 here", &screen))
      << screen;
  // screen is still the capture that held the message, so this shows that the title is not drawn
  // along with it.
  EXPECT_EQ(screen.find(kTitle), std::string::npos);
  // The window grows while pcdemo runs and no key is sent, so the page has to appear through the
  // resize alone.
  tmux.tmux({"resize-window", "-t", "t", "-x", "100", "-y", "30"});
  EXPECT_TRUE(tmux.wait_for_text(kTitle, &screen)) << screen;
  EXPECT_EQ(screen.find("Terminal too small"), std::string::npos);
  EXPECT_NE(line_of(screen, 2).find("╔═ Code page 437"), std::string::npos);
}

// The pane's shell reports on the terminal once pcdemo has ended: stty
// prints the modes that differ from sane ones (raw mode would show
// -icanon -echo), and the status tells a re-raised signal.
TEST_F(TerminalInTmux, TerminalIsRestoredOnExitAndOnSigterm) {
  for (bool by_signal : {false, true}) {
    const char* how = by_signal ? "SIGTERM" : "Esc";
    pc::tmux::Session t{"kit-pc"};
    // The sleep keeps the pane's shell running after stty, while the test reads the screen and
    // asks for the formats below.
    ASSERT_TRUE(t.start("'" + kDemo + "'; echo \"pcdemo ended $?\"; stty; sleep 60",
                        demo_terminal(100, 30)));
    std::string screen;
    ASSERT_TRUE(t.wait_for_text(kTitle, &screen)) << screen;
    EXPECT_EQ(t.format("#{alternate_on}"), "1");
    if (by_signal) {
      // pane_pid is the shell, not pcdemo. Linux lists a process's children under /proc, and with
      // the title on screen pcdemo is the child the shell waits for, so the first number is its
      // pid.
      std::string shell = t.format("#{pane_pid}");
      std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
      long demo = 0;
      ASSERT_TRUE(children >> demo) << "no child of the pane's shell";
      kill(pid_t(demo), SIGTERM);
    } else {
      t.send("Escape");
    }
    ASSERT_TRUE(t.wait_for_text("pcdemo ended", &screen)) << how << "\n" << screen;
    // 143 is 128 + 15, the shell's status for a child ended by SIGTERM.
    EXPECT_NE(screen.find(by_signal ? "pcdemo ended 143" : "pcdemo ended 0"), std::string::npos)
        << how << "\n" << screen;
    EXPECT_TRUE(t.wait_for_text("speed", &screen)) << screen;
    // The blank after -echo keeps stty's longer flags that begin the same way, such as -echoprt,
    // from matching.
    for (const char* raw_flag : {"-icanon", "-echo ", "-isig", "-opost"})
      EXPECT_EQ(screen.find(raw_flag), std::string::npos) << how << ": " << raw_flag << "\n" << screen;
    EXPECT_EQ(t.format("#{alternate_on}"), "0") << how;
    EXPECT_EQ(t.format("#{cursor_flag}"), "1") << how;
  }
}

// A child started on the terminal writes over the page the program left,
// at its cursor, and what it wrote stays until the program writes there.
TEST_F(TerminalInTmux, AChildWritesOverThePageAndItsOutputStays) {
  // The process id in the name keeps test processes that run at once out of each other's folder.
  const std::filesystem::path folder = std::filesystem::path(KIT_BINARY_DIR) / "pc" / "tests" /
                                       ("lend-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The lend mode runs "CHILD hello" by name in the current folder, so the copy needs this name
  // and the session has to start in this folder.
  std::filesystem::copy_file(PC_TEST_CHILD, folder / "CHILD.EXE");
  pc::tmux::Session t{"kit-pc"};
  pc::tmux::Session::Start how = demo_terminal(100, 30);
  how.folder = folder.string();
  ASSERT_TRUE(t.start("./CHILD.EXE lend", how));
  std::string screen;
  ASSERT_TRUE(t.wait_for_text("BACK", &screen)) << screen;
  std::istringstream rows(screen);
  std::vector<std::string> row;
  for (std::string line; std::getline(rows, line);) row.push_back(line);
  // Guards the indexes below, the highest being 19. They count from 0: row[9] is the tenth row,
  // where the parent put the cursor before starting the child.
  ASSERT_GE(row.size(), 20u) << screen;
  EXPECT_EQ(row[0].rfind("PAGE MARKER", 0), 0u) << screen;
  EXPECT_EQ(row[9].rfind("ARGC=2", 0), 0u) << screen;
  EXPECT_EQ(row[10].rfind("ARG1=[hello]", 0), 0u) << screen;
  EXPECT_EQ(row[19].rfind("BACK", 0), 0u) << screen;
  EXPECT_EQ(t.format("#{alternate_on}"), "1");
  t.send("x");
  EXPECT_TRUE(t.wait_for_end());
  std::filesystem::remove_all(folder);
}

} // namespace
