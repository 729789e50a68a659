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

// A replace writes through links and keeps what other names share: a
// symbolic link stays a link and its target gets the bytes (also a target
// that does not exist yet); a file with a second name keeps its inode.
TEST(DiskPosix, ReplaceWritesThroughLinksAndKeepsHardLinkedFiles) {
  TempFolder folder;
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings));
  namespace fs = std::filesystem;
  fs::create_directory(folder.path() / "REAL");
  folder.write("REAL/T.COB", "old");
  fs::create_symlink("REAL/T.COB", folder.path() / "LINK.COB");
  fs::create_symlink("REAL/NEW.COB", folder.path() / "AHEAD.COB");
  folder.write("H.COB", "old");
  fs::create_hard_link(folder.path() / "H.COB", folder.path() / "H2.COB");
  struct stat before {};
  ASSERT_EQ(::stat((folder.path() / "H.COB").c_str(), &before), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"LINK.COB", "REAL/T.COB"}, {"AHEAD.COB", "REAL/NEW.COB"}, {"H.COB", "H2.COB"}};
  for (const auto& [name, holder] : cases) {
    SCOPED_TRACE(name);
    folder.write("W.$$$", std::string("new ") + name);
    ASSERT_EQ(m.disk.replace("E:\\W.$$$", std::string("E:\\") + name), 0);
    EXPECT_EQ(folder.read(holder), std::string("new ") + name);
    EXPECT_FALSE(fs::exists(folder.path() / "W.$$$"));
  }
  EXPECT_TRUE(fs::is_symlink(folder.path() / "LINK.COB"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "AHEAD.COB"));
  struct stat after {};
  ASSERT_EQ(::stat((folder.path() / "H.COB").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  size_t names = 0;
  for (const auto& e : fs::directory_iterator(folder.path())) names += e.path().filename() != "REAL";
  EXPECT_EQ(names, 4u) << "no copy of an old file is left";
}

// A file of another owner that the process may write but not give back to
// its owner is written in place: the owner stays.
TEST(DiskPosix, ReplaceKeepsAnOwnerItCannotGiveTheNewFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a file of another owner";
  TempFolder folder;
  std::ostringstream warnings;
  Machine m(testing::options_with_drive_e(folder, &warnings));
  folder.write("THEIRS.COB", "old");
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod((folder.path() / "THEIRS.COB").c_str(), 0666), 0);
  int status = as_ordinary_user([&] {
    folder.write("W.$$$", "new");
    return m.disk.replace("E:\\W.$$$", "E:\\THEIRS.COB");
  });
  EXPECT_EQ(status, 0);
  struct stat st {};
  ASSERT_EQ(::stat((folder.path() / "THEIRS.COB").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  EXPECT_EQ(folder.read("THEIRS.COB"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "W.$$$"));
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
