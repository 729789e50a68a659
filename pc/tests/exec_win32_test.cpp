// Program execution on Windows (under Wine in the tests): the test child
// started directly, its tail one argument, its output caught on the page.
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>

#include "disk_fixture.h"
#include "machine.h"

namespace pc {
namespace {

using testing::DiskTest;
namespace fs = std::filesystem;

class ExecWin32Test : public DiskTest {
protected:
  void SetUp() override {
    DiskTest::SetUp();
    fs::create_directories(folder.path() / "BIN");
    fs::copy_file(PC_TEST_CHILD, folder.path() / "BIN" / "CHILD.EXE");
    machine->video.clear(0x07);
  }
};

TEST_F(ExecWin32Test, AChildGetsItsTailAndGivesItsExitCode) {
  EXPECT_EQ(machine->exec.run("child  say \"quoted\" a\\b\\ "), 0);
  EXPECT_EQ(machine->exec.run("E:\\BIN\\CHILD exit 3"), 3);
  folder.write("RUN.BAT", "@echo off\r\nchild exit 4\r\nif errorlevel 4 echo four\r\n");
  machine->exec.run("run");
  EXPECT_EQ(testing::screen_text(*machine),
            "ARGC=2\nARG1=[say \"quoted\" a\\b\\]\nARGC=2\nARG1=[exit 3]\nARGC=2\nARG1=[exit 4]\nfour\n");
  machine->video.clear(0x07);
  EXPECT_EQ(machine->exec.run("nothing"), -1);
  EXPECT_EQ(testing::screen_text(*machine), "Bad command or file name\n");
}

// The command interpreter reads its own command line: the command after
// /C reaches it as typed, not quoted as one argument (Wine's cmd.exe would
// take the quotes as part of the command's name).
TEST_F(ExecWin32Test, TheCommandInterpreterGetsTheCommandAsTyped) {
  std::ostringstream warnings;
  MachineOptions o = testing::options_with_drive_e(folder, &warnings);
  o.environment.push_back("COMSPEC=E:\\BIN\\CHILD.EXE");
  Machine m(o);
  m.video.clear(0x07);
  ASSERT_EQ(m.disk.select_drive(4), 0);
  EXPECT_EQ(m.exec.run("cobol PROG.cob,PROG.obj,PROG.lst"), 0);
  EXPECT_EQ(testing::screen_text(m),
            "ARGC=4\nARG1=[/C]\nARG2=[cobol]\nARG3=[PROG.cob,PROG.obj,PROG.lst]\n");
}

// Windows names are case-blind; DOS programs look them up in capitals.
TEST(HostEnvironmentWin32, NamesComeInCapitalsAndValuesAsTheyAre) {
  ASSERT_TRUE(::SetEnvironmentVariableA("Kit_Mixed_Name", "Value with Case"));
  MachineOptions options = MachineOptions::from_host();
  Machine m(options);
  EXPECT_EQ(m.dos.getenv("KIT_MIXED_NAME"), "Value with Case");
  EXPECT_FALSE(m.dos.getenv("COMSPEC").empty()) << "Windows calls it ComSpec";
  for (const std::string& e : options.environment) EXPECT_NE(e[0], '=') << e;
  ::SetEnvironmentVariableA("Kit_Mixed_Name", nullptr);
}

} // namespace
} // namespace pc
