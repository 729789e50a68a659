// The FCB services of INT 21h on files of a temporary folder (drive E:,
// the current drive): open, create, close, delete, random records, the
// file size, and the FCB table's limit.
#include <cstdio>
#include <cstring>

#include "disk_fixture.h"

namespace pc::testing {
namespace {

constexpr uint16_t kSeg = 0x2000, kDta = 0x0200;

// Builds file control blocks in guest memory and hands them to INT 21h in DS:DX. The status comes
// back in AL: 0 for success, FFh when a file or its entry cannot be had, and for record reads 1
// for no data and 3 for a partial record.
class Fcbs : public DiskTest {
protected:
  // An FCB at kSeg:at for drive byte `drive` and the 11 name bytes.
  void put_fcb(uint16_t at, uint8_t drive, const char* name11, bool extended = false) {
    Memory& m = machine->memory;
    // 44 bytes cover the longer, extended form: a 7-byte prefix and a 37-byte FCB. Clearing them
    // keeps fields of an earlier file from leaking into the next case.
    m.fill(kSeg, at, 0, 44);
    uint16_t f = at;
    if (extended) {
      // FFh in the first byte marks the extended form and moves the drive byte and all later
      // fields up by 7.
      m.write8(kSeg, at, 0xFF);
      f = uint16_t(at + 7);
    }
    m.write8(kSeg, f, drive);
    m.write_block(kSeg, uint16_t(f + 1), name11, 11);
  }
  // For an extended FCB pass the address of its prefix here, but that address plus 7 to
  // set_record, which writes to the plain fields.
  uint8_t call(uint8_t function, uint16_t at) {
    Regs r;
    r.ax = uint16_t(function << 8);
    r.ds = kSeg;
    r.dx = at;
    machine->int21(r);
    return r.al();
  }
  void set_dta() {
    Regs r;
    r.ax = 0x1A00;
    r.ds = kSeg;
    r.dx = kDta;
    machine->int21(r);
  }
  // Sets the record size at 0Eh and the low three bytes of the random record number at 21h; the
  // fourth stays as it is. Create sets the size to 128, so another size must be set after the file
  // is opened.
  void set_record(uint16_t at, uint32_t n, uint16_t size) {
    machine->memory.write16(kSeg, uint16_t(at + 0x0E), size);
    machine->memory.write8(kSeg, uint16_t(at + 0x21), uint8_t(n));
    machine->memory.write8(kSeg, uint16_t(at + 0x22), uint8_t(n >> 8));
    machine->memory.write8(kSeg, uint16_t(at + 0x23), uint8_t(n >> 16));
  }
};

TEST_F(Fcbs, CreateWriteReadCloseAndDelete) {
  put_fcb(0, 0, "NOTES   TXT");
  ASSERT_EQ(call(0x16, 0), 0) << "create";
  Memory& m = machine->memory;
  EXPECT_EQ(m.read8(kSeg, 0), 5) << "the default drive is filled in (E: = 5)";
  EXPECT_EQ(m.read16(kSeg, 0x0E), 128) << "record size";
  set_dta();
  for (int i = 0; i < 128; ++i) m.write8(kSeg, uint16_t(kDta + i), uint8_t('a' + i % 26));
  // Record 2 covers bytes 256 to 383, so writing it alone makes the file 384 bytes long although
  // records 0 and 1 were never written.
  set_record(0, 2, 128);
  EXPECT_EQ(call(0x22, 0), 0) << "write record 2";
  EXPECT_EQ(m.read32(kSeg, 0x10), 384u) << "the file size field follows the write";
  EXPECT_EQ(folder.read("NOTES.TXT").size(), 384u) << "on disk at once";
  EXPECT_EQ(call(0x10, 0), 0) << "close";
  EXPECT_EQ(call(0x10, 0), 0xFF) << "a closed FCB";
  set_record(0, 2, 128);
  EXPECT_EQ(call(0x21, 0), 1) << "reading through a closed FCB";
  // Open it again: the fields DOS fills.
  put_fcb(0, 5, "notes   txt");
  ASSERT_EQ(call(0x0F, 0), 0) << "open finds the name in any case";
  EXPECT_EQ(m.read32(kSeg, 0x10), 384u);
  EXPECT_EQ(m.read16(kSeg, 0x0C), 0);
  // Clears the DTA, so the letter checked below must come from the disk. Byte 27 of the pattern is
  // a 'b', since 27 % 26 is 1.
  m.fill(kSeg, kDta, 0, 128);
  set_record(0, 2, 128);
  EXPECT_EQ(call(0x21, 0), 0);
  EXPECT_EQ(m.read8(kSeg, kDta + 27), 'b');
  set_record(0, 3, 128);
  EXPECT_EQ(call(0x21, 0), 1) << "past the end";
  EXPECT_EQ(call(0x10, 0), 0);
  EXPECT_EQ(call(0x13, 0), 0) << "delete";
  EXPECT_FALSE(fs::exists(folder.path() / "NOTES.TXT"));
  EXPECT_EQ(call(0x13, 0), 0xFF);
  EXPECT_EQ(call(0x0F, 0), 0xFF) << "open of an absent file";
}

TEST_F(Fcbs, PartialLastRecordAndFileSize) {
  folder.write("PART.DAT", std::string(300, 'p'));
  put_fcb(0, 0, "PART    DAT", true);  // an extended FCB
  ASSERT_EQ(call(0x0F, 0), 0);
  set_dta();
  // The fill value shows that the read itself writes the zeros. Record 1 of 256 bytes starts at
  // 256 and finds 44 of the 300 bytes, so offsets 0 to 43 hold data and 44 onwards are zero.
  machine->memory.fill(kSeg, kDta, 0xEE, 256);
  set_record(7, 1, 256);
  EXPECT_EQ(call(0x21, 0), 3) << "a partial record";
  EXPECT_EQ(machine->memory.read8(kSeg, kDta + 43), 'p');
  EXPECT_EQ(machine->memory.read8(kSeg, kDta + 44), 0) << "zero-filled after the data";
  set_record(7, 0, 100);
  // Function 23h returns its result in the FCB's random record field, not in a register.
  EXPECT_EQ(call(0x23, 0), 0);
  EXPECT_EQ(machine->memory.read16(kSeg, 7 + 0x21), 3) << "300 bytes are 3 records of 100, the last counted whole";
  put_fcb(0x80, 0, "ABSENT  DAT");
  set_record(0x80, 0, 128);
  EXPECT_EQ(call(0x23, 0x80), 0xFF);
}

TEST_F(Fcbs, TheFcbTableLimitsTheFilesOpenAtOnce) {
  const int capacity = machine->dos.fcb_capacity();
  ASSERT_EQ(capacity, 8) << "the built-in configuration";
  char name[12];
  // Runs one file past the capacity, so the last create must fail.
  for (int i = 0; i <= capacity; ++i) {
    // The number is padded to 7 columns, which with the F and the extension gives exactly the 11
    // name bytes.
    std::snprintf(name, sizeof name, "F%-7dDAT", i);
    // FCBs stand 40h bytes apart, more than the 44 bytes that each one clears.
    put_fcb(uint16_t(0x40 * i), 0, name);
    EXPECT_EQ(call(0x16, uint16_t(0x40 * i)), i < capacity ? 0 : 0xFF) << i;
  }
  // The table in DOS memory shows the files.
  const dos::FarPointer t = machine->dos.fcb_table();
  EXPECT_EQ(machine->memory.read16(t.segment, uint16_t(t.offset + 6)), 1) << "the first entry is taken";
  EXPECT_EQ(call(0x10, 0), 0);
  EXPECT_EQ(machine->memory.read16(t.segment, uint16_t(t.offset + 6)), 0) << "and free again";
  EXPECT_EQ(call(0x16, uint16_t(0x40 * capacity)), 0) << "a freed entry takes the next file";
  // A copy of the first FCB, made while it was open, names an entry now
  // used by another file: it is not that file.
  put_fcb(0x400, 0, "F0      DAT");
  machine->memory.write16(kSeg, 0x400 + 0x18, 1);
  set_dta();
  set_record(0x400, 0, 128);
  EXPECT_EQ(call(0x21, 0x400), 1);
}

TEST_F(Fcbs, DeleteWithAMask) {
  folder.write("A1.TMP", "x");
  folder.write("A2.TMP", "x");
  folder.write("B1.TMP", "x");
  // The question mark stands for one character, so a single call deletes A1 and A2 and leaves B1.
  put_fcb(0, 0, "A?      TMP");
  EXPECT_EQ(call(0x13, 0), 0);
  EXPECT_FALSE(fs::exists(folder.path() / "A1.TMP"));
  EXPECT_FALSE(fs::exists(folder.path() / "A2.TMP"));
  EXPECT_TRUE(fs::exists(folder.path() / "B1.TMP"));
  EXPECT_EQ(call(0x0F, 0), 0xFF) << "a mask opens nothing";
}

}  // namespace
}  // namespace pc::testing
