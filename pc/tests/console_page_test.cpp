// The page as the Windows console shows it: glyphs, attributes, the
// rectangle of changed cells, the cursor's height and the message of a
// window too small.
#include "console_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pc {
namespace {

std::vector<uint8_t> blank_page() {
  std::vector<uint8_t> page(4000);
  for (size_t i = 0; i < page.size(); i += 2) {
    page[i] = ' ';
    page[i + 1] = 0x07;
  }
  return page;
}

struct GlyphCase {
  uint8_t code;
  char16_t glyph;
};

class ConsolePageGlyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(ConsolePageGlyphs, AreThoseOfCodePage437) {
  EXPECT_EQ(uint32_t(ConsolePage::cell_of(GetParam().code, 0x07).glyph), uint32_t(GetParam().glyph));
}

INSTANTIATE_TEST_SUITE_P(Codes, ConsolePageGlyphs,
                         ::testing::Values(GlyphCase{0x00, u' '}, GlyphCase{0x01, u'\u263A'},
                                           GlyphCase{'A', u'A'}, GlyphCase{0x7F, u'\u2302'},
                                           GlyphCase{0x82, u'\u00E9'}, GlyphCase{0xB3, u'\u2502'},
                                           GlyphCase{0xC9, u'\u2554'}, GlyphCase{0xDB, u'\u2588'},
                                           GlyphCase{0xE1, u'\u00DF'}, GlyphCase{0xFF, u'\u00A0'}));

struct AttributeCase {
  uint8_t pc;
  uint16_t console;
};

class ConsolePageAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(ConsolePageAttributes, KeepThePcColours) {
  EXPECT_EQ(ConsolePage::cell_of('x', GetParam().pc).attribute, GetParam().console);
}

// The console's bits: FOREGROUND_BLUE 1, _GREEN 2, _RED 4, _INTENSITY 8,
// BACKGROUND_BLUE 0x10, _GREEN 0x20, _RED 0x40, _INTENSITY 0x80.
INSTANTIATE_TEST_SUITE_P(
    Colours, ConsolePageAttributes,
    ::testing::Values(AttributeCase{0x07, 0x07},   // light grey on black
                      AttributeCase{0x1E, 0x1E},   // yellow on blue
                      AttributeCase{0x4F, 0x4F},   // white on red
                      AttributeCase{0x70, 0x70},   // black on light grey
                      AttributeCase{0x9F, 0x9F},   // blinking white on blue: a bright blue background
                      AttributeCase{0xF0, 0xF0})); // blinking black on grey: white background

TEST(ConsolePage, FirstFrameIsTheWholePageThenOnlyWhatChanged) {
  ConsolePage page;
  std::vector<uint8_t> bytes = blank_page();
  ConsolePage::Rect all = page.update(bytes.data());
  EXPECT_EQ(all.left, 0);
  EXPECT_EQ(all.top, 0);
  EXPECT_EQ(all.right, 79);
  EXPECT_EQ(all.bottom, 24);
  EXPECT_TRUE(page.update(bytes.data()).empty()) << "nothing changed";

  // Two cells far apart: the rectangle that holds both.
  bytes[2 * (3 * 80 + 70)] = 'X';
  bytes[2 * (10 * 80 + 5) + 1] = 0x1F;
  ConsolePage::Rect r = page.update(bytes.data());
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.right, 70);
  EXPECT_EQ(r.top, 3);
  EXPECT_EQ(r.bottom, 10);
  EXPECT_EQ(page.cells()[3 * 80 + 70], (ConsolePage::Cell{u'X', 0x07}));
  EXPECT_EQ(page.cells()[10 * 80 + 5], (ConsolePage::Cell{u' ', 0x1F}));

  // A character changed to one with the same glyph (00h and 20h) is no change.
  bytes[0] = 0x00;
  EXPECT_TRUE(page.update(bytes.data()).empty());

  page.invalidate();
  ConsolePage::Rect again = page.update(bytes.data());
  EXPECT_EQ(again.right - again.left + 1, 80);
  EXPECT_EQ(again.bottom - again.top + 1, 25);
}

struct CursorCase {
  uint16_t shape;
  int percent;
};

class ConsoleCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(ConsoleCursor, HeightFollowsTheShape) {
  EXPECT_EQ(ConsolePage::cursor_percent(GetParam().shape), GetParam().percent)
      << std::hex << GetParam().shape;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConsoleCursor,
                         ::testing::Values(CursorCase{0x0607, 25},   // the BIOS's underline
                                           CursorCase{0x0707, 12},   // one line
                                           CursorCase{0x0007, 100},  // a block
                                           CursorCase{0x0407, 50},   // half
                                           CursorCase{0x0B0C, 14},   // monochrome underline
                                           CursorCase{0x2607, 0},    // hidden by bit 5
                                           CursorCase{0x0602, 25})); // start past the end: to the bottom

TEST(ConsolePage, TooSmallWindowShowsTheMessage) {
  std::vector<ConsolePage::Cell> wide = ConsolePage::too_small_screen(70, 20);
  ASSERT_EQ(wide.size(), 70u * 20u);
  std::string first;
  for (int c = 0; c < 70; ++c) first += char(wide[size_t(c)].glyph);
  EXPECT_EQ(first.substr(0, first.find_last_not_of(' ') + 1),
            "Console window too small: 80 x 25 needed, 70 x 20 here");
  for (size_t i = 70; i < wide.size(); ++i) ASSERT_EQ(wide[i], ConsolePage::Cell{}) << i;

  // Too narrow for one line: one word group a line.
  std::vector<ConsolePage::Cell> narrow = ConsolePage::too_small_screen(30, 5);
  auto line = [&](int row) {
    std::string s;
    for (int c = 0; c < 30; ++c) s += char(narrow[size_t(row * 30 + c)].glyph);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(line(0), "Console window too small:");
  EXPECT_EQ(line(1), "80 x 25 needed,");
  EXPECT_EQ(line(2), "30 x 5 here");
  EXPECT_EQ(line(3), "");

  EXPECT_TRUE(ConsolePage::too_small_screen(0, 0).empty());
  EXPECT_EQ(ConsolePage::too_small_screen(12, 1).size(), 12u) << "cut at the window's edge";
}

} // namespace
} // namespace pc
