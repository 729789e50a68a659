/*
 * Checks the INT 21h memory functions 48h (allocate), 49h (free) and 4Ah (resize) on a freshly
 * started machine. The tests call them through registers and then read the MCBs straight from
 * memory, so both the answers and the chain itself are checked. Sizes are in paragraphs, and a
 * block costs one paragraph more than its size for its MCB. The last tests overwrite an MCB by
 * hand to see damage reported as error 7.
 */
#include <gtest/gtest.h>

#include "kernel_fixture.h"

namespace pc {
namespace {

using namespace dos;
using testing::KernelMachine;

class DosMemory : public ::testing::Test {
protected:
  void SetUp() override { m_ = KernelMachine::builtin(); }
  Machine& machine() { return **m_; }
  // Takes the segment a program is given; the MCB lies one paragraph below it.
  Mcb mcb(uint16_t data_segment) {
    Mcb b;
    machine().memory.read_block(uint16_t(data_segment - 1), 0, &b, sizeof b);
    return b;
  }
  // INT 21h function fn with BX and ES; returns the registers after it.
  Regs call(uint8_t fn, uint16_t bx, uint16_t es = 0) {
    Regs r;
    r.set_ah(fn);
    r.bx = bx;
    r.es = es;
    machine().int21(r);
    return r;
  }
  // Asks for more than can exist, so the call fails with error 8 and leaves the largest free size
  // in BX. Nothing is allocated.
  uint16_t free_paragraphs() {
    Regs r = call(0x48, 0xFFFF);
    EXPECT_TRUE(r.carry());
    EXPECT_EQ(r.ax, 8);
    return r.bx;
  }

  std::unique_ptr<KernelMachine> m_;
};

TEST_F(DosMemory, AllocateSplitsTheFreeBlock) {
  uint16_t before = free_paragraphs();
  Regs r = call(0x48, 0x100);
  ASSERT_FALSE(r.carry());
  uint16_t a = r.ax;
  EXPECT_EQ(mcb(a).signature, 'M');
  EXPECT_EQ(mcb(a).owner, machine().dos.psp_segment());
  EXPECT_EQ(mcb(a).size, 0x100);
  // The rest's MCB is at a + 100h, so its data starts at a + 101h.
  Mcb rest = mcb(uint16_t(a + 0x101));
  EXPECT_EQ(rest.signature, 'Z');
  EXPECT_EQ(rest.owner, 0);
  EXPECT_EQ(free_paragraphs(), before - 0x101);
}

TEST_F(DosMemory, TooBigAnAllocationReportsTheLargestBlock) {
  uint16_t largest = free_paragraphs();
  // From the end of the PSP block to 640 KiB, less one paragraph for the free block's own MCB.
  EXPECT_EQ(largest, 0xA000 - (machine().dos.psp_segment() + DosKernel::kPspParagraphs) - 1);
  Regs r = call(0x48, largest);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(mcb(r.ax).signature, 'Z') << "an exact fit takes the block whole";
  r = call(0x48, 1);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 8);
  EXPECT_EQ(r.bx, 0);
}

TEST_F(DosMemory, FreedNeighboursMergeForTheNextAllocation) {
  uint16_t a = call(0x48, 0x10).ax;
  uint16_t b = call(0x48, 0x20).ax;
  uint16_t c = call(0x48, 0x30).ax;
  EXPECT_FALSE(call(0x49, 0, a).carry());
  EXPECT_FALSE(call(0x49, 0, b).carry());
  // 10h + 1 + 20h = 31h, which fits only if the two blocks have been joined.
  Regs r = call(0x48, 0x31);  // a and b with b's MCB between them
  ASSERT_FALSE(r.carry());
  EXPECT_EQ(r.ax, a);
  EXPECT_EQ(mcb(c).owner, machine().dos.psp_segment()) << "c is untouched";
}

TEST_F(DosMemory, FreeingWhatIsNoBlockIsError9) {
  uint16_t a = call(0x48, 0x10).ax;
  // In turn: inside a block, in the free space, above the chain, and 0, whose MCB segment would
  // wrap round to FFFFh.
  for (uint16_t bad : {uint16_t(a + 1), uint16_t(0x9000), uint16_t(0xB800), uint16_t(0)}) {
    Regs r = call(0x49, 0, bad);
    EXPECT_TRUE(r.carry()) << std::hex << bad;
    EXPECT_EQ(r.ax, 9) << std::hex << bad;
  }
  // An "M" that looks right but is not on the chain.
  machine().memory.write8(0x8000, 0, 'M');
  EXPECT_EQ(call(0x49, 0, 0x8001).ax, 9);
}

TEST_F(DosMemory, ResizeShrinksGrowsAndReportsTheMost) {
  uint16_t a = call(0x48, 0x100).ax;
  Regs r = call(0x4A, 0x40, a);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(mcb(a).size, 0x40);
  EXPECT_EQ(mcb(uint16_t(a + 0x41)).owner, 0);
  r = call(0x4A, 0x2000, a);  // into the free space after it
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(mcb(a).size, 0x2000);
  // A block that reaches 640 KiB needs no MCB behind it, so the most is the whole distance from a.
  uint16_t most = uint16_t(0xA000 - a);
  r = call(0x4A, 0xFFFF, a);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 8);
  EXPECT_EQ(r.bx, most);
  EXPECT_EQ(mcb(a).size, 0x2000) << "a failed resize leaves the block";
  r = call(0x4A, most, a);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(mcb(a).signature, 'Z');
}

TEST_F(DosMemory, ThePspBlockGrowsIntoTheFreeMemory) {
  uint16_t psp = machine().dos.psp_segment();
  Regs r = call(0x4A, 0x1000, psp);
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(mcb(psp).size, 0x1000);
}

TEST_F(DosMemory, ADamagedChainIsError7) {
  uint16_t a = call(0x48, 0x10).ax;
  uint16_t b = call(0x48, 0x10).ax;
  machine().memory.write8(uint16_t(a - 1), 0, 'Q');  // a's MCB overwritten
  Regs r = call(0x48, 0x10);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 7);
  // b's own MCB is intact, but the walk along the chain meets the damage before it gets there.
  EXPECT_EQ(call(0x49, 0, b).ax, 7);
  EXPECT_EQ(call(0x4A, 0x20, b).ax, 7);
}

TEST_F(DosMemory, ASizeRunningPastTheEndOfMemoryIsDamage) {
  uint16_t a = call(0x48, 0x10).ax;
  machine().memory.write16(uint16_t(a - 1), 3, 0xF000);  // a's size now points past 1 MiB
  // The signature stays valid, so the size alone has to give the damage away.
  machine().memory.write8(uint16_t(a - 1), 0, 'M');
  Regs r = call(0x48, 0x10);
  EXPECT_TRUE(r.carry());
  EXPECT_EQ(r.ax, 7);
}

} // namespace
} // namespace pc
