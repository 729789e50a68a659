/*
 * Tests the disk's handle and name services by calling them directly, without going through
 * registers. Each service returns a DOS error number, 0 for success, and passes handles, counts
 * and positions back through reference arguments. What is written through a handle is checked in
 * the temporary folder behind E:, and files put there from the host are read back through handles.
 * Handles 0 to 4 are the standard devices, so files start at 5.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;
namespace fs = std::filesystem;

class FilesTest : public DiskTest {
protected:
  // Returns the disk's error and checks the count on the way: all of the text on success, and 0 on
  // failure.
  int write_text(uint16_t h, std::string_view text) {
    size_t done = 0;
    int e = disk().write(h, text.data(), text.size(), done);
    EXPECT_EQ(done, e ? 0 : text.size());
    return e;
  }
  // Stops at a count of 0 or at an error, so a failed read looks like the end of the file. The
  // 15-byte file below arrives in pieces of 7, 7 and 1.
  std::string read_all(uint16_t h) {
    std::string out;
    char buffer[7];  // small, so reads are split
    size_t done = 0;
    while (disk().read(h, buffer, sizeof buffer, done) == 0 && done > 0) out.append(buffer, done);
    return out;
  }
};

TEST_F(FilesTest, RoundTripThroughFilesOnDisk) {
  uint16_t h = 0;
  ASSERT_EQ(disk().create("E:\\OUT.TXT", 0, h), 0);
  EXPECT_EQ(h, 5);  // the first handle after the standard ones
  EXPECT_FALSE(disk().is_device(h));
  ASSERT_EQ(write_text(h, "HELLO\r\nWORLD\r\n\x1a"), 0);
  ASSERT_EQ(disk().close(h), 0);
  EXPECT_EQ(folder.read("OUT.TXT"), "HELLO\r\nWORLD\r\n\x1a");

  ASSERT_EQ(disk().open("e:\\out.txt", open_mode::kReadWrite, h), 0);
  // The 1Ah at the end is plain data here: it is read back and counts towards the size.
  EXPECT_EQ(read_all(h), "HELLO\r\nWORLD\r\n\x1a");
  uint32_t pos = 0;
  // The third argument chooses the origin: 0 the start, 1 the current position, 2 the end.
  ASSERT_EQ(disk().seek(h, 0, 2, pos), 0);
  EXPECT_EQ(pos, 15u);  // the size
  ASSERT_EQ(disk().seek(h, 7, 0, pos), 0);
  ASSERT_EQ(write_text(h, "THERE"), 0);
  // Writing THERE at 7 left the position at 12, so three back is 9. The next seek would land at
  // -91 and is refused.
  ASSERT_EQ(disk().seek(h, -3, 1, pos), 0);
  EXPECT_EQ(pos, 9u);
  EXPECT_EQ(disk().seek(h, -100, 1, pos), 25);  // before the start
  ASSERT_EQ(disk().seek(h, 5, 0, pos), 0);
  ASSERT_EQ(write_text(h, ""), 0);  // writing nothing cuts the file here
  ASSERT_EQ(disk().close(h), 0);
  EXPECT_EQ(folder.read("OUT.TXT"), "HELLO");

  // A file created over an old one starts empty.
  ASSERT_EQ(disk().create("E:\\OUT.TXT", 0, h), 0);
  ASSERT_EQ(disk().close(h), 0);
  EXPECT_EQ(folder.read("OUT.TXT"), "");
}

TEST_F(FilesTest, HandleErrors) {
  folder.write("IN.TXT", "data");
  folder.mkdir("Dir");
  uint16_t h = 0, r = 0;
  size_t done = 0;
  char buffer[4];
  EXPECT_EQ(disk().close(17), 6);
  // Handle 17 is a free place in the table and 200 lies beyond it; both give 6.
  EXPECT_EQ(disk().close(200), 6);
  EXPECT_EQ(disk().read(9, buffer, 4, done), 6);
  ASSERT_EQ(disk().open("IN.TXT", open_mode::kRead, r), 0);
  EXPECT_EQ(disk().write(r, "x", 1, done), 5);  // opened for reading only
  // The same file may be open twice, here once for reading and once for writing.
  ASSERT_EQ(disk().open("IN.TXT", open_mode::kWrite, h), 0);
  EXPECT_EQ(disk().read(h, buffer, 4, done), 5);
  EXPECT_EQ(disk().close(h), 0);
  EXPECT_EQ(disk().close(h), 6);  // twice
  EXPECT_EQ(disk().open("IN.TXT", 3, h), 12);  // no such access code

  // A file used as a folder gives 3, since the path is wrong; a folder or the root opened as a
  // file gives 5.
  struct Case { const char* path; int error; };
  const Case opens[] = {
      {"E:\\MISSING.TXT", 2}, {"E:\\NO\\MISSING.TXT", 3}, {"E:\\IN.TXT\\X", 3},
      {"E:\\Dir", 5},         {"E:\\", 5},                {"", 2},
  };
  for (const Case& c : opens) EXPECT_EQ(disk().open(c.path, open_mode::kRead, h), c.error) << c.path;
  EXPECT_EQ(disk().create("E:\\NO\\NEW.TXT", 0, h), 3);
  EXPECT_EQ(disk().create_new("E:\\IN.TXT", 0, h), 80);

  // Too many open files: the table holds 20 handles, 5 standard ones and r.
  std::vector<uint16_t> open;
  int e = 0;
  while ((e = disk().open("IN.TXT", open_mode::kRead, h)) == 0) open.push_back(h);
  EXPECT_EQ(e, 4);
  EXPECT_EQ(open.size(), size_t(Disk::kHandles - 6));
  for (uint16_t x : open) disk().close(x);
  disk().close(r);
}

// A duplicate is a second number for the same open file, with one position between them. Reads
// through h, copy and then handle 3 therefore give a, b and c in turn, even though h is closed
// after the first.
TEST_F(FilesTest, DuplicatesShareThePosition) {
  folder.write("IN.TXT", "abcdef");
  uint16_t h = 0, copy = 0;
  ASSERT_EQ(disk().open("IN.TXT", open_mode::kRead, h), 0);
  ASSERT_EQ(disk().duplicate(h, copy), 0);
  EXPECT_NE(copy, h);
  char c;
  size_t done;
  ASSERT_EQ(disk().read(h, &c, 1, done), 0);
  ASSERT_EQ(disk().close(h), 0);  // the copy stays open
  ASSERT_EQ(disk().read(copy, &c, 1, done), 0);
  EXPECT_EQ(c, 'b');
  ASSERT_EQ(disk().force_duplicate(copy, 3), 0);  // over AUX
  ASSERT_EQ(disk().read(3, &c, 1, done), 0);
  EXPECT_EQ(c, 'c');
  disk().close(copy);
  disk().close(3);
}

TEST_F(FilesTest, NameServices) {
  folder.write("A.TXT", "a");
  folder.write("B.TXT", "b");
  folder.mkdir("Sub");
  EXPECT_EQ(disk().rename("E:\\A.TXT", "E:\\B.TXT"), 5);  // never over another file
  EXPECT_EQ(disk().rename("E:\\A.TXT", "E:\\NO\\A.TXT"), 3);
  EXPECT_EQ(disk().rename("E:\\GONE.TXT", "E:\\C.TXT"), 2);
  // Drives are compared before anything is moved: a rename cannot cross from E: to C:, but it can
  // move a file to another folder of the same drive, as below.
  EXPECT_EQ(disk().rename("E:\\A.TXT", "C:\\A.TXT"), 17);
  EXPECT_EQ(disk().rename("e:\\a.txt", "E:\\Sub\\C.TXT"), 0);
  EXPECT_EQ(folder.read("Sub/C.TXT"), "a");

  uint8_t a = 0;
  ASSERT_EQ(disk().get_attributes("E:\\Sub", a), 0);
  EXPECT_EQ(a & attr::kDirectory, attr::kDirectory);
  ASSERT_EQ(disk().get_attributes("E:\\B.TXT", a), 0);
  EXPECT_EQ(a & (attr::kDirectory | attr::kReadOnly), 0);
  EXPECT_EQ(disk().get_attributes("E:\\GONE", a), 2);
  ASSERT_EQ(disk().set_attributes("E:\\B.TXT", attr::kReadOnly), 0);
  ASSERT_EQ(disk().get_attributes("E:\\B.TXT", a), 0);
  EXPECT_EQ(a & attr::kReadOnly, attr::kReadOnly);
  EXPECT_EQ(disk().remove("E:\\B.TXT"), 5);  // read-only files stay
  // The attribute must be cleared before the file can be deleted.
  ASSERT_EQ(disk().set_attributes("E:\\B.TXT", 0), 0);
  EXPECT_EQ(disk().remove("E:\\B.TXT"), 0);
  EXPECT_FALSE(fs::exists(folder.path() / "B.TXT"));
  EXPECT_EQ(disk().remove("E:\\B.TXT"), 2);
  EXPECT_EQ(disk().remove("E:\\NO\\B.TXT"), 3);
  EXPECT_EQ(disk().remove("E:\\Sub"), 5);
}

// Unlike rename, replace may take over an existing name, and the source name is gone afterwards.
// It also works when there is no old file, but a read-only target, a missing source or another
// drive makes it fail and leaves the target as it was.
TEST_F(FilesTest, ReplacePutsAWrittenFileInTheOldOnesPlace) {
  folder.write("PROG.COB", "old");
  folder.write("PROG.NEW", "new");
  folder.write("ONLY.NEW", "first");
  folder.write("LOCKED.COB", "keep");
  folder.write("LOCKED.NEW", "lost");
  ASSERT_EQ(disk().set_attributes("E:\\LOCKED.COB", attr::kReadOnly), 0);

  EXPECT_EQ(disk().replace("E:\\PROG.NEW", "E:\\PROG.COB"), 0);
  EXPECT_EQ(folder.read("PROG.COB"), "new");
  EXPECT_FALSE(fs::exists(folder.path() / "PROG.NEW"));
  EXPECT_EQ(disk().replace("E:\\ONLY.NEW", "E:\\ONLY.COB"), 0);  // nothing to replace
  EXPECT_EQ(folder.read("ONLY.COB"), "first");
  EXPECT_EQ(disk().replace("E:\\LOCKED.NEW", "E:\\LOCKED.COB"), 5);
  EXPECT_EQ(folder.read("LOCKED.COB"), "keep");
  EXPECT_EQ(disk().replace("E:\\GONE.NEW", "E:\\PROG.COB"), 2);
  EXPECT_EQ(disk().replace("E:\\LOCKED.NEW", "C:\\LOCKED.COB"), 17);
  // The attempt with the missing source must not have touched its target.
  EXPECT_EQ(folder.read("PROG.COB"), "new");
}

// A device is recognised by its base name alone, in any case, with or without a colon or an
// extension, and even behind a folder that does not exist. No file of that name may appear on the
// host.
TEST_F(FilesTest, DeviceNamesOpenDevicesInAnyFolder) {
  folder.mkdir("Sub");
  const char* names[] = {"NUL", "nul", "NUL:", "E:\\Sub\\NUL", "E:\\NO\\SUCH\\NUL.TXT", "CON",
                         "con:", "AUX", "PRN", "lpt1", "LPT1:"};
  for (const char* n : names) {
    uint16_t h = 0;
    ASSERT_EQ(disk().open(n, open_mode::kRead, h), 0) << n;
    EXPECT_TRUE(disk().is_device(h)) << n;
    EXPECT_EQ(disk().close(h), 0) << n;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "NUL"));
  uint16_t h = 0;
  ASSERT_EQ(disk().create("E:\\NUL", 0, h), 0);
  size_t done = 0;
  // NUL accepts every byte and reports the full count; a read from it gives 0 bytes, the end of
  // the file.
  ASSERT_EQ(disk().write(h, "swallowed", 9, done), 0);
  EXPECT_EQ(done, 9u);
  char c;
  ASSERT_EQ(disk().read(h, &c, 1, done), 0);
  EXPECT_EQ(done, 0u);
  disk().close(h);
  EXPECT_FALSE(fs::exists(folder.path() / "NUL"));
  // Once closed, the number no longer counts as a device.
  EXPECT_FALSE(disk().is_device(h));
  for (uint16_t standard = 0; standard < 5; ++standard) EXPECT_TRUE(disk().is_device(standard));
  EXPECT_EQ(disk().open("NULX", open_mode::kRead, h), 2);  // not a device name
}

// Handles 1 and 2 and a newly opened CON write at one shared cursor: the line end after Out moves
// to row 1, where Err and +Con join up.
TEST_F(FilesTest, ConsoleHandlesWriteOnTheScreen) {
  machine->video.clear(0x07);
  size_t done = 0;
  ASSERT_EQ(disk().write(1, "Out\r\n", 5, done), 0);
  ASSERT_EQ(disk().write(2, "Err", 3, done), 0);
  uint16_t h;
  ASSERT_EQ(disk().open("CON", open_mode::kWrite, h), 0);
  ASSERT_EQ(disk().write(h, "+Con", 4, done), 0);
  disk().close(h);
  EXPECT_EQ(testing::screen_row(*machine, 0), "Out");
  EXPECT_EQ(testing::screen_row(*machine, 1), "Err+Con");
}

TEST_F(FilesTest, ConsoleInputReadsALineThroughHandleZero) {
  // The keys must be waiting before the read. Enter arrives as a carriage return, and the line
  // read adds a line feed, which makes 5 bytes.
  HeadlessBackend::of(*machine).type("dir\r");
  uint8_t buffer[16];
  size_t done = 0;
  ASSERT_EQ(disk().read(0, buffer, sizeof buffer, done), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), done), "dir\r\n");
}

TEST_F(FilesTest, Lpt1OpenedAsAFileGoesToThePrinter) {
  // The printer's output file is an option of the machine, so this test builds its own instead of
  // using the fixture's.
  MachineOptions o = testing::options_with_drive_e(folder, &warnings);
  o.lpt1 = host("printed.txt");
  Machine m(o);
  uint16_t h = 0;
  ASSERT_EQ(m.disk.open("LPT1:", open_mode::kWrite, h), 0);
  size_t done = 0;
  std::string_view text = "          line\r\n\f\r\n";
  ASSERT_EQ(m.disk.write(h, text.data(), text.size(), done), 0);
  ASSERT_EQ(m.disk.close(h), 0);
  EXPECT_EQ(folder.read("printed.txt"), "          line\r\n\f\r\n");
  // Goes on after the text already printed: handle 4 and LPT1 feed the same printer. The printer
  // is closed before the file is read, so that no output is still pending.
  ASSERT_EQ(m.disk.write(4, "PRN", 3, done), 0);  // the standard printer handle
  EXPECT_EQ(m.printer.close(), 0);
  EXPECT_EQ(folder.read("printed.txt"), "          line\r\n\f\r\nPRN");
}

TEST_F(FilesTest, FileTimes) {
  uint16_t h = 0;
  ASSERT_EQ(disk().create("E:\\T.TXT", 0, h), 0);
  // Packed DOS values: hours from bit 11, minutes from bit 5 and seconds in steps of two, so 10
  // means 20 seconds and the time is 13:45:20. Years count from 1980, from bit 9. An even number
  // of seconds survives the round trip unchanged.
  const uint16_t time = (13 << 11) | (45 << 5) | 10, date = ((2020 - 1980) << 9) | (6 << 5) | 15;
  ASSERT_EQ(disk().set_file_time(h, time, date), 0);
  uint16_t t = 0, d = 0;
  ASSERT_EQ(disk().file_time(h, t, d), 0);
  EXPECT_EQ(t, time);
  EXPECT_EQ(d, date);
  disk().close(h);
}

} // namespace
} // namespace pc
