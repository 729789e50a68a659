// Alphanumeric MOVE and the numeric move between the numeric kinds.
#include "data_fixture.h"

#include "data_layout.h"

#include <random>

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

// The numeric move between display kinds as defined: every digit through
// the overpunch table (a negative overpunch or a "-" sign byte makes the
// number negative), the digits right-aligned after the scale, digits lost
// on the left a size error, the sign written in the receiving kind.
struct DisplayMove {
  std::string bytes;  // the receiving item
  bool lost = false;
};
DisplayMove reference_move(unsigned from_kind, unsigned n, const std::string& from, int scale, unsigned to_kind, unsigned m) {
  const unsigned from_form = (from_kind >> 1) & 7, to_form = (to_kind >> 1) & 7;
  const std::string text = from.substr(from_form == 2 ? 1 : 0, n);
  bool negative = (from_form == 2 && from[0] == '-') || (from_form == 1 && from[n] == '-');
  std::string digits;
  for (char c : text) {
    const std::string positive = "{ABCDEFGHI", negatives = "}JKLMNOPQR";
    if (positive.find(c) != std::string::npos) digits += char('0' + positive.find(c));
    else if (negatives.find(c) != std::string::npos) {
      digits += char('0' + negatives.find(c));
      negative = true;
    } else {
      digits += c;
    }
  }
  // Scale s > 0 drops s digits at the right, s < 0 appends zeros.
  std::string value = scale >= 0 ? digits.substr(0, n - std::min<unsigned>(n, unsigned(scale))) : digits + std::string(unsigned(-scale), '0');
  DisplayMove out;
  if (value.size() > m) {
    out.lost = value.substr(0, value.size() - m).find_first_not_of('0') != std::string::npos;
    value = value.substr(value.size() - m);
  }
  std::string t = std::string(m - value.size(), '0') + value;
  auto punch = [&](char& c) { c = c == '0' ? (negative ? '}' : '{') : char((negative ? 'J' : 'A') + c - '1'); };
  if (m > 0 && to_form == 5) punch(t[m - 1]);
  if (m > 0 && to_form == 6) punch(t[0]);
  if (to_form == 1) t += negative ? '-' : '+';
  if (to_form == 2) t = (negative ? "-" : "+") + t;
  out.bytes = t;
  return out;
}

// Random display items of every kind, digit count and scale, some with an
// overpunch away from the sign digit, some receiving items overlapping the
// sending one: the move stores what the definition says.
TEST_F(DataMove, DisplayMovesAgainstTheDefinition) {
  std::mt19937 rng(5);
  auto below = [&](unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); };
  const unsigned kinds[] = {2, 4, 6, 8, 10, 12};
  const std::string positive = "{ABCDEFGHI", negatives = "}JKLMNOPQR";
  int failures = 0;
  for (int i = 0; i < 400 && failures < 5; ++i) {
    const unsigned from_kind = kinds[below(6)], to_kind = kinds[below(6)];
    const unsigned n = below(32), m = below(32);
    const int scale = int(below(13)) - 6;
    const unsigned form = (from_kind >> 1) & 7;
    std::string text;
    for (unsigned k = 0; k < n; ++k) text += char(below(3) == 0 ? '0' : '0' + below(10));
    auto punch = [&](unsigned at) {
      const unsigned d = unsigned(text[at] - '0');
      text[at] = below(2) ? negatives[d] : positive[d];
    };
    if (n > 0 && form == 5) punch(n - 1);
    if (n > 0 && form == 6) punch(0);
    if (n > 0 && below(8) == 0) punch(below(n));
    std::string from = text;
    const char signs[] = {'+', '-', ' '};
    if (form == 1) from += signs[below(3)];
    if (form == 2) from = signs[below(3)] + from;
    const int to_at = below(6) == 0 ? int(below(unsigned(from.size()) + 1)) : 64;
    const DisplayMove want = reference_move(from_kind, n, from, scale, to_kind, m);
    std::string move = words({make_word(11, 0, (from_kind >> 1) << 5 | n),
                              unsigned(scale & 0x7F) << 9 | to_kind << 5 | m, 0x1000, 0x1000u + unsigned(to_at)});
    Outcome r = run(program(item(0, from) + move + " stop\n"));
    const std::string got = item_bytes(to_at, int(want.bytes.size()));
    if (r.status != 0 || got != want.bytes || condition() != (want.lost ? 3 : 0)) {
      ++failures;
      ADD_FAILURE() << "kind " << from_kind << " " << n << " digits \"" << from << "\" scale " << scale << " to kind " << to_kind
                    << " " << m << " digits at " << to_at << ": got \"" << got << "\" condition " << condition() << ", want \""
                    << want.bytes << "\"" << (want.lost ? " size error" : "");
    }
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
