// The disk on a POSIX host: C: is the root folder, /dev/full stands for a
// full disk, and a folder without write permission for a read-only drive.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;
using testing::TempFolder;

TEST(DiskPosix, DriveCIsTheHostRoot) {
  TempFolder folder;
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings));
  EXPECT_EQ(m.disk.drive_root(2), "/");
  std::string out;
  ASSERT_EQ(m.disk.host_path("C:\\usr\\BIN", out), 0);  // found in any case
  EXPECT_EQ(out, "/usr/bin");
  ASSERT_EQ(m.disk.host_path("C:/..", out), 0);
  EXPECT_EQ(out, "/");
  // The temporary folder is on C: too, under its host path.
  EXPECT_EQ(m.disk.dos_path_of("/usr/bin"), "C:\\usr\\bin");
  EXPECT_FALSE(m.disk.drive_exists(3));  // D: only when mapped
  EXPECT_EQ(warnings.str(), "");
}

TEST(DiskPosix, AFullDiskGivesAShortCountNotAnError) {
  TempFolder folder;
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings, "D=/dev"));
  uint16_t h = 0;
  ASSERT_EQ(m.disk.open("D:\\full", open_mode::kWrite, h), 0);
  size_t done = 99;
  EXPECT_EQ(m.disk.write(h, "data", 4, done), 0);
  EXPECT_EQ(done, 0u);
  m.disk.close(h);
}

TEST(DiskPosix, ReplaceKeepsTheOldFilesPermissions) {
  TempFolder folder;
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings));
  folder.write("PROG.COB", "old");
  folder.write("PROG.NEW", "new");
  ASSERT_EQ(::chmod((folder.path() / "PROG.COB").c_str(), 0640), 0);
  ASSERT_EQ(::chmod((folder.path() / "PROG.NEW").c_str(), 0600), 0);
  ASSERT_EQ(m.disk.replace("E:\\PROG.NEW", "E:\\PROG.COB"), 0);
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "PROG.COB").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.read("PROG.COB"), "new");
}

// Runs body in a child process that is not root (root may write anywhere)
// and returns its exit status.
template <typename Body>
int as_ordinary_user(Body body) {
  pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(DiskPosix, DriveTestFileOnAReadOnlyFolder) {
  TempFolder folder;
  folder.write("READ.TXT", "r");
  chmod(folder.path().c_str(), 0555);
  chmod((folder.path() / "READ.TXT").c_str(), 0444);
  std::string root = folder.str();
  int status = as_ordinary_user([&] {
    std::ostringstream warnings;
    MachineOptions o;
    o.drives = "E=" + root;
    o.warnings = &warnings;
    Machine m(o);
    uint16_t h = 0;
    if (m.disk.create("E:$TEST$", 0, h) != 5) return 1;          // access denied: not listed
    if (m.disk.open("E:\\READ.TXT", open_mode::kWrite, h) != 5) return 2;
    if (m.disk.open("E:\\READ.TXT", open_mode::kRead, h) != 0) return 3;
    if (m.disk.make_directory("E:\\SUB") != 5) return 4;
    if (m.disk.remove("E:\\READ.TXT") != 5) return 5;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "$TEST$"));
}

TEST(DiskPosix, RemovingAFolderThatHoldsAFileOfTheCurrentDirectory) {
  TempFolder folder;
  folder.mkdir("A/B");
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings));
  ASSERT_EQ(m.disk.change_directory("E:\\A\\B"), 0);
  EXPECT_EQ(m.disk.remove_directory("E:\\A"), 5);  // not empty
  EXPECT_EQ(m.disk.remove_directory("E:\\A\\B"), 16);
}

} // namespace
} // namespace pc
