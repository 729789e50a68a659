// Binary conversion between 16-bit binary items and display digits.
#include "data_fixture.h"

namespace cobolrt_test {
namespace {

using cobolrt::make_word;
using namespace std::string_literals;

class BinaryConvert : public DataTest {};

// Field a in modifier bits 4-0, field b in bits 9-5 of the word.
unsigned conversion(unsigned a, unsigned b, bool cell = false) {
  return make_word(17, (cell ? 4 : 0) | (b >> 3), (b & 7) << 5 | a);
}

// X at items + 0, Y at items + 64 (filled with "#" beyond what is written).
TEST_F(BinaryConvert, FieldPairs) {
  struct Case { unsigned a, b; std::string x; std::string expected; bool overflow; };
  const Case cases[] = {
      {0, 0, "\x12\x34"s, "\x12\x34"s, false},                // copy
      {0, 5, "\xFF\x85"s, "00123-", false},                   // -123 with its sign byte
      {0, 3, "\x04\xD2"s, "234+", false},                     // 1234: higher digits lost
      {0, 5, "\x80\x00"s, "32768-", false},
      {19, 3, "\xFF\x85"s, "123", false},                     // the magnitude only
      {19, 18, "\x7F\xFF"s, "000000000000032767", false},
      {5, 0, "00123-", "\xFF\x85"s, false},                   // display to binary
      {5, 0, "00123+", "\x00\x7B"s, false},
      {3, 19, "12}", "\xFF\x88"s, false},                     // an overpunch "}" is negative: -120
      {3, 19, "J00", "\xFF\x9C"s, false},                     // -100
      {5, 19, "65535", "\xFF\xFF"s, false},
      {5, 19, "70000", "\x11\x70"s, true},                    // 70000 mod 65536, no sign
      {6, 0, "070000-", "\x11\x70"s, true},
      {6, 19, "655360", "\x00\x00"s, true},                   // the value when the overflow is seen
      {6, 19, "999999", "\x86\x9F"s, true},                   // 99999 mod 65536
  };
  int i = 0;
  for (const Case& c : cases) {
    Outcome r = run(program(item(0, c.x) + item(64, "####################") +
                            words({conversion(c.a, c.b), 0x1000, 0x1040}) + " stop\n"));
    EXPECT_EQ(r.status, 0) << "case " << i;
    EXPECT_EQ(hex_bytes(item_bytes(64, int(c.expected.size()) + 1)), hex_bytes(c.expected + "#")) << "case " << i;
    EXPECT_EQ(condition(), c.overflow ? 3 : 0) << "case " << i;
    ++i;
  }
}

TEST_F(BinaryConvert, IntoAnIntegerCell) {
  Outcome r = run(program(item(0, "00042-") + words({conversion(5, 0, true), 0x1000, 3}) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(int16_t(cell_value(3)), -42);
}

TEST_F(BinaryConvert, MeaninglessFieldPairsAreObjectCodeErrors) {
  const std::pair<unsigned, unsigned> pairs[] = {{0, 19}, {19, 0}, {19, 19}, {1, 1}, {20, 0}, {0, 20}, {31, 31}, {7, 5}};
  for (auto [a, b] : pairs) {
    Outcome r = run(program(" line 4\n" + words({conversion(a, b), 0x1000, 0x1040}) + " stop\n"));
    EXPECT_EQ(r.status, 13) << a << ", " << b;
    EXPECT_EQ(r.output, report("OBJ. CODE ERROR ", "TESTPG", 4));
  }
}

TEST_F(BinaryConvert, NonNumericDigits) {
  for (const char* text : {"1*3", "12 ", "1+3"}) {
    Outcome r = run(program(item(0, text) + " line 6\n" + words({conversion(3, 19), 0x1000, 0x1040}) + " stop\n"));
    EXPECT_EQ(r.status, 5) << text;
    EXPECT_EQ(r.output, report("NON-NUMERIC DATA", "TESTPG", 6));
  }
}

}  // namespace
}  // namespace cobolrt_test
