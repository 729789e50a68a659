// corun.exe of the Windows build under Wine against the native corun: the
// same programs (assembled here by the native cobasm), run both ways as
// commands, print the same bytes and end with the same status; linked by
// each build's coblink, NAME.exe does too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command.h"
#include "tmux_session.h"
#include "windows_build.h"

namespace {

namespace fs = std::filesystem;

using pc::command::Result;
using pc::command::sh;

// Sources are assembled with the tools in this folder for both sides, so a difference in output
// comes from running or linking, not from different objects.
const std::string kTools = std::string(KIT_BINARY_DIR) + "/toolchain/";

// Wraps body in the data a program needs. The items area opens with SUB padded to eight bytes,
// which is the name that call_dynamic 0x1000, 8 picks up, so moving it breaks the dynamic CALL
// cases. Callers pad name to six characters, and two zero bytes follow it. Programs that are
// called pass the header .byte 0, 1 and end with exit; the others keep the default and end with
// stop.
std::string frame(const std::string& body, const std::string& name, const std::string& header = ".byte 0, 0") {
  return ".data\n"
         "pcb: .addr area, items, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, scratch\n"
         "     .addr 0, ints, labels, 0\n"
         "area: .space 16\nitems: .byte \"SUB     \"\n .space 16\nscratch: .space 32\n"
         "ints: .word 3, 0\nlabels: .word 0\n"
         ".code\n .program pcb, params\n" + body +
         "\nparams: " + header + "\nid: .byte \"" + name + "\", 0, 0\n .addr 0\n";
}

struct Case {
  const char* what;
  // Each source is assembled before the command runs, including those the command does not name,
  // such as sub.asm, whose object is looked up during the run.
  std::vector<std::pair<std::string, std::string>> sources;  // name.asm, text
  std::string command;  // corun's arguments: the object and what follows
};

class CorunUnderWine : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    std::string why;
    auto b = pc::testing::find_windows_build(&why);
    if (!b) GTEST_SKIP() << why;
    build = *b;
    // The process id and the case index keep test processes and cases that run at the same time
    // out of each other's folders.
    dir = fs::temp_directory_path() / ("corun_wine_" + std::to_string(::getpid()) + "_" + std::to_string(GetIndex()));
    // Process ids are reused, so a folder left by an earlier run could still hold old objects.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // TearDown also runs after SetUp has skipped, and then dir is still empty.
    if (!dir.empty()) fs::remove_all(dir);
  }
  // GoogleTest ends a parameterized test's name with a slash and the case's position, so a name
  // ending in /3 gives 3. This holds only while the suite is instantiated without a name generator
  // of its own.
  static int GetIndex() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return std::stoi(name.substr(name.rfind('/') + 1));
  }
  std::string windows_tool(const std::string& name) {
    return pc::tmux::shell_quoted(build.folder + "/toolchain/" + name);
  }

  pc::testing::WindowsBuild build;
  fs::path dir;
};

TEST_P(CorunUnderWine, PrintsWhatTheNativeCorunPrints) {
  const Case& c = GetParam();
  for (const auto& [name, text] : c.sources) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // cobasm opens it.
    std::ofstream(dir / name) << text;
    ASSERT_EQ(sh(dir, kTools + "cobasm " + name).status, 0) << name;
  }
  Result native = sh(dir, kTools + "corun " + c.command);
  Result windows = sh(dir, build.wine() + windows_tool("corun.exe") + " " + c.command);
  EXPECT_EQ(windows.output, native.output) << c.what;
  EXPECT_EQ(windows.status, native.status) << c.what;
  // Two runs that both print nothing would compare equal, so the native output must hold something
  // for the case to count.
  EXPECT_FALSE(native.output.empty()) << c.what << ": the case shows something";
}

// Most programs turn the trace on because the paragraph names it prints are their only output. The
// last two cases with call_dynamic differ in their sources: main.asm comes with a sub.asm to find,
// while lone.asm has none and so shows the failure report.
const Case kCases[] = {
    {"paragraph names shown by READY TRACE",
     {{"hello.asm", frame("trace on\n perform p, pe\n stop\np: paragraph pe, \"HELLO\"\npe: end_range\n", "HELLO ")}},
     "hello.obj"},
    {"a PERFORM TIMES from an integer cell",
     {{"times.asm", frame("trace on\n perform p, pe, 0\n stop\np: paragraph pe, \"AGAIN\"\npe: end_range\n", "TIMES ")}},
     "times.obj"},
    {"a run-time error's report and status",
     {{"bad.asm", frame("line 120\n .word 0xA800\n", "BAD   ")}}, "bad.obj"},
    {"a program loaded by dynamic CALL from the current folder",
     {{"main.asm", frame("trace on\n perform p, pe\n call_dynamic 0x1000, 8\n perform p, pe\n stop\n"
                         "p: paragraph pe, \"MAIN\"\npe: end_range\n", "MAIN  ")},
      {"sub.asm", frame("trace on\n perform p, pe\n exit\np: paragraph pe, \"IN-SUB\"\npe: end_range\n", "SUB   ",
                        ".byte 0, 1")}},
     "main.obj"},
    {"a dynamic CALL of a program that is not there",
     {{"lone.asm", frame("call_dynamic 0x1000, 8\n stop\n", "LONE  ")}}, "lone.obj"},
    {"the trace of start, lines and stop",
     {{"t.asm", frame("line 3\n line 4\n stop\n", "T     ")}}, "-t t.obj"},
};

INSTANTIATE_TEST_SUITE_P(Programs, CorunUnderWine, ::testing::ValuesIn(kCases));

// Linked by each build's own coblink: the Windows NAME.exe is corun.exe
// with the image, and runs as a command of its own.
TEST(CorunUnderWineLinked, NameExeRunsAsACommandAsTheNativeOneDoes) {
  std::string why;
  auto build = pc::testing::find_windows_build(&why);
  if (!build) GTEST_SKIP() << why;
  fs::path dir = fs::temp_directory_path() / ("corun_wine_linked_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Both linkers write top.exe and may leave other outputs beside it, so the Windows link gets a
  // folder of its own.
  fs::create_directories(dir / "win");
  std::ofstream(dir / "top.asm") << frame("trace on\n call_program LOW\n perform p, pe\n stop\n"
                                          "p: paragraph pe, \"TOP\"\npe: end_range\n", "TOP   ");
  std::ofstream(dir / "low.asm") << frame("trace on\n perform p, pe\n exit\np: paragraph pe, \"LOW\"\npe: end_range\n",
                                          "LOW   ", ".byte 0, 1");
  ASSERT_EQ(sh(dir, kTools + "cobasm top.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "cobasm low.asm").status, 0);
  ASSERT_EQ(sh(dir, kTools + "coblink -o top.exe top.obj low.obj").status, 0);
  fs::copy_file(dir / "top.obj", dir / "win" / "top.obj");
  fs::copy_file(dir / "low.obj", dir / "win" / "low.obj");
  const std::string coblink = pc::tmux::shell_quoted(build->folder + "/toolchain/coblink.exe");
  Result link = sh(dir / "win", build->wine() + coblink + " -o top.exe top.obj low.obj");
  ASSERT_EQ(link.status, 0) << link.output;
  // With the object gone, LOW can only come from what the link put into top.exe.
  fs::remove(dir / "win" / "low.obj");
  Result native = sh(dir, "./top.exe");
  Result windows = sh(dir / "win", build->wine() + "top.exe");
  // TOP calls LOW before it performs its own paragraph, so LOW is printed first. The fixed text
  // also keeps two equally wrong runs from passing.
  EXPECT_EQ(native.output, "LOW \r\nTOP \r\n");
  EXPECT_EQ(windows.output, native.output);
  EXPECT_EQ(windows.status, 0);
  std::ifstream map(dir / "win" / "top.map");
  std::string first;
  std::getline(map, first);
  // getline leaves a carriage return in the string, so this also requires the map's first line to
  // end in a bare line feed.
  EXPECT_EQ(first, "Program file TOP.EXE");
  fs::remove_all(dir);
}

} // namespace
