// Data-space access, wherever the host puts the data segment: offsets wrap
// at 64 KiB as the 8086 wraps them, memory wraps at 1 MiB, and writes into
// the colour text page still mark its cells.
#include "data_access.h"

#include <gtest/gtest.h>

#include <memory>

namespace cobolrt {
namespace {

struct NoDos : DosPort {
  void int21(pc::Regs&) override {}
  void int10(pc::Regs&) override {}
};

class DataAccess : public ::testing::TestWithParam<uint16_t> {
protected:
  void SetUp() override {
    memory = std::make_unique<pc::Memory>();
    rt = std::make_unique<Runtime>(*memory, dos);
    rt->place(GetParam(), uint16_t(GetParam() + 0x1000));
    memory->clear_written_cells();
  }
  uint8_t at(uint32_t offset_in_window) const {
    return memory->read_linear8((uint32_t(GetParam()) << 4) + offset_in_window);
  }
  NoDos dos;
  std::unique_ptr<pc::Memory> memory;
  std::unique_ptr<Runtime> rt;
};

// 0x1000: an ordinary place; 0xF800 and 0xFFFF: the window runs past
// 1 MiB; 0xB000 and 0xB7FF: the window holds the text page.
INSTANTIATE_TEST_SUITE_P(Placements, DataAccess, ::testing::Values(0x1000, 0xF800, 0xB000, 0xB7FF, 0xFFFF));

TEST_P(DataAccess, WordsAtTheEndOfTheSegment) {
  rt->set_d8(0xFFFF, 0x12);
  rt->set_d8(0x0000, 0x34);
  memory->write_linear8((uint32_t(GetParam()) << 4) + 0x10000, 0x56);
  // Big-endian words wrap inside the segment, little-endian ones read the
  // byte after it, as the memory's own word access does.
  EXPECT_EQ(rt->dbe(0xFFFF), 0x1234);
  EXPECT_EQ(rt->d16(0xFFFF), 0x5612);
  EXPECT_EQ(rt->d16(0xFFFF), memory->read16(GetParam(), 0xFFFF));
  rt->set_dbe(0xFFFF, 0xABCD);
  EXPECT_EQ(at(0xFFFF), 0xAB);
  EXPECT_EQ(at(0x0000), 0xCD);
  rt->set_d16(0x1234, 0xBEEF);
  EXPECT_EQ(memory->read16(GetParam(), 0x1234), 0xBEEF);
  EXPECT_EQ(rt->dbe(0x1234), 0xEFBE);
}

TEST_P(DataAccess, BlocksWrapAt64K) {
  const uint8_t text[] = {'A', 'B', 'C', 'D'};
  write_data(*rt, 0xFFFE, text, 4);
  EXPECT_EQ(at(0xFFFE), 'A');
  EXPECT_EQ(at(0xFFFF), 'B');
  EXPECT_EQ(at(0x0000), 'C');
  EXPECT_EQ(at(0x0001), 'D');
  uint8_t back[4] = {};
  read_data(*rt, 0xFFFE, back, 4);
  EXPECT_EQ(std::string(back, back + 4), "ABCD");
  copy_data(*rt, 0xFFFE, 0x0100, 4);
  read_data(*rt, 0x0100, back, 4);
  EXPECT_EQ(std::string(back, back + 4), "ABCD");
  fill_data(*rt, 0xFFFF, '*', 2);
  EXPECT_EQ(at(0xFFFF), '*');
  EXPECT_EQ(at(0x0000), '*');
  EXPECT_EQ(at(0x0001), 'D');
}

// Windows that hold the text page (B800:0000), one ending just past it.
TEST(DataAccessTextPage, WritesIntoTheTextPageMarkTheirCells) {
  for (uint16_t segment : {0xB000, 0xB7FF, 0xA801}) {
    NoDos dos;
    auto memory = std::make_unique<pc::Memory>();
    Runtime rt(*memory, dos);
    rt.place(segment, uint16_t(segment + 0x1000));
    memory->clear_written_cells();
    const uint16_t cell0 = uint16_t(pc::Memory::kVideoBase - (uint32_t(segment) << 4));
    rt.set_d8(cell0, 'x');
    const uint8_t text[] = {'y', 7};
    write_data(rt, uint16_t(cell0 + 2), text, 2);
    rt.set_dbe(uint16_t(cell0 + 4), 0x7A07);
    EXPECT_TRUE(memory->written_cells()[0]) << std::hex << segment;
    EXPECT_TRUE(memory->written_cells()[1]) << std::hex << segment;
    EXPECT_TRUE(memory->written_cells()[2]) << std::hex << segment;
    EXPECT_FALSE(memory->written_cells()[3]) << std::hex << segment;
    EXPECT_EQ(memory->read8(pc::Memory::kVideoSegment, 4), 0x7A);
  }
}

}  // namespace
}  // namespace cobolrt
