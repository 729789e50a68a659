/*
 * Checks the memory image and the INT 21h services of the emulated DOS kernel. The tests start a
 * machine from the built-in or a given CONFIG.SYS text and then read its memory as a DOS program
 * would: from the list of lists to the first MCB, and from there through the sub-segments or along
 * the MCB chain. Service tests load registers, call int21 and look at the registers or memory
 * afterwards. Termination is different, since it leaves int21 by throwing ProgramExit.
 */
#include "dos_kernel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kernel_fixture.h"

namespace pc {
namespace {

using namespace dos;
using testing::KernelMachine;

// The three members run in parallel: index i in each of them is the same sub-segment, so a
// position found in types can be used in headers and segments.
struct Walked {
  std::string types;                        // one letter per sub-segment
  std::vector<SubSegmentHeader> headers;
  std::vector<uint16_t> segments;
};

// Walks the DOS data segment the way DOS lays it out: from one paragraph
// past the first MCB, each header size + 1 paragraphs after the last, to the
// end of the first MCB's block.
Walked walk_data_segment(Machine& m) {
  // DOS keeps the segment of the first MCB in the word just below the list of lists.
  uint16_t first = m.memory.read16(DosKernel::kKernelSegment, DosKernel::kListOfListsOffset - 2);
  Mcb mcb;
  m.memory.read_block(first, 0, &mcb, sizeof mcb);
  Walked w;
  uint16_t header = uint16_t(first + 1), end = uint16_t(first + 1 + mcb.size);
  // header wraps at 16 bits, so a bad size could send it round for ever; the cap ends such a walk.
  // It lies above the 12000 DEVICE lines used further down.
  while (header < end && w.headers.size() < 20000) {
    SubSegmentHeader h;
    m.memory.read_block(header, 0, &h, sizeof h);
    w.types.push_back(h.type);
    w.headers.push_back(h);
    w.segments.push_back(header);
    header = uint16_t(header + h.size + 1);
  }
  // The loop also stops when a size overshoots the block, so only equality shows that the sizes
  // add up.
  EXPECT_EQ(header, end) << "the last sub-segment ends where the first MCB's block does";
  return w;
}

TEST(DosKernel, EveryInterruptVectorPointsAtAnIretInTheBios) {
  // m holds the KernelMachine, and (*m)-> reaches the Machine inside it.
  auto m = KernelMachine::builtin();
  for (int n = 0; n < 256; ++n) {
    FarPointer v = (*m)->dos.vector(uint8_t(n));
    ASSERT_EQ(v.segment, 0xF000) << "INT " << n;
    ASSERT_EQ(v.offset, 0xFF53) << "INT " << n;
  }
  // CFh is the IRET opcode, so an interrupt nobody has hooked returns at once.
  EXPECT_EQ((*m)->memory.read8(0xF000, 0xFF53), 0xCF);
  // A vector is stored offset first, so a 32-bit read has the segment in its high half.
  EXPECT_EQ((*m)->memory.read32(0, 0x23 * 4), 0xF000FF53u);
}

TEST(DosKernel, ListOfListsLeadsToTheFirstMcbHoldingDosData) {
  auto m = KernelMachine::builtin();
  Regs r;
  r.ax = 0x5200;
  (*m)->int21(r);
  EXPECT_EQ(r.es, DosKernel::kKernelSegment);
  EXPECT_EQ(r.bx, DosKernel::kListOfListsOffset);
  uint16_t first = (*m)->memory.read16(r.es, uint16_t(r.bx - 2));
  EXPECT_EQ(first, DosKernel::kFirstMcbSegment);
  Mcb mcb;
  (*m)->memory.read_block(first, 0, &mcb, sizeof mcb);
  EXPECT_EQ(mcb.signature, 'M');
  // Owner 8 marks a block as belonging to DOS itself, and the name SD as system data.
  EXPECT_EQ(mcb.owner, 0x0008);
  EXPECT_EQ(std::string(mcb.name, 2), "SD");

  ListOfLists lol;
  (*m)->memory.read_block(r.es, r.bx, &lol, sizeof lol);
  EXPECT_EQ(lol.lastdrive, 26);  // the built-in LASTDRIVE=Z
  EXPECT_EQ(lol.fcb_table.segment, (*m)->dos.fcb_table().segment);
  // In a device driver header the name starts at byte 10 and is padded with blanks to 8
  // characters.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(lol.nul_device) + 10, 8), "NUL     ");
}

TEST(DosKernel, SubSegmentsFollowDosOrderWithOneDriverPerDeviceLine) {
  auto m = KernelMachine::with_config(
      "DEVICE=C:\\DOS\\HIMEM.SYS\nDEVICEHIGH=/L:1,2000 C:\\DOS\\ansi.sys /X\nFILES=20\n"
      "FCBS=8\nBUFFERS=10\nLASTDRIVE=F\nSTACKS=9,256\n");
  Walked w = walk_data_segment(**m);
  EXPECT_EQ(w.types, "DDFXBLS");
  // The name is the file's base name in upper case, without folder, extension or arguments. The /L
  // switch of DEVICEHIGH is skipped as well, or ANSI would not be found behind it.
  EXPECT_EQ(std::string(w.headers[0].name, 8), "HIMEM   ");
  EXPECT_EQ(std::string(w.headers[1].name, 8), "ANSI    ");
  // The owner is the segment right behind the header, where the sub-segment's data starts.
  for (size_t i = 0; i < w.headers.size(); ++i)
    EXPECT_EQ(w.headers[i].owner, uint16_t(w.segments[i] + 1)) << w.types[i];
  // FILES=20: 15 entries past the kernel's 5, with the table header.
  EXPECT_EQ(w.headers[2].size, (6 + 15 * 59 + 15) / 16);
  EXPECT_EQ(w.headers[4].size, (10 * 532 + 15) / 16);
  EXPECT_EQ(w.headers[5].size, (6 * 88 + 15) / 16);
  // Each of the 9 stacks takes 8 bytes beside its 256: 2376 bytes, so 149 paragraphs.
  EXPECT_EQ(w.headers[6].size, (9 * (256 + 8) + 15) / 16);
  // The FCB table's header tells its count; the list of lists points at it.
  FileTableHeader t;
  (*m)->memory.read_block(uint16_t(w.segments[3] + 1), 0, &t, sizeof t);
  EXPECT_EQ(t.count, 8);
  EXPECT_EQ((*m)->dos.fcb_table().segment, uint16_t(w.segments[3] + 1));
  EXPECT_EQ((*m)->dos.fcb_capacity(), 8);
}

TEST(DosKernel, NoStacksNoStacksSubSegment) {
  auto m = KernelMachine::with_config("STACKS=0,0\n");
  // Only the S goes; the other tables are built from defaults when their lines are absent.
  EXPECT_EQ(walk_data_segment(**m).types, "FXBL");
}

// The FCB table's size for a count, as DOS and the NT DOS box lay it out.
struct FcbTableCase {
  // bytes is the sub-segment's size without its header, rounded up to whole paragraphs. For 8 FCBs
  // in the plain layout that is 6 + 8 * 59 = 478, so 480.
  int fcbs;
  bool nt;
  uint16_t bytes;
};

class FcbTableSize : public ::testing::TestWithParam<FcbTableCase> {};

TEST_P(FcbTableSize, FollowsFromTheCount) {
  const FcbTableCase& c = GetParam();
  std::vector<std::string> env = {"PATH=C:\\DOS"};
  // The NT layout is chosen by the environment, not by anything in CONFIG.SYS.
  if (c.nt) env.push_back("OS=Windows_NT");
  auto m = KernelMachine::with_config("FCBS=" + std::to_string(c.fcbs) + "\n", env);
  Walked w = walk_data_segment(**m);
  size_t x = w.types.find('X');
  // Must be fatal, because x is used as an index on the next line.
  ASSERT_NE(x, std::string::npos);
  EXPECT_EQ(16 * w.headers[x].size, c.bytes);
  EXPECT_EQ((*m)->dos.windows_nt_layout(), c.nt);
}

// In the NT cases the size grows by 32 bytes from 7 to 8 and from 8 to 9 FCBs, against 59 bytes
// before rounding in the plain layout.
INSTANTIATE_TEST_SUITE_P(
    Counts, FcbTableSize,
    ::testing::Values(FcbTableCase{8, false, 480}, FcbTableCase{7, false, 432},
                      FcbTableCase{9, false, 544}, FcbTableCase{4, false, 256},
                      FcbTableCase{1, false, 80}, FcbTableCase{255, false, 15056},
                      FcbTableCase{8, true, 272}, FcbTableCase{7, true, 240},
                      FcbTableCase{9, true, 304}, FcbTableCase{4, true, 144}));

TEST(DosKernel, LowerCaseOsIsNoWindowsNtBox) {
  // The variable's name must match in case and in full: neither os nor OSX counts as OS.
  auto m = KernelMachine::with_config("FCBS=8\n", {"os=Windows_NT", "OSX=1"});
  EXPECT_FALSE((*m)->dos.windows_nt_layout());
}

TEST(DosKernel, MemoryChainRunsFromDosDataToAFreeBlockAt640K) {
  auto m = KernelMachine::builtin({"A=1"});
  std::vector<std::pair<uint16_t, Mcb>> chain;
  uint16_t s = DosKernel::kFirstMcbSegment;
  for (;;) {
    Mcb b;
    (*m)->memory.read_block(s, 0, &b, sizeof b);
    chain.push_back({s, b});
    // Fatal, because a bad signature gives no reliable size to step on with and the loop has no
    // other limit.
    ASSERT_TRUE(b.signature == 'M' || b.signature == 'Z');
    if (b.signature == 'Z') break;
    // The next MCB follows the block's data, one paragraph for this MCB plus its size further on.
    s = uint16_t(s + b.size + 1);
  }
  ASSERT_EQ(chain.size(), 4u);
  uint16_t psp = (*m)->dos.psp_segment();
  EXPECT_EQ(chain[1].second.owner, psp);                        // the environment
  EXPECT_EQ(uint16_t(chain[1].first + 1), (*m)->dos.environment_segment());
  EXPECT_EQ(chain[2].second.owner, psp);                        // the program
  EXPECT_EQ(uint16_t(chain[2].first + 1), psp);
  EXPECT_EQ(std::string(chain[2].second.name, 7), "PROGRAM");
  EXPECT_EQ(chain[3].second.owner, 0);                          // free to 640 KiB
  // A000h paragraphs of 16 bytes are 655360 bytes, which is 640 KiB.
  EXPECT_EQ(chain[3].first + 1 + chain[3].second.size, 0xA000);
}

TEST(DosKernel, PspHasInt20MemoryTopEnvironmentAndCommandTail) {
  auto m = KernelMachine::builtin();
  Memory& mem = (*m)->memory;
  uint16_t psp = (*m)->dos.psp_segment();
  EXPECT_EQ(mem.read8(psp, 0), 0xCD);
  EXPECT_EQ(mem.read8(psp, 1), 0x20);
  // The word at offset 2 is the first segment past the program's memory.
  EXPECT_EQ(mem.read16(psp, 2), psp + DosKernel::kPspParagraphs);
  EXPECT_EQ(mem.read16(psp, 0x2C), (*m)->dos.environment_segment());
  EXPECT_EQ(mem.read8(psp, 0x80), 0);
  EXPECT_EQ(mem.read8(psp, 0x81), '\r');

  (*m)->dos.set_command_tail("REPORT.DAT /X");
  // The count takes in the leading blank but not the closing carriage return: 1 + 13 = 14.
  EXPECT_EQ(mem.read8(psp, 0x80), 14);
  EXPECT_EQ(mem.read_asciiz(psp, 0x81, 15), " REPORT.DAT /X\r");
  (*m)->dos.set_command_tail(std::string(300, 'a'));
  // The tail is cut so that the carriage return still fits: 81h + 126 is FFh, the last byte of the
  // 256-byte PSP.
  EXPECT_EQ(mem.read8(psp, 0x80), 126);
  EXPECT_EQ(mem.read8(psp, 0x81 + 126), '\r');
  (*m)->dos.set_memory_top(0x9000);
  EXPECT_EQ(mem.read16(psp, 2), 0x9000);
}

TEST(DosKernel, VectorsAreSetAndRead) {
  auto m = KernelMachine::builtin();
  Regs r;
  r.ax = 0x2523;
  r.ds = 0x1234;
  r.dx = 0x5678;
  (*m)->int21(r);
  EXPECT_EQ((*m)->memory.read32(0, 0x23 * 4), 0x12345678u);
  // Cleared so that ES and BX can only come from the call that follows.
  r = {};
  r.ax = 0x3523;
  (*m)->int21(r);
  EXPECT_EQ(r.es, 0x1234);
  EXPECT_EQ(r.bx, 0x5678);
}

TEST(DosKernel, VersionIsFivePointZero) {
  auto m = KernelMachine::builtin();
  Regs r;
  r.ax = 0x3000;
  (*m)->int21(r);
  // The major version is in AL and the minor in AH, the reverse of the usual high and low order.
  EXPECT_EQ(r.al(), 5);
  EXPECT_EQ(r.ah(), 0);
}

TEST(DosKernel, CtrlBreakFlagStartsFromConfigAndIsSet) {
  auto m = KernelMachine::with_config("BREAK=ON\n");
  Regs r;
  r.ax = 0x3300;
  (*m)->int21(r);
  EXPECT_EQ(r.dl(), 1);
  r.ax = 0x3301;
  r.dx = 0;
  (*m)->int21(r);
  r.ax = 0x3300;
  // DL starts as FFh so that the 0 read back must have been written by the call.
  r.dx = 0xFF;
  (*m)->int21(r);
  EXPECT_EQ(r.dl(), 0);
  EXPECT_FALSE((*m)->dos.break_check());
}

TEST(DosKernel, PspIsSetAndRead) {
  auto m = KernelMachine::builtin();
  uint16_t psp = (*m)->dos.psp_segment();
  // 51h and 62h both return the current PSP in BX.
  for (uint8_t fn : {0x51, 0x62}) {
    Regs r;
    r.set_ah(fn);
    (*m)->int21(r);
    EXPECT_EQ(r.bx, psp);
  }
  Regs r;
  r.ax = 0x5000;
  r.bx = 0x2222;
  (*m)->int21(r);
  r = {};
  r.ax = 0x6200;
  (*m)->int21(r);
  EXPECT_EQ(r.bx, 0x2222);
}

// The exit code is AL as an unsigned byte, so 4CFFh gives 255 and not -1. Function 00h and INT 20h
// carry no code and give 0.
TEST(DosKernel, TerminationThrowsProgramExitAndRestoresTheVectorsOfThePsp) {
  struct Case {
    const char* how;
    uint16_t ax;
    int code;
  };
  for (Case c : {Case{"4Ch", 0x4C07, 7}, Case{"4Ch", 0x4CFF, 255}, Case{"00h", 0x0000, 0},
                 Case{"INT 20h", 0, 0}}) {
    // A new machine for each case, since the one before has been terminated.
    auto m = KernelMachine::builtin();
    (*m)->dos.set_vector(0x23, FarPointer{0x0100, 0x3000});  // a program's Ctrl-Break handler
    Regs r;
    r.ax = c.ax;
    try {
      if (std::string(c.how) == "INT 20h") (*m)->int20(r);
      else (*m)->int21(r);
      // Reached only when the call comes back instead of throwing.
      ADD_FAILURE() << c.how << " returned";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.code, c.code) << c.how;
    }
    FarPointer v = (*m)->dos.vector(0x23);
    EXPECT_EQ(v.segment, 0xF000) << c.how;
    EXPECT_EQ(v.offset, 0xFF53) << c.how;
  }
}

TEST(DosKernel, FunctionsOfOtherComponentsAreNotTaken) {
  auto m = KernelMachine::builtin();
  for (uint8_t fn : {0x02, 0x09, 0x3C, 0x3D, 0x4B, 0x4E}) {
    Regs r;
    r.set_ah(fn);
    // Asked of dos directly, because its false return is what tells that the function was left for
    // another component.
    EXPECT_FALSE((*m)->dos.int21(r)) << int(fn);
  }
}

TEST(DosKernel, TooManyDeviceLinesAreWarnedNotLoaded) {
  std::string config;
  for (int i = 0; i < 12000; ++i) config += "DEVICE=C:\\D" + std::to_string(i) + ".SYS\n";
  auto m = KernelMachine::with_config(config);
  Walked w = walk_data_segment(**m);
  // The position of the first letter other than D is also the number of drivers that got in.
  size_t devices = w.types.find_first_not_of('D');
  EXPECT_GT(devices, 1000u);
  EXPECT_LT(devices, 12000u);
  // The tables behind the drivers must still be there, so the drivers may not use up the whole
  // space.
  EXPECT_EQ(w.types.substr(devices), "FXBLS");
  EXPECT_NE(m->warnings.str().find("DEVICE lines"), std::string::npos);
}

} // namespace
} // namespace pc
