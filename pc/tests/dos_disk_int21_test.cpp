/*
 * Tests the DOS file services at register level: each test loads a register set, issues INT 21h on
 * the fixture's machine and checks the returned registers, guest memory and the temporary folder
 * behind drive E:. Paths and buffers pass through the one segment kData, at offsets chosen so that
 * those in use together do not overlap. Open handles, current directories and the DTA address live
 * in the machine, so the calls within a test depend on their order.
 */
#include <gtest/gtest.h>

#include "disk_fixture.h"

namespace pc {
namespace {

using testing::DiskTest;

constexpr uint16_t kData = 0x2000;  // a segment for the tests' buffers

class Int21Test : public DiskTest {
protected:
  // Works on a copy of the registers, so the caller's set changes only if it takes the result. The
  // flags are cleared first: a carry seen afterwards comes from this call, not from an earlier
  // one.
  Regs call(uint8_t ah, Regs r = {}) {
    r.set_ah(ah);
    r.flags = 0;
    machine->int21(r);
    return r;
  }
  // Puts the path in guest memory with DS:DX on it. A second path at the same offset overwrites
  // the first, so a call that needs two names must place the other one elsewhere.
  Regs with_path(uint16_t offset, std::string_view path) {
    machine->memory.write_asciiz(kData, offset, path);
    Regs r;
    r.ds = kData;
    r.dx = offset;
    return r;
  }
};

TEST_F(Int21Test, CreateWriteCloseAndReadBack) {
  Regs r = call(0x3C, with_path(0, "E:\\FCBS.DAT"));
  ASSERT_FALSE(r.carry()) << r.ax;
  uint16_t h = r.ax;
  EXPECT_EQ(h, 5);
  machine->memory.write_block(kData, 0x100, "1\r\n", 3);
  r = Regs{};
  r.bx = h;
  r.cx = 3;
  r.ds = kData;
  r.dx = 0x100;
  r = call(0x40, r);
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(r.ax, 3);
  r = Regs{};
  r.bx = h;
  ASSERT_FALSE(call(0x3E, r).carry());
  EXPECT_EQ(folder.read("FCBS.DAT"), "1\r\n");

  r = with_path(0, "e:\\fcbs.dat");
  r.set_al(open_mode::kRead);
  r = call(0x3D, r);
  ASSERT_FALSE(r.carry());
  h = r.ax;
  Regs s;
  s.bx = h;
  // CX:DX is one signed offset: FFFF:FFFF is -1, so from the end of the 3-byte file the position
  // becomes 2, returned in DX:AX.
  s.set_al(2);  // from the end
  s.cx = 0xFFFF;
  s.dx = 0xFFFF;  // -1
  s = call(0x42, s);
  ASSERT_FALSE(s.carry());
  EXPECT_EQ(s.dx, 0);
  EXPECT_EQ(s.ax, 2);
  s = Regs{};
  s.bx = h;
  s = call(0x42, s);  // AL = 0, CX:DX = 0: back to the start
  r = Regs{};
  r.bx = h;
  // More than the file holds: the short count of 3 is a success, not an error.
  r.cx = 10;
  r.ds = kData;
  r.dx = 0x200;
  r = call(0x3F, r);
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(machine->memory.read_asciiz(kData, 0x200, 3), "1\r\n");
  r = Regs{};
  r.bx = h;
  call(0x3E, r);
}

TEST_F(Int21Test, FailuresSetCarryAndTheErrorInAx) {
  Regs r = with_path(0, "E:\\NO\\SUCH.TXT");
  r = call(0x3D, r);
  EXPECT_TRUE(r.carry());
  // A missing folder gives 3; a missing file in a folder that exists gives 2, as below.
  EXPECT_EQ(r.ax, 3);
  r = with_path(0, "E:\\SUCH.TXT");
  r = call(0x3D, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 2);
  Regs c;
  c.bx = 15;
  c = call(0x3E, c);
  EXPECT_TRUE(c.carry());
  EXPECT_EQ(c.ax, 6);
}

TEST_F(Int21Test, DrivesAndDirectories) {
  // Functions 19h and 0Eh count drives from A: = 0, but 47h and 36h from A: = 1, with 0 for the
  // current drive.
  EXPECT_EQ(call(0x19).al(), 4);
  Regs r;
  r.set_dl(2);
  EXPECT_EQ(call(0x0E, r).al(), Disk::kDrives);
  EXPECT_EQ(call(0x19).al(), 2);
  // Back to E:, because the relative path NEW below resolves on the current drive.
  r.set_dl(4);
  call(0x0E, r);

  ASSERT_FALSE(call(0x39, with_path(0, "E:\\NEW")).carry());
  ASSERT_FALSE(call(0x3B, with_path(0, "NEW")).carry());
  Regs g;
  g.set_dl(0);  // the current drive
  g.ds = kData;
  g.si = 0x300;
  g = call(0x47, g);
  ASSERT_FALSE(g.carry());
  // The service leaves out the drive letter and the leading backslash.
  EXPECT_EQ(machine->memory.read_asciiz(kData, 0x300, 64), "NEW");
  g.set_dl(1);  // A:
  g = call(0x47, g);
  EXPECT_TRUE(g.carry());
  EXPECT_EQ(g.ax, 15);
  Regs rd = call(0x3A, with_path(0, "E:\\NEW"));
  EXPECT_TRUE(rd.carry());
  EXPECT_EQ(rd.ax, 16);

  Regs f;
  f.set_dl(5);  // E:
  f = call(0x36, f);
  // Function 36h reports failure as FFFF in AX.
  EXPECT_NE(f.ax, 0xFFFF);
  EXPECT_EQ(f.cx, 512);
  f.set_dl(1);  // A:, not ready
  EXPECT_EQ(call(0x36, f).ax, 0xFFFF);
}

TEST_F(Int21Test, FindThroughTheDta) {
  folder.write("B.COB", "bb");
  folder.write("A.COB", "a");
  folder.write("A-VERY-LONG-NAME.COB", "long");  // does not fit the DTA's 13 bytes
  Regs d;
  d.ds = kData;
  d.dx = 0x400;
  // The search services write their results at this address, so it is set before the first search.
  call(0x1A, d);
  Regs q = call(0x2F);
  EXPECT_EQ(q.es, kData);
  EXPECT_EQ(q.bx, 0x400);

  Regs r = with_path(0, "*.COB");
  r.cx = 0;
  r = call(0x4E, r);
  ASSERT_FALSE(r.carry()) << r.ax;
  // In the DTA the attribute byte is at 15h, the 32-bit size at 1Ah and the name at 1Eh. A.COB
  // comes first although B.COB was written first.
  EXPECT_EQ(machine->memory.read_asciiz(kData, 0x400 + 0x1E, 13), "A.COB");
  EXPECT_EQ(machine->memory.read32(kData, 0x400 + 0x1A), 1u);
  EXPECT_EQ(machine->memory.read8(kData, 0x400 + 0x15) & attr::kDirectory, 0);
  r = call(0x4F);
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(machine->memory.read_asciiz(kData, 0x400 + 0x1E, 13), "B.COB");
  EXPECT_EQ(machine->memory.read32(kData, 0x400 + 0x1A), 2u);
  r = call(0x4F);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 18);

  r = with_path(0, "*.XYZ");
  r = call(0x4E, r);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 18);
}

TEST_F(Int21Test, AttributesRenameAndDelete) {
  folder.write("OLD.TXT", "x");
  Regs r = with_path(0, "E:\\OLD.TXT");
  r.set_al(0);
  r = call(0x43, r);
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(r.cx & attr::kDirectory, 0);
  Regs n = with_path(0, "E:\\OLD.TXT");
  machine->memory.write_asciiz(kData, 0x80, "E:\\NEW.TXT");
  n.es = kData;
  // ES:DI points to the new name; offset 80h keeps it clear of the old name at 0.
  n.di = 0x80;
  ASSERT_FALSE(call(0x56, n).carry());
  EXPECT_EQ(folder.read("NEW.TXT"), "x");
  ASSERT_FALSE(call(0x41, with_path(0, "E:\\NEW.TXT")).carry());
  Regs again = call(0x41, with_path(0, "E:\\NEW.TXT"));
  EXPECT_TRUE(again.carry());
  EXPECT_EQ(again.ax, 2);
  // Function 5Bh creates a file only if the name is free, so the same call fails with 80 the
  // second time.
  Regs cn = call(0x5B, with_path(0, "E:\\FRESH.TXT"));
  ASSERT_FALSE(cn.carry());
  Regs c;
  c.bx = cn.ax;
  call(0x3E, c);
  cn = call(0x5B, with_path(0, "E:\\FRESH.TXT"));
  EXPECT_TRUE(cn.carry());
  EXPECT_EQ(cn.ax, 80);
}

} // namespace
} // namespace pc
