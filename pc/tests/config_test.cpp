/*
 * Parses CONFIG texts into settings and checks the values, the defaults left in place and the
 * warnings. Config::parse works on text under a given name, while Config::load reads a file and
 * falls back to the built-in configuration. The two starting points differ: a text without an FCBS
 * line gives 4, the built-in configuration gives 8. A bad line costs a warning and nothing else,
 * so the lines around it still count.
 */
#include "config.h"

#include <gtest/gtest.h>

#include "kernel_fixture.h"

namespace pc {
namespace {

using testing::KernelMachine;
using testing::TempDir;

// The name passed here is the one warnings quote. Callers that leave out the second argument do
// not see the warnings.
Config parse(const std::string& text, std::string* warnings = nullptr) {
  std::ostringstream w;
  Config c = Config::parse(text, "CONFIG.SYS", w);
  if (warnings) *warnings = w.str();
  return c;
}

// One CONFIG text and the settings it must give; warned says whether a
// warning is expected.
struct Case {
  const char* text;
  // fcbs_protected and buffers_secondary are the optional second numbers: "FCBS=12,2" gives 12 and
  // 2, and without one they are 0.
  int fcbs, fcbs_protected, files, buffers, buffers_secondary;
  char lastdrive;
  int stacks, stack_size;
  bool warned;
};

class ConfigCases : public ::testing::TestWithParam<Case> {};

TEST_P(ConfigCases, GiveTheirSettings) {
  const Case& c = GetParam();
  std::string warnings;
  Config got = parse(c.text, &warnings);
  EXPECT_EQ(got.fcbs, c.fcbs);
  EXPECT_EQ(got.fcbs_protected, c.fcbs_protected);
  EXPECT_EQ(got.files, c.files);
  EXPECT_EQ(got.buffers, c.buffers);
  EXPECT_EQ(got.buffers_secondary, c.buffers_secondary);
  EXPECT_EQ(got.lastdrive, c.lastdrive);
  EXPECT_EQ(got.stacks, c.stacks);
  EXPECT_EQ(got.stack_size, c.stack_size);
  // Only whether there was a warning is compared; the wording is tested further down.
  EXPECT_EQ(!warnings.empty(), c.warned) << warnings;
}

// Each row lists every setting, so a line that disturbs another setting fails too. A value with
// one bad part is refused whole: "FCBS=8,9" asks for more protected blocks than there are, and
// leaves 4 and 0 rather than 8 and 0. "FCBS=255,255" shows that equal numbers are allowed. STACKS
// needs both numbers, and takes 0,0 but not 9,0. Command names, and the drive letter, may be in
// either case.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigCases,
    ::testing::Values(
        //    text                                          fcbs m files bufs m  last stacks size warned
        Case{"", 4, 0, 8, 15, 0, 'E', 9, 128, false},  // DOS's defaults, FCBS=4 among them
        Case{"FILES=30\r\nBUFFERS=20\r\n", 4, 0, 30, 20, 0, 'E', 9, 128, false},
        Case{"FCBS=8", 8, 0, 8, 15, 0, 'E', 9, 128, false},
        Case{"  fcbs =  12 , 2  \n", 12, 2, 8, 15, 0, 'E', 9, 128, false},
        Case{"Files=255\nbuffers=99,8\nLastDrive=z\nstacks=0,0\n", 4, 0, 255, 99, 8, 'Z', 0, 0, false},
        Case{"STACKS=64,512\nFCBS=255,255", 255, 255, 8, 15, 0, 'E', 64, 512, false},
        Case{"REM FCBS=1\n; FCBS=2\nrem\n\n\t\nFCBS=6\n", 6, 0, 8, 15, 0, 'E', 9, 128, false},
        Case{"FCBS=9\nFCBS=3\n", 3, 0, 8, 15, 0, 'E', 9, 128, false},  // the last one counts
        Case{"FCBS=8\x1A" "FCBS=1\n", 8, 0, 8, 15, 0, 'E', 9, 128, false},  // Ctrl-Z ends the file
        // Out of range: warned, the default kept.
        Case{"FCBS=0", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"FCBS=256", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"FCBS=8,9", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"FCBS=eight", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"FCBS=", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"FILES=7\nFILES=300", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"BUFFERS=0\nBUFFERS=100", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"LASTDRIVE=5\nLASTDRIVE=AB", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"STACKS=7,128\nSTACKS=9,0\nSTACKS=9", 4, 0, 8, 15, 0, 'E', 9, 128, true},
        // Garbage: ignored, the good lines around it still taken.
        Case{"FILES=20\nHELLO WORLD\nFCBS=8\n", 8, 0, 20, 15, 0, 'E', 9, 128, true},
        Case{"FROBNICATE=3\nFCBS=5", 5, 0, 8, 15, 0, 'E', 9, 128, true},
        Case{"=8\nFC BS=8\nFCBS8\n", 4, 0, 8, 15, 0, 'E', 9, 128, true}));

TEST(Config, KnownCommandsAreKeptInOrder) {
  std::string warnings;
  Config c = parse(
      "DEVICE=C:\\DOS\\HIMEM.SYS\n"
      "devicehigh = /L:1 C:\\DOS\\ANSI.SYS\n"
      "DOS=HIGH, UMB\n"
      "BREAK=on\n"
      "NUMLOCK=OFF\n"
      "COUNTRY=049,850,C:\\DOS\\COUNTRY.SYS\n"
      "SHELL=C:\\COMMAND.COM /P /E:512\n"
      "INSTALL=C:\\DOS\\SHARE.EXE\n"
      "SWITCHES=/F\n",
      &warnings);
  // Lines whose settings are not compared below, such as SWITCHES, must still be known commands
  // and pass without a warning.
  EXPECT_EQ(warnings, "");
  ASSERT_EQ(c.devices.size(), 2u);
  EXPECT_EQ(c.devices[0], "C:\\DOS\\HIMEM.SYS");
  // DEVICE and DEVICEHIGH share one list in file order. Blanks around the equals sign go, but the
  // option before the driver's path stays part of the entry.
  EXPECT_EQ(c.devices[1], "/L:1 C:\\DOS\\ANSI.SYS");
  EXPECT_TRUE(c.dos_high);
  EXPECT_TRUE(c.dos_umb);
  EXPECT_TRUE(c.break_check);
  EXPECT_FALSE(c.numlock);
  // The leading zero does not make the number octal: 049 is 49.
  EXPECT_EQ(c.country, 49);
  EXPECT_EQ(c.code_page, 850);
  EXPECT_EQ(c.shell, "C:\\COMMAND.COM /P /E:512");
  ASSERT_EQ(c.installs.size(), 1u);
}

TEST(Config, WindowsNtConfigNtIsUnderstood) {
  // The CONFIG.NT that Windows NT installs, comments shortened.
  std::string warnings;
  Config c = parse(
      "REM Windows MS-DOS Startup File\r\n"
      "REM\r\n"
      "dos=high, umb\r\n"
      "device=%SystemRoot%\\system32\\himem.sys\r\n"
      "files=40\r\n"
      "ECHOCONFIG\r\n",
      &warnings);
  // ECHOCONFIG has no equals sign and the device path holds a %variable%, and neither may cause a
  // warning.
  EXPECT_EQ(warnings, "");
  EXPECT_EQ(c.files, 40);
  EXPECT_EQ(c.fcbs, 4);  // no FCBS line: DOS's default
}

TEST(Config, WarningsNameTheFileAndTheLine) {
  std::ostringstream w;
  Config::parse("FILES=20\n\nWHAT IS THIS\nFCBS=999\n", "A:\\CFG.SYS", w);
  EXPECT_EQ(w.str(),
            "A:\\CFG.SYS, line 3: unrecognized command \"WHAT IS THIS\" ignored\n"
            "A:\\CFG.SYS, line 4: FCBS=999 is not valid (1-255[,0-n]); FCBS=4,0 is used\n");
}

TEST(Config, BinaryJunkIsWarnedReadablyAndIgnored) {
  TempDir dir;
  std::string junk("\x7F" "ELF\x02\x01\x01\x00\x00\x00\xFF\xFE\n\x01\x02\x03=\x04\n", 19);
  auto path = dir.write("junk.sys", junk + "FCBS=9\n" + std::string(5000, '\xE9') + "\n");
  std::ostringstream w;
  Config c = Config::load(path.string(), w);
  EXPECT_EQ(c.fcbs, 9);
  EXPECT_EQ(c.source, path.string());
  std::string text = w.str();
  EXPECT_NE(text.find(", line 1: unrecognized command"), std::string::npos) << text;
  EXPECT_NE(text.find(", line 2: unrecognized command"), std::string::npos) << text;
  EXPECT_NE(text.find(", line 4: unrecognized command"), std::string::npos) << text;
  EXPECT_LT(text.size(), 1000u) << "a long junk line is cut in its warning";
  // Warnings go to a terminal, so apart from line ends only printable ASCII may appear in them.
  for (char ch : text)
    EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << "raw byte " << int(ch) << " in warning";
}

TEST(Config, AnUnreadableFileGivesAWarningAndTheBuiltInConfiguration) {
  TempDir dir;
  // A missing file and a directory, which exists but cannot be read as a file, must end the same
  // way.
  for (std::string path : {(dir.path() / "absent.sys").string(), dir.path().string()}) {
    std::ostringstream w;
    Config c = Config::load(path, w);
    // 8 is the built-in number; an empty file's defaults would give 4.
    EXPECT_EQ(c.fcbs, 8) << path;
    EXPECT_EQ(c.source, "built-in");
    EXPECT_NE(w.str().find(path), std::string::npos) << w.str();
    EXPECT_NE(w.str().find("built-in configuration"), std::string::npos) << w.str();
  }
}

TEST(Config, WithoutAFileTheBuiltInConfigurationGrantsEightFcbs) {
  std::ostringstream w;
  Config c = Config::load("", w);
  // On a host with its own CONFIG.NT the built-in figures need not apply, so nothing is compared
  // there.
  if (!Config::host_config_nt().empty()) GTEST_SKIP() << "this host has a CONFIG.NT";
  EXPECT_EQ(c.fcbs, 8);
  EXPECT_EQ(c.source, "built-in");
  EXPECT_EQ(w.str(), "");
}

TEST(Config, TheMachineReadsItsConfigurationAndWarnsOnItsStream) {
  // The bad second line must reach the machine's own warning stream without costing the good first
  // one.
  auto m = KernelMachine::with_config("FCBS=6\nJUNK\n");
  EXPECT_EQ((*m)->config.fcbs, 6);
  EXPECT_NE(m->warnings.str().find("CONFIG.SYS, line 2: unrecognized command \"JUNK\""),
            std::string::npos)
      << m->warnings.str();
}

} // namespace
} // namespace pc
