// What the edit moves' tests cannot reach through GnuCOBOL's pictures: the
// decimal point placed by P on either side, an item's size, and a shown
// text that does not fit its picture.
#include <gtest/gtest.h>

#include "numeric_editing.h"

namespace {

using toolchain::NumericPicture;

cobolrt::Digits digits(const std::string& text, bool negative = false) {
  cobolrt::Digits d;
  d.count = unsigned(text.size());
  for (size_t i = 0; i < text.size(); ++i) d.digit[i] = uint8_t(text[i]);
  d.negative = negative;
  return d;
}

struct Case {
  const char* picture;
  const char* value;
  int scale;
  const char* shown;
};

class EditNumber : public ::testing::TestWithParam<Case> {};

TEST_P(EditNumber, Shows) {
  const Case& c = GetParam();
  NumericPicture p;
  p.symbols = c.picture;
  const auto shown = toolchain::edit_number(p, digits(c.value), c.scale);
  ASSERT_TRUE(shown.has_value()) << c.picture;
  EXPECT_EQ(*shown, c.shown) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Points, EditNumber, ::testing::Values(
    // P on the left: the point lies before the P positions.
    Case{"PP99", "0012", 4, "12"},
    Case{"PP99", "0123", 4, "23"},
    Case{"VPP99", "00012", 5, "01"},
    // P on the right: the value is counted in hundreds.
    Case{"ZZ9PP", "12399", 0, "123"},
    // Digits past the last position are cut, not rounded.
    Case{"99.9", "0129", 2, "01.2"},
    // A value scaled by P itself (scale -2) into plain positions.
    Case{"9999", "12", -2, "1200"}));

TEST(EditedItems, SizeLeavesOutVAndP) {
  EXPECT_EQ(toolchain::edited_size("ZZ9V99"), 5u);
  EXPECT_EQ(toolchain::edited_size("PPZZ9CR"), 5u);
  EXPECT_EQ(toolchain::edited_size("XXBXX"), 5u);
}

TEST(EditedItems, DeEditingWantsTheItemsSize) {
  NumericPicture p;
  p.symbols = "ZZ9.99";
  EXPECT_FALSE(toolchain::de_edit(p, "1.50", 5, 2).has_value());
  const auto v = toolchain::de_edit(p, "  1.50", 5, 2);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(std::string(v->digit, v->digit + v->count), "00150");
  EXPECT_FALSE(v->negative);
}

}  // namespace
