/*
 * Tests how DOS paths and drive letters map to host folders and back, and which DOS error number
 * each failure gives. The DriveMapping tests build their own machine, because the drive list or
 * the host's working directory must be settled before it starts; PathTest works on the fixture's
 * machine, whose drive E: is a temporary folder. Drive numbers count from A: = 0, so E: is 4 and
 * G: is 6.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;
using testing::TempFolder;

// ENOENT alone cannot tell a missing file from a missing folder, so folder_exists decides: 2 if
// the folder is there, 3 if not. Host error 0 stays 0, success.
TEST(DosErrorFromHost, EachHostErrorHasItsDosNumber) {
  struct Case { int host; bool folder_exists; int dos; };
  const Case cases[] = {
      {ENOENT, true, 2},   {ENOENT, false, 3}, {EACCES, true, 5},  {EPERM, true, 5},
      {EROFS, true, 19},   {EMFILE, true, 4},  {EBADF, true, 6},   {ENOTDIR, true, 3},
      {EISDIR, true, 5},   {EXDEV, true, 17},  {ENOTEMPTY, true, 5}, {EEXIST, true, 80},
      {EIO, true, 31},     {ENOSPC, true, 29}, {ENFILE, true, 4},  {0, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos_error_from_host(c.host, c.folder_exists), c.dos)
        << "errno " << c.host << (c.folder_exists ? "" : " (no folder)");
}

TEST(DriveMapping, MappedMissingDisketteAndUnknownDrives) {
  TempFolder folder;
  std::ostringstream warnings;
  // One entry names a folder that does not exist and the other is no mapping at all. Neither stops
  // the machine from being built; each must only be named in the warnings.
  MachineOptions o = testing::options_with_drive_e(
      folder, &warnings, "F=" + (folder.path() / "no-such-folder").string() + ";garbage");
  Machine m(o);
  EXPECT_EQ(m.disk.drive_ready(4), 0);        // E: the folder
  EXPECT_EQ(m.disk.drive_root(4), folder.str());
  EXPECT_TRUE(m.disk.drive_exists(5));        // F: is there, but not ready
  EXPECT_EQ(m.disk.drive_ready(5), 21);
  EXPECT_NE(warnings.str().find("F:"), std::string::npos) << warnings.str();
  EXPECT_NE(warnings.str().find("garbage"), std::string::npos) << warnings.str();
  EXPECT_TRUE(m.disk.drive_exists(0));        // A: and B: without a disk
  EXPECT_TRUE(m.disk.drive_exists(1));
  EXPECT_EQ(m.disk.drive_ready(0), 21);
  EXPECT_EQ(m.disk.drive_ready(1), 21);
  EXPECT_FALSE(m.disk.drive_exists(16));      // Q: is not a drive at all
  // Error 15 means that the letter is no drive; 21 means that the drive exists but has nothing
  // usable behind it. The same split holds for opening and creating files below.
  EXPECT_EQ(m.disk.drive_ready(16), 15);
  EXPECT_EQ(m.disk.select_drive(16), 15);
  std::string dir;
  EXPECT_EQ(m.disk.current_directory(5, dir), 21);
  EXPECT_EQ(m.disk.current_directory(0, dir), 21);
  uint16_t h;
  EXPECT_EQ(m.disk.create("F:\\X.TXT", 0, h), 21);
  EXPECT_EQ(m.disk.open("A:X.TXT", open_mode::kRead, h), 21);
  EXPECT_EQ(m.disk.open("Q:\\X.TXT", open_mode::kRead, h), 15);
}

// The working directory belongs to the whole test process, so it is saved and put back at the end.
// It must be moved before the machine is built, since the machine takes its starting drive and
// directory from it.
TEST(DriveMapping, StartsInTheDriveThatHoldsTheWorkingDirectory) {
  TempFolder folder;
  folder.mkdir("Work/Deeper");
  std::ostringstream warnings;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(folder.path() / "Work" / "Deeper");
  {
    Machine m(testing::options_with_drive_e(folder, &warnings));
    EXPECT_EQ(m.disk.current_drive(), 4);
    std::string dir;
    ASSERT_EQ(m.disk.current_directory(4, dir), 0);
    EXPECT_EQ(dir, "E:\\Work\\Deeper");
  }
  std::filesystem::current_path(old);
}

class PathTest : public DiskTest {};

TEST_F(PathTest, BothSeparatorsDotsAndTheRoot) {
  folder.mkdir("Sub/Inner");
  // Parent steps are worked out from left to right and stop at the root: in E:\Sub\..\..\..\Sub
  // the first one reaches the root, the other two stay there, and Sub is entered again. A bare E:
  // means that drive's current directory, here its root.
  struct Case { const char* dos; std::string host; };
  const Case cases[] = {
      {"E:\\Sub\\Inner", host("Sub/Inner")},
      {"E:/Sub/Inner", host("Sub/Inner")},
      {"E:\\Sub/Inner\\", host("Sub/Inner")},
      {"E:\\Sub\\.\\Inner\\..\\Inner", host("Sub/Inner")},
      {"E:\\..\\..\\x", host("x")},          // ".." never leaves the drive's root
      {"E:\\Sub\\..\\..\\..\\Sub", host("Sub")},
      {"Sub\\Inner", host("Sub/Inner")},      // relative to E:\ (current)
      {"E:", folder.str()},
  };
  for (const Case& c : cases) {
    std::string out;
    ASSERT_EQ(disk().host_path(c.dos, out), 0) << c.dos;
    EXPECT_EQ(out, c.host) << c.dos;
  }
}

// Parts that exist take the host's own spelling, whatever case the DOS path uses. This matters on
// hosts that tell MixedCase from mixedcase, where a new name must still land in the existing
// folder.
TEST_F(PathTest, NamesAreFoundInAnyCase) {
  folder.write("MixedCase/File.Txt", "x");
  std::string out;
  ASSERT_EQ(disk().host_path("E:\\MIXEDCASE\\FILE.TXT", out), 0);
  EXPECT_EQ(out, host("MixedCase/File.Txt"));
  ASSERT_EQ(disk().host_path("e:\\mixedcase\\new.txt", out), 0);  // a new name keeps its case
  EXPECT_EQ(out, host("MixedCase/new.txt"));
  uint16_t h;
  ASSERT_EQ(disk().open("e:\\MIXEDcase\\file.TXT", open_mode::kRead, h), 0);
  EXPECT_EQ(disk().close(h), 0);
}

TEST_F(PathTest, EachDriveKeepsItsCurrentDirectory) {
  TempFolder other;
  other.mkdir("Deep/Er");
  folder.mkdir("Sub");
  // Maps G: as a second folder, so that two drives can hold different current directories at the
  // same time.
  start("G=" + other.str());
  ASSERT_EQ(disk().change_directory("G:\\Deep\\Er"), 0);
  EXPECT_EQ(disk().current_drive(), 4);  // CD does not change the drive
  // A path without a drive letter applies to E:, still the current drive. The directory is then
  // reported as the host spells it, Sub.
  ASSERT_EQ(disk().change_directory("sub"), 0);
  std::string e_dir, g_dir;
  ASSERT_EQ(disk().current_directory(4, e_dir), 0);
  ASSERT_EQ(disk().current_directory(6, g_dir), 0);
  EXPECT_EQ(e_dir, "E:\\Sub");
  EXPECT_EQ(g_dir, "G:\\Deep\\Er");
  std::string out;
  ASSERT_EQ(disk().host_path("G:FILE", out), 0);  // relative to G:'s own directory
  EXPECT_EQ(out, (other.path() / "Deep" / "Er" / "FILE").string());
  // Only after this does a path without a letter mean G:, so the parent step below moves G: from
  // Deep\Er to Deep. The host's view of the current directory follows the selected drive.
  ASSERT_EQ(disk().select_drive(6), 0);
  ASSERT_EQ(disk().change_directory(".."), 0);
  ASSERT_EQ(disk().current_directory(6, g_dir), 0);
  EXPECT_EQ(g_dir, "G:\\Deep");
  EXPECT_EQ(disk().host_current_directory(), (other.path() / "Deep").string());
}

TEST_F(PathTest, DirectoryErrors) {
  folder.write("Sub/file.txt", "x");
  EXPECT_EQ(disk().change_directory("E:\\Missing"), 3);
  // A file used as a directory gives 3, the same as a missing one.
  EXPECT_EQ(disk().change_directory("E:\\Sub\\file.txt"), 3);
  EXPECT_EQ(disk().make_directory("E:\\Sub"), 5);           // the name is taken
  EXPECT_EQ(disk().make_directory("E:\\No\\Such"), 3);
  EXPECT_EQ(disk().make_directory("E:\\New"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "New"));
  EXPECT_EQ(disk().remove_directory("E:\\Sub"), 5);         // not empty
  EXPECT_EQ(disk().remove_directory("E:\\Gone"), 3);
  ASSERT_EQ(disk().change_directory("E:\\New"), 0);
  EXPECT_EQ(disk().remove_directory("E:\\New"), 16);        // the current directory
  // The directory must be left before it can be removed; a lone backslash is the root of the
  // current drive.
  ASSERT_EQ(disk().change_directory("\\"), 0);
  EXPECT_EQ(disk().remove_directory("E:\\new"), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "New"));
}

TEST_F(PathTest, HostPathsBackToDosPaths) {
  folder.mkdir("Sub");
  EXPECT_EQ(disk().dos_path_of(host("Sub")), "E:\\Sub");
  // Only the root keeps a backslash at its end.
  EXPECT_EQ(disk().dos_path_of(folder.str()), "E:\\");
}

} // namespace
} // namespace pc
