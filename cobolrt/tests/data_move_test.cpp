// Alphanumeric MOVE and the numeric move between the numeric kinds.
#include "data_fixture.h"

#include "data_layout.h"

namespace cobolrt_test {
namespace {

using cobolrt::make_word;
using namespace std::string_literals;

class DataMove : public DataTest {};

// Sending item at items + 0, receiving at items + 64 (filled with "#").
TEST_F(DataMove, AlphanumericMove) {
  struct Case { const char* from; unsigned short_length; bool fill; unsigned sending, receiving; bool justified; const char* expected; };
  const Case cases[] = {
      {"AB", 0, false, 2, 4, false, "AB  ##"},
      {"AB", 0, false, 2, 4, true, "  AB##"},
      {"ABCD", 0, false, 4, 2, true, "CD####"},
      {"ABCD", 0, false, 4, 2, false, "AB####"},
      {"ABC", 0, false, 3, 3, true, "ABC###"},
      {"ABCD", 3, false, 0, 0, false, "ABC###"},   // short form: L bytes
      {"*XY", 4, true, 0, 0, false, "****##"},     // fill with the first byte
      {"-XY", 0, true, 3, 5, true, "-----#"},      // long form fill: the whole receiving length
      {"", 0, false, 0, 3, false, "   ###"},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string body = item(0, c.from) + item(64, "######");
    body += words({make_word(22, (c.fill ? 4 : 0) | (c.short_length >> 8), c.short_length & 0xFF), 0x1000, 0x1040});
    if (c.short_length == 0) body += words({c.sending, c.receiving | (c.justified ? 0x8000 : 0)});
    Outcome r = run(program(body + " stop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(item_bytes(64, 6), c.expected) << "case " << i;
    ++i;
  }
}

TEST_F(DataMove, OverlappingMoveCopiesForward) {
  // From items + 0 to items + 1: the first byte spreads, as a byte-wise move does.
  Outcome r = run(program(item(0, "ABCD") + words({make_word(22, 0, 3), 0x1000, 0x1001}) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(item_bytes(0, 4), "AAAA");
}

// Kinds: 1 packed, 2 trailing separate, 4 leading separate, 6 and 8
// unsigned, 10 trailing overpunch, 12 leading overpunch.
struct NumericCase {
  unsigned from_kind, from_digits;
  std::string from;
  int scale;
  unsigned to_kind, to_digits;
  std::string expected;
  bool size_error;
};

std::string numeric_move(const NumericCase& c) {
  return words({make_word(11, c.from_kind & 1, (c.from_kind >> 1) << 5 | c.from_digits),
                unsigned(c.scale & 0x7F) << 9 | c.to_kind << 5 | c.to_digits, 0x1000, 0x1040});
}

TEST_F(DataMove, NumericMove) {
  const NumericCase cases[] = {
      {8, 3, "123", 0, 8, 2, "23", true},                 // a significant digit lost
      {8, 3, "023", 0, 8, 2, "23", false},
      {8, 4, "1234", 1, 8, 3, "123", false},              // scale 1: truncated, not rounded
      {8, 4, "1239", 1, 8, 3, "123", false},
      {8, 2, "12", -2, 8, 4, "1200", false},              // zeros at the right end
      {8, 2, "12", -2, 8, 3, "200", true},
      {8, 2, "45", 0, 8, 5, "00045", false},
      {10, 3, "12}", 0, 2, 3, "120-", false},             // "12}" is -120
      {10, 3, "12}", 0, 10, 3, "12}", false},             // and written back unchanged
      {10, 3, "12C", 0, 4, 4, "+0123", false},
      {12, 2, "J2", 0, 2, 2, "12-", false},               // leading overpunch
      {2, 3, "120-", 0, 12, 3, "J20", false},
      {4, 3, "+007", 0, 10, 3, "00G", false},
      {4, 3, "-000", 0, 10, 3, "00}", false},             // a negative zero keeps its sign
      {2, 3, "123 ", 0, 2, 3, "123+", false},             // any byte but "-" is positive
      {8, 3, "123", 0, 1, 3, "\x12\x3C", false},           // to packed
      {4, 2, "-12", 0, 1, 4, "\x00\x01\x2D"s, false},   // even count: a zero half byte first
      {1, 3, "\x12\x3D", 0, 2, 3, "123-", false},          // from packed
      {1, 3, "\x12\x3F", 0, 2, 5, "00123+", false},
      {1, 4, "\x01\x23\x4C", 0, 1, 3, "\x23\x4C", true},
      {1, 4, "\x01\x23\x4C", 1, 8, 3, "123", false},       // the scale applies to packed items too
      {8, 0, "", 0, 2, 2, "00+", false},
  };
  int i = 0;
  for (const NumericCase& c : cases) {
    Outcome r = run(program(item(0, c.from) + item(64, "########") + numeric_move(c) + " stop\n"));
    EXPECT_EQ(r.status, 0) << "case " << i;
    EXPECT_EQ(hex_bytes(item_bytes(64, int(c.expected.size()))), hex_bytes(c.expected)) << "case " << i;
    EXPECT_EQ(item_bytes(64 + int(c.expected.size()), 1), "#") << "case " << i << ": nothing past the item";
    EXPECT_EQ(condition(), c.size_error ? 3 : 0) << "case " << i;
    ++i;
  }
}

TEST_F(DataMove, NonNumericSendingData) {
  const NumericCase cases[] = {
      {8, 3, "1*3", 0, 8, 3, "", false},
      {2, 3, "1 3+", 0, 8, 3, "", false},
      {1, 3, "\x1A\x3C", 0, 8, 3, "", false},
      {8, 3, "1*3", 2, 8, 1, "", false},  // also among digits the scale drops
  };
  for (const NumericCase& c : cases) {
    Outcome r = run(program(item(0, c.from) + " line 7\n" + numeric_move(c) + " stop\n"));
    EXPECT_EQ(r.status, 5) << c.from;
    EXPECT_EQ(r.output, report("NON-NUMERIC DATA", "TESTPG", 7));
  }
}

// Service 53 is the same move with its instruction word in CX and its
// operands at ES:SI; SI comes back past them.
TEST_F(DataMove, Service53) {
  const NumericCase c{10, 3, "12}", 0, 2, 3, "120-", false};
  // The descriptor takes code offsets 0-5, "stop" 6-7: the operands start at 8.
  Outcome r = run(program(item(0, c.from) + " stop\n" + words({unsigned(c.to_kind << 5 | c.to_digits), 0x1000, 0x1040})));
  ASSERT_EQ(r.status, 0);
  auto& rt = host->runtime();
  pc::Regs regs;
  regs.cx = make_word(11, 0, 5 << 5 | 3);
  regs.es = rt.d16(cobolrt::layout::kRootSegment);
  regs.si = 8;
  rt.call_service(53, regs);
  EXPECT_EQ(regs.si, 14);
  EXPECT_EQ(item_bytes(64, 4), "120-");
}

}  // namespace
}  // namespace cobolrt_test
