// The memory areas: their set-up at entry with the room the PSP leaves,
// the later set-ups that change the mode, and area A claimed while area
// B has borrowed its space (hook 26).
#include "program_fixture.h"

namespace cobolrt_test {
namespace {

using namespace cobolrt::layout;

class MemoryAreas : public ProgramTest {
protected:
  // Before the entry, the PSP's memory top is set so that `bytes` lie
  // between the first free offset and the top.
  void leave_free(unsigned bytes) {
    before_run = [this, bytes] {
      auto& rt = host->runtime();
      const uint16_t first_free = rt.d16(kFirstFree);
      memory->write16(host->psp(), 2, uint16_t(first_free + 1 + bytes / 16));
    };
  }
  cobolrt::Runtime& rt() { return host->runtime(); }
  pc::Regs service(unsigned k, uint8_t al, uint16_t bx = 0) {
    pc::Regs r;
    r.set_al(al);
    r.bx = bx;
    rt().call_service(k, r);
    return r;
  }
};

TEST_F(MemoryAreas, ModeThreeWithThreeThousandBytesFree) {
  leave_free(3000);
  Outcome r = run(program("stop\n", ".byte 0, 0", "", "TESTPG", 3));
  EXPECT_EQ(r.status, 0) << r.output;
  const int b = rt().d16(kAreaBEnd) - rt().d16(kAreaBStart), a = rt().d16(kAreaAEnd) - rt().d16(kAreaAStart);
  EXPECT_NEAR(b, 1500, 16);
  EXPECT_NEAR(a, 1500, 16);
  EXPECT_EQ(rt().d16(kAreaAStart), rt().d16(kAreaBEnd) + 2);
  EXPECT_EQ(rt().d16(kAreaBStart) % 2, 0);
  EXPECT_EQ(rt().d16(kAreaBEnd) % 2, 0);
}

TEST_F(MemoryAreas, ModeThreeWithEighteenHundredBytesFreeNeedsMoreMemory) {
  leave_free(1800);
  Outcome r = run(program("line 1\n stop\n", ".byte 0, 0", "", "TESTPG", 3));
  EXPECT_EQ(r.output, report("NEED MORE MEMORY", "TESTPG", 0));
  EXPECT_EQ(r.status, 25);
  EXPECT_TRUE(r.lines.empty()) << "the check comes before the first instruction";
}

TEST_F(MemoryAreas, ModeZeroCarvesNothing) {
  leave_free(100);
  Outcome r = run(program("stop\n", ".byte 0, 0", "", "TESTPG", 0));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(rt().d8(kAreaMode), 0);
}

struct LaterCase {
  const char* what;
  uint8_t first, claim_a, request;
  uint8_t mode_after;
  bool b_empty_at_a;  // area B: start and end at area A's start
};

class LaterSetUp : public MemoryAreas, public ::testing::WithParamInterface<LaterCase> {};

TEST_P(LaterSetUp, ChangesTheAreasAsTheModeAsks) {
  const LaterCase& c = GetParam();
  Outcome r = run(program("stop\n", ".byte 0, 0", "", "TESTPG", c.first));
  ASSERT_EQ(r.status, 0);
  if (c.claim_a) service(55, 1);
  const uint16_t a_start = rt().d16(kAreaAStart);
  service(54, c.request);
  EXPECT_EQ(rt().d8(kAreaMode), c.mode_after) << c.what;
  if (c.b_empty_at_a) {
    EXPECT_EQ(rt().d16(kAreaBStart), a_start) << c.what;
    EXPECT_EQ(rt().d16(kAreaBEnd), a_start) << c.what;
  } else if (c.mode_after == 3) {
    EXPECT_EQ(rt().d16(kAreaAStart), rt().d16(kAreaBEnd) + 2) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaterSetUp,
    ::testing::Values(LaterCase{"mode 1, area A free, asks 2", 1, 0, 2, 3, false},
                      LaterCase{"mode 1, area A in use, asks 3", 1, 1, 3, 1, true},
                      LaterCase{"mode 2 asks 1", 2, 0, 1, 3, false},
                      LaterCase{"mode 3 asks 1: nothing changes", 3, 0, 1, 3, false},
                      LaterCase{"mode 1 asks 1: nothing changes", 1, 0, 1, 1, false}));

TEST_F(MemoryAreas, ClaimingAreaAAsksAreaBsOwnerForItsSpace) {
  uint16_t hook_bx = 0, hook_cx = 0;
  int calls = 0;
  before_run = [&] {
    auto& r = host->runtime();
    r.set_hook(26, r.add_native([&](pc::Regs& h) {
      ++calls;
      hook_bx = h.bx;
      hook_cx = h.cx;
      h.bx = r.d16(kAreaBStart);  // all of area B given back
    }));
  };
  Outcome r = run(program("stop\n", ".byte 0, 0", "", "TESTPG", 3));
  ASSERT_EQ(r.status, 0);
  const uint16_t b_start = rt().d16(kAreaBStart), a_start = rt().d16(kAreaAStart);
  // Area A is free: area B may borrow its space.
  pc::Regs big = service(55, 2, uint16_t(a_start - b_start + 40));
  ASSERT_FALSE(big.carry());
  EXPECT_EQ(big.dx, b_start);
  pc::Regs claim = service(55, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(hook_bx, a_start - 2);
  EXPECT_EQ(hook_cx, b_start + (a_start - b_start + 40) - (a_start - 2));
  EXPECT_EQ(rt().d16(kAreaBPointer), b_start) << "the pointer the hook returned";
  EXPECT_EQ(claim.dx, a_start);
  EXPECT_EQ(claim.bx, rt().d16(kAreaAEnd));
  // With area A in use, area B stops short of it.
  pc::Regs reach = service(55, 2, uint16_t(a_start - b_start));
  EXPECT_TRUE(reach.carry());
  service(56, 1);
  EXPECT_EQ(rt().d16(kAreaAInUse), 0) << "released";
  pc::Regs again = service(55, 2, uint16_t(a_start - b_start));
  EXPECT_FALSE(again.carry()) << "area A free again: area B may borrow it";
}

}  // namespace
}  // namespace cobolrt_test
