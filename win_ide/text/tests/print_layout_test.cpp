#include "print_layout.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(LayOutPrint, PagesFromTheDefaultFontMetrics) {
  const struct {
    PrinterMetrics metrics;
    long lines;
    PrintLayout layout;
  } cases[] = {
      // 10 + 2 high: 3 lines of 12 in 36 (plus 11 left over); 50 / 5 = 10 wide.
      {{10, 2, 5, 50, 47}, 3, {12, 10, 3, 1}},
      {{10, 2, 5, 50, 47}, 4, {12, 10, 3, 2}},  // one page's worth plus one
      {{10, 2, 5, 54, 47}, 6, {12, 10, 3, 2}},
      {{10, 2, 5, 50, 47}, 7, {12, 10, 3, 3}},
      {{50, 0, 20, 4800, 6600}, 1, {50, 240, 132, 1}},
      // No whole line fits, or the font has no size: nothing can be printed.
      {{10, 2, 5, 50, 11}, 4, {12, 10, 0, 0}},
      {{0, 0, 5, 50, 47}, 4, {0, 0, 0, 0}},
      {{10, 2, 0, 50, 47}, 4, {12, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PrintLayout got = LayOutPrint(c.metrics, c.lines);
    EXPECT_EQ(got.line_height, c.layout.line_height);
    EXPECT_EQ(got.line_width, c.layout.line_width);
    EXPECT_EQ(got.lines_per_page, c.layout.lines_per_page);
    EXPECT_EQ(got.pages, c.layout.pages) << c.lines << " lines";
  }
}

TEST(PageOrder, CollatedAndUncollatedCopies) {
  using Order = std::vector<long>;
  EXPECT_EQ(PageOrder(3, 1, true), (Order{0, 1, 2}));
  EXPECT_EQ(PageOrder(3, 1, false), (Order{0, 1, 2}));
  EXPECT_EQ(PageOrder(2, 2, true), (Order{0, 1, 0, 1}));
  EXPECT_EQ(PageOrder(2, 2, false), (Order{0, 0, 1, 1}));
  EXPECT_EQ(PageOrder(0, 2, true), Order{});
}

}  // namespace
}  // namespace wq
