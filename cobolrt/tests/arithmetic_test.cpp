// The arithmetic instruction, case by case in the style of decTest files:
// operation, operands, where the result goes, what is stored and the
// condition register. Operands are written as they are stored: digits,
// then a sign byte when the item is signed ("+", "-" or " ").
#include "data_fixture.h"

#include <cstring>
#include <random>

#include "data_layout.h"

namespace cobolrt_test {
namespace {

using cobolrt::make_word;
using Lines = std::vector<int>;

enum Op : unsigned { kAdd, kSubtract, kCompare, kMove, kMultiply, kDivide };

// An item at items + offset: its text gives the digits and the sign byte;
// shift > 0 inserts zeros, shift < 0 drops digits.
struct Operand {
  std::string text;
  int shift = 0;
  bool is_signed() const {
    return !text.empty() && (text.back() == '+' || text.back() == '-' || text.back() == ' ');
  }
  unsigned digits() const { return unsigned(text.size()) - (is_signed() ? 1 : 0); }
};

struct Target {
  unsigned digits = 0;
  bool is_signed = true;
  int shift = 0;
  bool rounded = false;
};

constexpr int kA = 0, kB = 40, kC = 80;

// The words of one operation on A (items + kA) and B (items + kB); with a
// target, word 3 and C (items + kC) follow. For MOVE, `rounded` is word 2's.
std::vector<unsigned> operation(Op op, const Operand& a, const Operand& b, const Target* c = nullptr, bool move_rounded = false,
                                int a_at = kA, int b_at = kB, int c_at = kC) {
  const bool word2 = a.shift || b.shift || c || move_rounded;
  std::vector<unsigned> w{op << 13 | (word2 ? 0x1000u : 0) | (a.is_signed() ? 0 : 0x800u) | (b.is_signed() ? 0 : 0x400u) |
                              a.digits() << 5 | b.digits(),
                          0x1000u + a_at, 0x1000u + b_at};
  if (word2)
    w.push_back(((c || move_rounded) ? 0x1000u : 0) | (a.shift > 0 ? 0x800u : 0) | (b.shift > 0 ? 0x400u : 0) |
                unsigned(std::abs(a.shift)) << 5 | unsigned(std::abs(b.shift)));
  if (c) {
    w.push_back((c->rounded ? 0x1000u : 0) | (c->is_signed ? 0 : 0x800u) | (c->shift > 0 ? 0x400u : 0) | c->digits << 5 |
                unsigned(std::abs(c->shift)));
    w.push_back(0x1000u + c_at);
  }
  return w;
}

// The instruction word and its operations; `clear` sets modifier bit 0.
std::string arithmetic(const std::vector<std::vector<unsigned>>& operations, bool clear = false) {
  unsigned count = 0;
  for (const auto& o : operations) count += unsigned(o.size());
  std::string s = words({make_word(10, count >> 7, (count & 0x7F) << 1 | (clear ? 1 : 0))});
  for (const auto& o : operations)
    for (unsigned w : o) s += words({w});
  return s;
}

class Arithmetic : public DataTest {
protected:
  // Runs with the condition register at `condition` before the instruction.
  Outcome run_with(const std::string& items, const std::string& code, int condition = 0) {
    return run(program(items + " set_store #" + std::to_string(condition << 8) + ", 0x2008\n line 1\n" + code + " stop\n"));
  }
};

struct Case {
  const char* name;
  Op op;
  Operand a, b;
  bool into_c;
  Target c;
  bool move_rounded;
  int stored_at;          // kA, kB or kC
  std::string stored;
  int condition;
};

TEST_F(Arithmetic, Operations) {
  const Case cases[] = {
      {"add -5 3 -> -2", kAdd, {"5-"}, {"3+"}, false, {}, false, kA, "2-", 0},
      {"add 5 -3 -> 2", kAdd, {"5+"}, {"3-"}, false, {}, false, kA, "2+", 0},
      {"add -5 5 -> 0", kAdd, {"5-"}, {"5+"}, false, {}, false, kA, "0+", 0},
      {"add 999 1 -> 000 size", kAdd, {"999+"}, {"001+"}, false, {}, false, kA, "000+", 3},
      {"add 12.34 into 9V9", kAdd, {"12+", 2}, {"0034+"}, true, {3, true, -1}, false, kC, "123+", 0},
      {"subtract 7 9 -> -2", kSubtract, {"7+"}, {"9+"}, false, {}, false, kA, "2-", 0},
      {"subtract -7 -9 -> 2", kSubtract, {"7-"}, {"9-"}, false, {}, false, kA, "2+", 0},
      {"subtract unsigned 3 8 -> 5", kSubtract, {"3"}, {"8"}, false, {}, false, kA, "5", 0},
      {"multiply -2 -3 -> 6 into C", kMultiply, {"2-"}, {"3-"}, true, {1, true, 0}, false, kC, "6+", 0},
      {"multiply -2 -3 -> 6 in place", kMultiply, {"2-"}, {"3-"}, false, {}, false, kA, "6+", 0},
      {"multiply 2 -3 -> -6", kMultiply, {"2+"}, {"3-"}, false, {}, false, kA, "6-", 0},
      {"multiply 9 -0 -> 0", kMultiply, {"9+"}, {"0-"}, false, {}, false, kA, "0+", 0},
      {"multiply 2.5 5 rounded", kMultiply, {"25+"}, {"5"}, true, {2, true, 0, true}, false, kC, "13+", 0},
      {"divide 70 2 -> 35", kDivide, {"7+", 1}, {"2+"}, true, {2, true, 0}, false, kC, "35+", 0},
      {"divide 7 2 -> 3", kDivide, {"7+"}, {"2+"}, true, {1, true, 0}, false, kC, "3+", 0},
      {"divide -7 2 -> -3", kDivide, {"7-"}, {"2+"}, true, {1, true, 0}, false, kC, "3-", 0},
      {"divide 7 by 0", kDivide, {"7+"}, {"0+"}, true, {2, true, 0}, false, kC, "00 ", 3},
      {"divide 7 by 0 unsigned", kDivide, {"7+"}, {"0"}, true, {2, false, 0}, false, kC, "00", 3},
      {"divide 2 3 rounded", kDivide, {"2+", 1}, {"3+"}, true, {1, true, 0, true}, false, kC, "1+", 0},
      {"move 245 rounded -> 25", kMove, {"245"}, {"00"}, false, {}, true, kB, "25", 0},
      {"move 996 rounded -> 00", kMove, {"996"}, {"00"}, false, {}, true, kB, "00", 3},
      {"move 123 -> 23", kMove, {"123+"}, {"00+"}, false, {}, false, kB, "23+", 3},
      {"move -12 shifted up", kMove, {"12-", 1}, {"000+"}, false, {}, false, kB, "120-", 0},
      {"move 1234 shifted down", kMove, {"1234-", -1}, {"000-"}, false, {}, false, kB, "123-", 0},
      {"move into B's shift", kMove, {"12+"}, {"0000+", 2}, false, {}, false, kB, "1200+", 0},
      {"move 9999 into B dropping", kMove, {"9876+"}, {"00+", -2}, false, {}, false, kB, "98+", 0},
  };
  for (const Case& c : cases) {
    const std::string items = item(kA, c.a.text) + item(kB, c.b.text) + item(kC, std::string(c.c.digits + 1, '#'));
    Outcome r = run_with(items, arithmetic({operation(c.op, c.a, c.b, c.into_c ? &c.c : nullptr, c.move_rounded)}));
    EXPECT_EQ(r.status, 0) << c.name << r.output;
    EXPECT_EQ(item_bytes(c.stored_at, int(c.stored.size())), c.stored) << c.name;
    EXPECT_EQ(condition(), c.condition) << c.name;
  }
}

// Operands of up to 19 digits with their shift are computed on machine
// integers, longer ones in limbs: each operation is run both ways (one
// operand with leading zeros that take it past 19 digits) and must store
// the same bytes and set the same condition.
TEST_F(Arithmetic, MachineIntegersAndLimbsAgree) {
  std::mt19937 rng(11);
  auto below = [&](unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); };
  auto operand = [&] {
    Operand o;
    const unsigned n = 1 + below(19);
    o.shift = below(3) == 0 ? int(below(20 - n)) : 0;
    for (unsigned k = 0; k < n; ++k) o.text += char(below(4) == 0 ? '9' : '0' + below(10));
    if (below(4) != 0) o.text += below(2) ? '-' : '+';
    return o;
  };
  const Op ops[] = {kAdd, kSubtract, kMultiply, kDivide, kCompare};
  for (int i = 0; i < 200; ++i) {
    const Op op = ops[i % 5];
    const Operand a = operand(), b = i % 7 == 0 ? Operand{"0+"} : operand();
    const Target c{1 + below(31), below(4) != 0, below(3) == 0 ? int(below(9)) - 4 : 0, below(2) == 0};
    Operand long_a = a, long_b = b;
    Operand& padded = i % 2 ? long_a : long_b;
    padded.text = std::string(20 - padded.digits() - unsigned(padded.shift), '0') + padded.text;
    auto outcome = [&](const Operand& x, const Operand& y) {
      const std::string items = item(kA, x.text) + item(kB, y.text) + item(kC, std::string(c.digits + 1, '#'));
      Outcome r = run_with(items, arithmetic({operation(op, x, y, op == kCompare ? nullptr : &c)}));
      EXPECT_EQ(r.status, 0) << r.output;
      return item_bytes(kC, int(c.digits) + 1) + " condition " + std::to_string(condition());
    };
    EXPECT_EQ(outcome(a, b), outcome(long_a, long_b))
        << "operation " << op << ": " << a.text << " shift " << a.shift << ", " << b.text << " shift " << b.shift << " into "
        << c.digits << (c.is_signed ? " signed" : "") << " shift " << c.shift << (c.rounded ? " rounded" : "");
  }
}

TEST_F(Arithmetic, Compare) {
  struct Compare { const char* a; const char* b; int condition; };
  const Compare cases[] = {
      {"0+", "0-", 1}, {"5+", "3+", 2}, {"3+", "5+", 0}, {"3-", "5-", 2}, {"0000", "0", 1}, {"12-", "1+", 0},
      {"1234567890123456789012345678901+", "1234567890123456789012345678900+", 2},
  };
  for (const Compare& c : cases) {
    Outcome r = run_with(item(kA, c.a) + item(kB, c.b), arithmetic({operation(kCompare, {c.a}, {c.b})}), 3);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(condition(), c.condition) << c.a << " against " << c.b;
    EXPECT_EQ(item_bytes(kA, int(std::strlen(c.a))), c.a) << "nothing is stored";
  }
}

// ADD into C, then a rescaling MOVE of the sum into items + 120 ROUNDED.
TEST_F(Arithmetic, TwoOperationsInOneInstruction) {
  const Target sum{3, true, 0};
  const auto add = operation(kAdd, {"125+"}, {"100+"}, &sum);
  const auto move = operation(kMove, {"000+"}, {"00+"}, nullptr, true, kC, 120);
  Outcome r = run_with(item(kA, "125+") + item(kB, "100+"), arithmetic({add, move}));
  EXPECT_EQ(item_bytes(kC, 4), "225+");
  EXPECT_EQ(item_bytes(120, 3), "23+");
  EXPECT_EQ(condition(), 0);
  // A size error in the first one stays when the second one has none.
  const Target small{2, true, 0};
  r = run_with(item(kA, "125+") + item(kB, "100+"),
               arithmetic({operation(kAdd, {"125+"}, {"100+"}, &small), operation(kMove, {"00+"}, {"0+"}, nullptr, true, kC, 120)}));
  EXPECT_EQ(item_bytes(kC, 3), "25+");
  EXPECT_EQ(item_bytes(120, 2), "3+");
  EXPECT_EQ(condition(), 3);
  // A later COMPARE sets the register anew.
  r = run_with(item(kA, "125+") + item(kB, "100+"),
               arithmetic({operation(kAdd, {"125+"}, {"100+"}, &small), operation(kCompare, {"125+"}, {"100+"})}));
  EXPECT_EQ(condition(), 2);
}

TEST_F(Arithmetic, ModifierBitZeroClearsTheConditionRegister) {
  const std::string items = item(kA, "1+") + item(kB, "2+");
  const std::string size_error_test = " branch 7, yes\n line 2\n stop\nyes: line 3\n";
  Outcome cleared = run_with(items, arithmetic({operation(kAdd, {"1+"}, {"2+"})}, true) + size_error_test, 3);
  EXPECT_EQ(cleared.lines, (Lines{1, 2}));
  EXPECT_EQ(item_bytes(kA, 2), "3+");
  Outcome kept = run_with(items, arithmetic({operation(kAdd, {"1+"}, {"2+"})}, false) + size_error_test, 3);
  EXPECT_EQ(kept.lines, (Lines{1, 3}));
}

TEST_F(Arithmetic, NonNumericOperands) {
  struct Bad { Op op; const char* a; const char* b; };
  const Bad cases[] = {{kAdd, "1*+", "1+"}, {kAdd, "1+", " 1+"}, {kMultiply, "1A+", "1+"}, {kDivide, "9+", "-+"},
                       {kCompare, "12", "1:"}, {kMove, "1}", "00"}};
  for (const Bad& c : cases) {
    Outcome r = run_with(item(kA, c.a) + item(kB, c.b), arithmetic({operation(c.op, {c.a}, {c.b})}));
    EXPECT_EQ(r.status, 5) << c.a << " " << c.b;
    EXPECT_EQ(r.output, report("NON-NUMERIC DATA", "TESTPG", 1));
  }
}

TEST_F(Arithmetic, OperationSevenIsAnObjectCodeError) {
  Outcome r = run_with("", arithmetic({{7u << 13, 0x1000, 0x1000}}));
  EXPECT_EQ(r.status, 13);
}

// Operation code 6 first: the whole instruction goes to hook 12 with the
// instruction word in CX and SI at the first operation word.
TEST_F(Arithmetic, OperationSixGoesToHook12) {
  uint16_t seen_cx = 0, seen_si = 0;
  before_run = [&] {
    auto& rt = host->runtime();
    rt.set_hook(12, rt.add_native([&](pc::Regs& r) {
      seen_cx = r.cx;
      seen_si = r.si;
      r.si = uint16_t(r.si + 4);
    }));
  };
  Outcome r = run(program(" line 1\n" + arithmetic({{6u << 13, 0x1234}}) + " line 2\n stop\n"));
  EXPECT_EQ(r.lines, (Lines{1, 2}));
  EXPECT_EQ(seen_cx, make_word(10, 0, 2 << 1));
  EXPECT_EQ(seen_si, 6 + 2 + 2) << "descriptor, line, instruction word";
}

// Service 52: the instruction word in CX, the operations at ES:SI.
TEST_F(Arithmetic, Service52) {
  const auto add = operation(kAdd, {"5-"}, {"3+"});
  std::string body = item(kA, "5-") + item(kB, "3+") + " stop\n";
  for (unsigned w : add) body += words({w});
  Outcome r = run(program(body));
  ASSERT_EQ(r.status, 0);
  auto& rt = host->runtime();
  pc::Regs regs;
  regs.cx = make_word(10, 0, 3 << 1);
  regs.es = rt.d16(cobolrt::layout::kRootSegment);
  regs.si = 8;  // after the descriptor and "stop"
  rt.call_service(52, regs);
  EXPECT_EQ(regs.si, 14);
  EXPECT_EQ(item_bytes(kA, 2), "2-");
}

}  // namespace
}  // namespace cobolrt_test
