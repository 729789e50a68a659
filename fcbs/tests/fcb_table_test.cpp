#include "fcb_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "kernel_fixture.h"

namespace fcbs {
namespace {

using pc::testing::KernelMachine;

std::vector<std::string> fillers(int count) {
  std::vector<std::string> env;
  for (int i = 1; i <= count; ++i) env.push_back("F" + std::to_string(i) + "=" + std::to_string(i));
  return env;
}

std::vector<std::string> with(std::vector<std::string> env, const std::string& more) {
  env.push_back(more);
  return env;
}

// The X header's segment as the kernel laid it out.
uint16_t fcb_header(pc::Machine& m) { return uint16_t(m.dos.fcb_table().segment - 1); }

// One measurement: CONFIG text, environment, optionally the X header's size
// rewritten in memory (paragraphs), and what must come out.
struct Case {
  const char* name;
  std::string config;
  std::vector<std::string> environment;
  std::optional<uint16_t> written_paragraphs;
  uint16_t size;
  bool windows_nt;
  bool enough;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Measurement : public ::testing::TestWithParam<Case> {};

TEST_P(Measurement, GivesSizeFlagAndVerdict) {
  const Case& c = GetParam();
  auto m = KernelMachine::with_config(c.config, c.environment);
  if (c.written_paragraphs) (*m)->memory.write16(fcb_header(**m), 3, *c.written_paragraphs);
  std::optional<FcbTable> t = MeasureFcbTable(**m);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->size, c.size);
  EXPECT_EQ(t->windows_nt, c.windows_nt);
  EXPECT_EQ(t->enough, c.enough);
}

const std::vector<std::string> kNt = {"COMSPEC=C:\\WINDOWS\\system32\\cmd.exe", "OS=Windows_NT"};

INSTANTIATE_TEST_SUITE_P(
    Tables, Measurement,
    ::testing::Values(
        // Around the DOS threshold of 480 bytes.
        Case{"fcbs8", "FCBS=8\n", {"PATH=C:\\DOS"}, {}, 480, false, true},
        Case{"fcbs7", "FCBS=7\n", {"PATH=C:\\DOS"}, {}, 432, false, false},
        Case{"fcbs9", "FCBS=9\n", {}, {}, 544, false, true},
        Case{"no_fcbs_line", "FILES=30\n", {}, {}, 256, false, false},
        Case{"written_464", "FCBS=8\n", {}, uint16_t(29), 464, false, false},
        Case{"written_480", "FCBS=4\n", {}, uint16_t(30), 480, false, true},
        // Around the Windows NT threshold of 272 bytes.
        Case{"nt_fcbs8", "FCBS=8\n", kNt, {}, 272, true, true},
        Case{"nt_fcbs7", "FCBS=7\n", kNt, {}, 240, true, false},
        Case{"nt_fcbs9", "FCBS=9\n", kNt, {}, 304, true, true},
        Case{"nt_written_256", "FCBS=8\n", kNt, uint16_t(16), 256, true, false},
        Case{"nt_empty_value", "FCBS=1\n", {"OS="}, uint16_t(17), 272, true, true},
        // The same 272 bytes without the exact "OS=" at the start of a string.
        Case{"no_os_272", "FCBS=1\n", {"PATH=C:\\"}, uint16_t(17), 272, false, false},
        Case{"lower_case_os", "FCBS=1\n", {"os=Windows_NT"}, uint16_t(17), 272, false, false},
        Case{"osx", "FCBS=1\n", {"OSX=1", "OS_TYPE=NT", "XOS=1", "OS"}, uint16_t(17), 272, false, false},
        // Only the first 250 strings count; the kernel still takes the NT
        // layout, so FCBS=8 there is 272 bytes against the DOS threshold.
        Case{"os_250th", "FCBS=8\n", with(fillers(249), "OS=Windows_NT"), {}, 272, true, true},
        Case{"os_251st", "FCBS=8\n", with(fillers(250), "OS=Windows_NT"), {}, 272, false, false},
        Case{"os_300th", "FCBS=8\n", with(fillers(299), "OS=Windows_NT"), {}, 272, false, false},
        // 16-bit arithmetic: 16 x 1000h paragraphs wraps to 0 bytes.
        Case{"size_wraps", "FCBS=8\n", {}, uint16_t(0x1000), 0, false, false},
        Case{"size_largest", "FCBS=8\n", {}, uint16_t(0x0FFF), 0xFFF0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Measurement, TheFcbHeaderCountsUpTo19) {
  // Sub-segment headers before X: one per DEVICE= line, then F.
  for (auto [devices, found] : {std::pair{0, true}, {1, true}, {17, true}, {18, false}, {30, false}}) {
    std::string config = "FCBS=8\n";
    for (int i = 0; i < devices; ++i) config += "DEVICE=C:\\DRV" + std::to_string(i) + ".SYS\n";
    auto m = KernelMachine::with_config(config);
    std::optional<FcbTable> t = MeasureFcbTable(**m);
    EXPECT_EQ(t.has_value(), found) << devices << " DEVICE lines";
    if (t) {
      EXPECT_EQ(t->size, 480);
    }
  }
}

TEST(Measurement, AnXWrittenAsThe20thHeaderIsNotFound) {
  for (auto [position, found] : {std::pair{1, true}, {2, true}, {19, true}, {20, false}, {21, false}}) {
    auto m = KernelMachine::builtin();
    pc::Memory& mem = (*m)->memory;
    uint16_t at = uint16_t(pc::DosKernel::kFirstMcbSegment + 1);
    for (int n = 1; n <= 25; ++n) {
      bool x = n == position;
      mem.write8(at, 0, x ? 'X' : 'D');
      mem.write16(at, 3, x ? 30 : uint16_t(n % 3));  // headers of 0-2 paragraphs
      at = uint16_t(at + 1 + (x ? 30 : n % 3));
    }
    std::optional<FcbTable> t = MeasureFcbTable(**m);
    EXPECT_EQ(t.has_value(), found) << "X as header " << position;
    if (t) {
      EXPECT_EQ(t->size, 480);
    }
  }
}

TEST(Measurement, AFirstBlockWithoutMFails) {
  for (uint8_t signature : {uint8_t('Z'), uint8_t(0), uint8_t('m'), uint8_t(0xFF)}) {
    auto m = KernelMachine::builtin();
    (*m)->memory.write8(pc::DosKernel::kFirstMcbSegment, 0, signature);
    EXPECT_FALSE(MeasureFcbTable(**m).has_value()) << int(signature);
  }
}

TEST(Measurement, TheFirstBlockIsTheWordBeforeTheListOfLists) {
  auto m = KernelMachine::builtin();
  pc::Memory& mem = (*m)->memory;
  uint16_t word = uint16_t(pc::DosKernel::kListOfListsOffset - 2);
  mem.write16(pc::DosKernel::kKernelSegment, word, 0x7000);  // zeros there: no "M"
  EXPECT_FALSE(MeasureFcbTable(**m).has_value());
  // A table of our own at 7000h: "M", then X as the second header.
  mem.write8(0x7000, 0, 'M');
  mem.write8(0x7001, 0, 'B');
  mem.write16(0x7001, 3, 5);
  mem.write8(0x7007, 0, 'X');
  mem.write16(0x7007, 3, 17);
  std::optional<FcbTable> t = MeasureFcbTable(**m);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->size, 272);
  EXPECT_FALSE(t->enough);
}

TEST(Measurement, SegmentsWrapAt16Bits) {
  auto m = KernelMachine::builtin();
  pc::Memory& mem = (*m)->memory;
  // First block at FFFFh: its first header is FFFFh + 1, segment 0000h.
  mem.write16(pc::DosKernel::kKernelSegment, uint16_t(pc::DosKernel::kListOfListsOffset - 2), 0xFFFF);
  mem.write8(0xFFFF, 0, 'M');
  mem.write8(0x0000, 0, 'X');
  mem.write16(0x0000, 3, 30);
  std::optional<FcbTable> t = MeasureFcbTable(**m);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->size, 480);
}

TEST(Measurement, ARunningSumThatWrapsToZeroComesBackToTheFirstHeader) {
  auto m = KernelMachine::builtin();
  // 0FFFFh + 1 paragraphs wraps the sum to 0: the walk stays on the first
  // header, which is no X, and gives up after 19.
  (*m)->memory.write16(uint16_t(pc::DosKernel::kFirstMcbSegment + 1), 3, 0xFFFF);
  EXPECT_FALSE(MeasureFcbTable(**m).has_value());
}

TEST(Measurement, AnEnvironmentWithoutItsEndingZeroIsReadOnce) {
  auto m = KernelMachine::builtin({"OS=Windows_NT"});
  pc::Memory& mem = (*m)->memory;
  mem.fill(0x8000, 0, 'x', 0x10000);  // no 0 byte in the whole segment
  mem.write16((*m)->dos.psp_segment(), 0x2C, 0x8000);
  std::optional<FcbTable> t = MeasureFcbTable(**m);
  ASSERT_TRUE(t.has_value());
  EXPECT_FALSE(t->windows_nt);
  // The same segment with "OS=" at its start is seen.
  mem.write_block(0x8000, 0, "OS=", 3);
  t = MeasureFcbTable(**m);
  ASSERT_TRUE(t.has_value());
  EXPECT_TRUE(t->windows_nt);
}

TEST(Measurement, NothingInDosMemoryIsWritten) {
  auto m = KernelMachine::with_config("FCBS=8\n", kNt);
  std::vector<uint8_t> before((*m)->memory.data(), (*m)->memory.data() + 0xA0000);
  ASSERT_TRUE(MeasureFcbTable(**m).has_value());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), (*m)->memory.data()));
}

} // namespace
} // namespace fcbs
