// Program entry, parameter binding, CALL and EXIT PROGRAM, STOP RUN.
#include "program_fixture.h"

namespace cobolrt_test {
namespace {

using Lines = std::vector<int>;
using namespace cobolrt::layout;

class Entry : public ProgramTest {
protected:
  // The stack pointer after the host pushed its own return address.
  static constexpr uint16_t kStackAtEntry = 0xFFFA;
};

TEST_F(Entry, MainProgramStateAfterEntry) {
  // The stop hook sees the INT 23h vector while the program still runs.
  uint16_t int23_offset = 0, int23_segment = 0;
  before_run = [&] {
    auto& rt = host->runtime();
    rt.set_hook(37, rt.add_native([&](pc::Regs&) {
      int23_offset = memory->read16(0, 0x23 * 4);
      int23_segment = memory->read16(0, 0x23 * 4 + 2);
    }));
  };
  Outcome r = run(program("line 1\n stop\n"));
  EXPECT_EQ(r.status, 0);
  const auto& rt = host->runtime();
  EXPECT_EQ(rt.d8(kDepth), 1);
  EXPECT_EQ(rt.d16(kTerminationSegment), machine->dos.psp_segment());
  EXPECT_EQ(rt.d16(kTermination), 0) << "STOP RUN jumps to PSP:0000";
  EXPECT_EQ(rt.d16(kRootSegment), host->programs().front().root);
  EXPECT_EQ(rt.d16(kControlBlock), host->programs().front().data_base);
  EXPECT_EQ(r.trace, (std::vector<std::string>{"start TESTPG", "line 1"}));
  // Ctrl-Break: INT 23h led to STOP RUN during the run; the vector found
  // at first entry (DOS's own) is kept, and DOS put it back at the end.
  EXPECT_EQ(int23_offset, kStopRunHandler);
  EXPECT_EQ(int23_segment, rt.code_segment());
  EXPECT_EQ(rt.d16(kSavedInt23), pc::DosKernel::kIretOffset);
  EXPECT_EQ(rt.d16(kSavedInt23 + 2), pc::DosKernel::kIretSegment);
  EXPECT_EQ(memory->read16(0, 0x23 * 4), pc::DosKernel::kIretOffset);
  EXPECT_EQ(machine->video.cursor_shape(), 0x0707) << "STOP RUN restores the normal cursor of mode 3";
}

// The normal cursor STOP RUN restores depends on the video mode: lines 7
// to 7 in modes 1, 3 and 4, lines 11 to 12 in the others.
TEST_F(Entry, StopRunCursorShapeFollowsTheVideoMode) {
  struct Case { uint8_t mode; uint16_t shape; };
  const Case cases[] = {{3, 0x0707}, {1, 0x0707}, {4, 0x0707}, {2, 0x0B0C}, {7, 0x0B0C}};
  for (const Case& c : cases) {
    before_run = [&] { memory->write8(0x40, 0x49, c.mode); };
    Outcome r = run(program("line 1\n stop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(machine->video.cursor_shape(), c.shape) << "mode " << int(c.mode);
  }
}

TEST_F(Entry, ImageLayout) {
  run(program("stop\n"));
  const auto& rt = host->runtime();
  EXPECT_EQ(rt.d16(kCodeParagraph), rt.code_segment());
  EXPECT_EQ(rt.code_segment(), rt.data_segment() + 0x78);
  for (unsigned k : {0u, 27u, 68u}) {
    EXPECT_EQ(rt.d16(service_entry(k)), kServiceCode + 4 * k);
    EXPECT_EQ(rt.d16(uint16_t(service_entry(k) + 2)), rt.code_segment());
  }
  std::string banner;
  for (int i = 0; i < 66; ++i) banner += char(rt.d8(uint16_t(kBanner + i)));
  EXPECT_EQ(banner.substr(0, 31), "\r\n RAZO RERER AVUZOZA 6.50   \r\n");
  EXPECT_EQ(banner.substr(64), "\r\n");
  EXPECT_EQ(rt.d8(kTerminatorCode), '0');
  EXPECT_EQ(rt.d8(kSubstitution + 3), '0');
  EXPECT_EQ(rt.d16(kFirstFree), 0) << "the termination step overwrote the first-free paragraph";
}

TEST_F(Entry, ExitProgramInTheMainProgramContinues) {
  Outcome r = run(program("line 1\n exit\n line 2\n stop\n"));
  EXPECT_EQ(r.lines, (Lines{1, 2}));
  EXPECT_EQ(r.status, 0);
}

TEST_F(Entry, StaticCallWithoutArguments) {
  Outcome r = run({{"MAIN", program("line 1\n call_program CALLEE0\n line 2\n stop\n", ".byte 0, 0", "", "MAIN  ")},
               {"CALLEE0", program("line 50\n exit\n line 51\n stop\n", ".byte 0, 0", "", "CALLE0")}});
  EXPECT_EQ(r.lines, (Lines{1, 50, 2})) << "count byte 0 at depth 1 is a called program";
  EXPECT_EQ(host->runtime().sp, kStackAtEntry) << "nothing pushed, nothing removed";
  EXPECT_EQ(host->runtime().d8(kDepth), 1);
  EXPECT_EQ(host->runtime().d16(kPerformTop), kPerformFirst) << "the CALL marker is gone";
  EXPECT_EQ(r.trace, (std::vector<std::string>{"start MAIN  ", "line 1", "start CALLE0", "line 50", "return",
                                               "line 2", "stop"}));
}

// Count byte 3: two descriptors. The first stores the passed address in
// base slot 3 (control-block offset 6); the second (top four bits set)
// copies the two bytes found at the passed address into scratch + 0x10.
TEST_F(Entry, StaticCallWithTwoArguments) {
  const std::string callee = program(
      "line 40\n set_add #5, 0x3000\n range_branch 0xF010, 0x30, small, good\nsmall: line 41\n exit\n"
      "good: line 42\n exit\n",
      ".byte 0, 3\n .word 6, 0xF010", "", "CALLEE");
  Outcome r = run({{"MAIN", program(".data\n.org items\n.word 7, 3\n.code\n"
                                "line 1\n call_program CALLEE, 0x1000, 0x1002\n line 2\n stop\n",
                                ".byte 0, 0", "", "MAIN  ")},
               {"CALLEE", callee}});
  EXPECT_EQ(r.lines, (Lines{1, 40, 42, 2}));
  const auto& rt = host->runtime();
  EXPECT_EQ(rt.dbe(rt.base_slot(1)), 12) << "the callee changed the caller's item";
  EXPECT_EQ(rt.sp, kStackAtEntry) << "EXIT PROGRAM removed exactly the two argument words";
  EXPECT_EQ(rt.d16(kControlBlock), host->programs().front().data_base) << "the caller's control block is back";
}

TEST_F(Entry, UnboundLinkageSlotIsDataUnavailableWhenUsed) {
  // The callee binds its one argument into base slot 3; slot 4, which
  // nothing binds, stays empty.
  Outcome r = run({{"MAIN", program("line 1\n call_program CALLEE, 0x1000\n stop\n", ".byte 0, 0", "", "MAIN  ")},
               {"CALLEE", program("line 7\n set_add #1, 0x4000\n exit\n", ".byte 0, 2\n .word 6", "", "CALLEE")}});
  EXPECT_EQ(r.output, report("DATA UNAVAILABLE", "CALLEE", 7));
  EXPECT_EQ(r.status, 2);
}

TEST_F(Entry, CallMarkerCutsAbandonedPerforms) {
  // The callee leaves a PERFORM active when it exits.
  Outcome r = run({{"MAIN", program("line 1\n call_program CALLEE\n line 2\n stop\n", ".byte 0, 0", "", "MAIN  ")},
               {"CALLEE", program("perform p, pend\n stop\np: line 30\n exit\npend: end_range\n", ".byte 0, 1", "",
                                  "CALLEE")}});
  EXPECT_EQ(r.lines, (Lines{1, 30, 2}));
  EXPECT_EQ(host->runtime().d16(kPerformTop), kPerformFirst);
}

TEST_F(Entry, MainProgramParametersThroughHook6) {
  Outcome r = run(program("range_branch 0x3000, 0x10, none, some\nnone: line 1\n stop\nsome: line 2\n stop\n",
                      ".byte 0x80, 2\n .word 6"));
  EXPECT_EQ(r.lines, (Lines{1})) << "an empty command line has length 0";
  EXPECT_NE(host->runtime().base_slot(3), 0) << "slot 3 holds the command-line item";
}

TEST_F(Entry, ErrorInACalledProgramStopsTheProcess) {
  Outcome r = run({{"MAIN", program("line 1\n call_program CALLEE\n line 2\n stop\n", ".byte 0, 0", "", "MAIN  ")},
               {"CALLEE", program("line 9\n .word 0xA800\n", ".byte 0, 1", "", "CALLEE")}});
  EXPECT_EQ(r.output, report("OBJ. CODE ERROR ", "CALLEE", 9));
  EXPECT_EQ(r.lines, (Lines{1, 9}));
  EXPECT_EQ(r.status, 13);
}

TEST_F(Entry, RecursiveCallsFillThePerformStack) {
  // A program that calls itself: each entry pushes a CALL marker; the 26th
  // finds the stack full.
  Outcome r = run({{"MAIN", program("line 1\n call_program SELF\n stop\n", ".byte 0, 0", "", "MAIN  ")},
               {"SELF", program("line 2\n call_program SELF\n exit\n", ".byte 0, 1", "", "SELF  ")}});
  EXPECT_EQ(r.status, 6);
  EXPECT_EQ(r.lines.size(), 26u);
}

TEST_F(Entry, ServiceOfALaterPartReportsFeatureUnimplemented) {
  // Opcode 28 goes to hook 11, an extension instruction the host does
  // not carry out (hook 10, opcode 27, carries its sort instructions).
  Outcome r = run(program("line 5\n .word 0xE000\n stop\n"));
  EXPECT_EQ(r.output, report("FEATURE UNIMPL. ", "TESTPG", 5));
  EXPECT_EQ(r.status, 14);
}

TEST_F(Entry, MemoryAreasAreCarvedAtEntry) {
  // Mode 3 from the identification block: area B from the first free
  // offset to the middle, area A from two bytes after it to the top.
  Outcome r = run(program("stop\n", ".byte 0, 0", "", "TESTPG", 3));
  EXPECT_EQ(r.status, 0);
  auto& rt = host->runtime();
  EXPECT_EQ(rt.d8(kAreaMode), 3);
  EXPECT_EQ(rt.d16(kAreaBStart), 16 * (rt.d16(kPastModule) - rt.data_segment()));
  EXPECT_EQ(rt.d16(kAreaAStart), rt.d16(kAreaBEnd) + 2);
  EXPECT_EQ(rt.d16(kAreaAEnd), 0xFFFE) << "64 KB or more above the data segment";
  EXPECT_GE(rt.d16(kAreaBEnd) - rt.d16(kAreaBStart), 0x400);
}

TEST_F(Entry, AreaServices) {
  run(program("stop\n", ".byte 0, 0", "", "TESTPG", 3));
  auto& rt = host->runtime();
  pc::Regs a;
  a.set_al(2);
  a.bx = 100;
  rt.call_service(55, a);
  EXPECT_FALSE(a.carry());
  EXPECT_EQ(a.dx, rt.d16(kAreaBStart));
  pc::Regs b;
  b.set_al(2);
  b.bx = 10;
  rt.call_service(55, b);
  EXPECT_EQ(b.dx, rt.d16(kAreaBStart) + 100);
  pc::Regs huge;
  huge.set_al(2);
  huge.bx = 0xFFF0;
  rt.call_service(55, huge);
  EXPECT_TRUE(huge.carry()) << "a block past 64 KB does not fit";
  EXPECT_EQ(rt.d16(kAreaBPointer), rt.d16(kAreaBStart) + 110) << "a failed allocation changes nothing";
  pc::Regs release;
  release.set_al(0);
  rt.call_service(56, release);
  EXPECT_EQ(rt.d16(kAreaBPointer), 0);
  pc::Regs claim;
  claim.set_al(1);
  rt.call_service(55, claim);
  EXPECT_EQ(claim.dx, rt.d16(kAreaAStart));
  EXPECT_EQ(claim.bx, rt.d16(kAreaAEnd));
  EXPECT_NE(rt.d16(kAreaAInUse), 0);
}

}  // namespace
}  // namespace cobolrt_test
