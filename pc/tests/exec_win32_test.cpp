// Program execution on Windows (under Wine in the tests): the test child
// started directly, its tail one argument, its output caught on the page.
#include <gtest/gtest.h>

#include "disk_fixture.h"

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

} // namespace
} // namespace pc
