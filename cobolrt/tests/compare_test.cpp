// Alphanumeric compare, class tests and condition-name tests, each ending
// in its conditional branch.
#include <cstring>

#include "data_fixture.h"

namespace cobolrt_test {
namespace {

using cobolrt::make_control;
using cobolrt::make_word;
using Lines = std::vector<int>;

class Compare : public DataTest {};

// A at items + 0, B at items + 64; the branch goes to `yes` on the test code.
TEST_F(Compare, AlphanumericCompare) {
  struct Case {
    const char* a; const char* b;
    bool flag; int extra; unsigned length, test;
    int condition; bool taken;
  };
  const Case cases[] = {
      {"AB", "AB  ", true, 2, 2, 5, 1, true},     // B longer: its rest is spaces, equal
      {"AB", "AB C", true, 2, 2, 4, 2, true},     // "AB C" is higher; less (reversed) branches
      {"AB", "AB C", true, 2, 2, 6, 2, false},    // and greater does not
      {"AB", "AB C", true, 2, 2, 5, 2, false},
      {"AB C", "AB", false, 2, 2, 6, 2, true},    // A longer: A is higher
      {"AB\x01 ", "AB", false, 2, 2, 4, 0, true}, // a byte below the space
      {"ABD", "ABC", false, 0, 3, 6, 2, true},
      {"AB", "AC  ", true, 2, 2, 4, 0, true},     // decided before the rest: no reversal
      {"\xE0", "A", false, 0, 1, 6, 2, true},     // unsigned bytes
      {"***", "*", true, 0, 3, 5, 1, true},       // figurative: B's first byte repeated
      {"**+", "*", true, 0, 3, 4, 2, false},
      {"", "", false, 0, 0, 5, 1, true},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string body = item(0, c.a) + item(64, c.b);
    body += words({make_word(8, c.flag ? 4 : 0, c.extra ? 1 : 0)});
    if (c.extra) body += words({unsigned(c.extra)});
    body += words({0x1000, 0x1040, c.length << 3 | c.test}) + " .addr yes\n" + then_branch_lines();
    Outcome r = run(program(body));
    EXPECT_EQ(r.lines, (Lines{c.taken ? 2 : 1})) << "case " << i;
    EXPECT_EQ(condition(), c.condition) << "case " << i;
    ++i;
  }
}

TEST_F(Compare, ClassTests) {
  struct Case { const char* bytes; unsigned modifier, length; bool holds; };
  constexpr unsigned kAlphabetic = 2, kPacked = 4;
  auto form = [](unsigned f) { return f << 3; };
  const Case cases[] = {
      {"AB Z", kAlphabetic, 4, true},
      {"ABc", kAlphabetic, 3, false},   // lower case fails
      {"A1", kAlphabetic, 2, false},
      {"", kAlphabetic, 0, true},
      {"123", form(4), 3, true},
      {"12A", form(4), 3, false},
      {"", form(0), 0, true},
      {"12 ", form(0), 3, false},
      {"+123", form(2), 3, true},        // leading separate
      {"*123", form(2), 3, false},
      {" 123", form(2), 3, true},
      {"123-", form(1), 3, true},        // trailing separate
      {"123*", form(1), 3, false},
      {"12}", form(5), 3, true},         // trailing overpunch
      {"12R", form(5), 3, true},
      {"1}2", form(5), 3, false},
      {"J23", form(6), 3, true},         // leading overpunch
      {"2J3", form(6), 3, false},
      {"\x12\x3C", kPacked, 3, true},
      {"\x12\x3D", kPacked, 3, true},
      {"\x12\x3F", kPacked, 3, true},
      {"\x12\x3A", kPacked, 3, false},   // bad sign nibble
      {"\x1A\x3C", kPacked, 3, false},   // bad digit nibble
      {"\x01\x23\x4C", kPacked, 4, true},
      {"\xF1\x23\x4C", kPacked, 4, false},  // the pad nibble is a digit too
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string body = item(0, std::string(c.bytes, std::strlen(c.bytes)));
    // sense set: branch when the class holds
    body += words({make_word(24, 0, c.modifier), 0x1000, c.length << 3 | 4}) + " .addr yes\n" + then_branch_lines();
    Outcome r = run(program(body));
    EXPECT_EQ(r.lines, (Lines{c.holds ? 2 : 1})) << "case " << i << " " << c.bytes;
    EXPECT_EQ(condition(), c.holds ? 1 : 0) << "case " << i;
    ++i;
  }
  // Sense clear branches when the class does not hold.
  Outcome r = run(program(item(0, "ab") + words({make_word(24, 0, kAlphabetic), 0x1000, 2 << 3}) + " .addr yes\n" +
                          then_branch_lines()));
  EXPECT_EQ(r.lines, (Lines{2}));
}

// Values: 0xC1 and a character, or references to items at items + 64 on.
TEST_F(Compare, ConditionNames) {
  struct Case { const char* variable; bool thru; std::vector<unsigned> values; unsigned length; bool holds; };
  const Case cases[] = {
      {"K", true, {0xC141, 0xC14D}, 1, true},   // THRU "A" "M"
      {"Z", true, {0xC141, 0xC14D}, 1, false},
      {"A", true, {0xC141, 0xC14D}, 1, true},
      {"M", true, {0xC141, 0xC14D}, 1, true},
      {"Z", true, {0xC141, 0xC14D, 0xC150, 0xC15A}, 1, false},  // only the first pair counts
      {"BB", false, {0x1040, 0x1042}, 2, true},   // "AA", "BB"
      {"CC", false, {0x1040, 0x1042}, 2, false},
      {"  ", false, {0xC12A, 0xC120}, 2, true},   // "*" repeated, then " " repeated
      {"AB", true, {0x1040, 0x1042}, 2, true},    // "AA" THRU "BB"
      {"BC", true, {0x1040, 0x1042}, 2, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string body = item(0, c.variable) + item(64, "AABB");
    body += words({make_control(10, 0), unsigned(c.thru) | unsigned(c.values.size()) << 1, 0x1000});
    for (unsigned v : c.values) body += words({v});
    body += words({c.length << 3 | 4}) + " .addr yes\n" + then_branch_lines();
    Outcome r = run(program(body));
    EXPECT_EQ(r.lines, (Lines{c.holds ? 2 : 1})) << "case " << i;
    EXPECT_EQ(condition(), c.holds ? 0 : 2) << "case " << i;
    ++i;
  }
}

}  // namespace
}  // namespace cobolrt_test
