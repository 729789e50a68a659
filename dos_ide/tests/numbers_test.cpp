// VAL, INPUT of a number and CINT's rounding.
#include "numbers.h"

#include <string>

#include "quillet_fixture.h"
#include "basic_runtime.h"

namespace quillet {
namespace {

// Blanks are skipped even between digits, so "1 2 " is 12. An exponent letter without digits is
// dropped: "1E" is 1.
TEST(Numbers, ValReadsTheNumberAtTheStart) {
  const std::pair<std::string, double> cases[] = {
      {"0012", 12},  {"  12", 12}, {"1 2 ", 12},  {"12ab", 12}, {"abcd", 0}, {"", 0},
      {"-3: x", -3}, {"1.5", 1.5}, {"2E2:", 200}, {"1E", 1},    {".", 0},    {"+7", 7},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Val(text), value) << text;
}

// The whole text must be a number, blanks around it aside; the number itself may have a fraction.
// "12x" is refused here, while Val would take the 12.
TEST(Numbers, TypedNumberTakesOnlyAWholeNumber) {
  EXPECT_EQ(TypedNumber(" 12 "), 12.0);
  EXPECT_EQ(TypedNumber("-1.5"), -1.5);
  EXPECT_EQ(TypedNumber("3e1"), 30.0);
  for (const char* text : {"", "   ", "abc", "12x", "1E", "-", "."})
    EXPECT_FALSE(TypedNumber(text).has_value()) << text;
}

TEST(Numbers, RoundingGoesHalfToEvenAndStaysInSixteenBits) {
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(3.5), 4);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(1.4), 1);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt16(-32768), -32768);
  // 32767.5 lies halfway and rounds to the even 32768, one above the range, while 32767.4 still
  // fits.
  for (double v : {32767.5, -32769.0, 1e9}) {
    try {
      RoundToInt16(v);
      ADD_FAILURE() << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), code::kOverflow) << v;
    }
  }
}

} // namespace
} // namespace quillet
