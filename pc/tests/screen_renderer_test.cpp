#include "screen_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cp437.h"

namespace pc {
namespace {

struct Page {
  uint8_t bytes[ScreenRenderer::kCells * 2];
  Page() { fill(' ', 0x07); }
  void fill(uint8_t ch, uint8_t attribute) {
    for (int i = 0; i < ScreenRenderer::kCells; ++i) set(i / 80, i % 80, ch, attribute);
  }
  void set(int row, int column, uint8_t ch, uint8_t attribute) {
    bytes[(row * 80 + column) * 2] = ch;
    bytes[(row * 80 + column) * 2 + 1] = attribute;
  }
};

// Blanks drawn: spaces not part of a cursor shape sequence (CSI n SP q).
int blanks(const std::string& out) {
  int n = 0;
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i] == ' ' && !(i + 1 < out.size() && out[i + 1] == 'q')) ++n;
  return n;
}

class ScreenRendererTest : public testing::Test {
protected:
  std::string frame(const std::bitset<ScreenRenderer::kCells>* written = nullptr) {
    std::string out;
    renderer.render(page.bytes, cursor, written, out);
    return out;
  }
  ScreenRenderer renderer;
  Page page;
  ScreenRenderer::Cursor cursor;
};

TEST_F(ScreenRendererTest, FirstFrameDrawsEveryCellThenNothingChanges) {
  std::string first = frame();
  EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(first.find("\x1b[0;37;40m"), std::string::npos);
  EXPECT_EQ(blanks(first), 2000);
  EXPECT_EQ(frame(), "");
}

TEST_F(ScreenRendererTest, OneCellChangeWritesAFewBytes) {
  // A full screen of varied glyphs and colours, so nothing is cheap by luck.
  for (int i = 0; i < ScreenRenderer::kCells; ++i) page.set(i / 80, i % 80, uint8_t(i), uint8_t(i * 7));
  frame();
  // In the colours of the last cell drawn, so that no SGR is due.
  page.set(12, 40, 'X', uint8_t(1999 * 7));
  EXPECT_EQ(frame(), "\x1b[?25l\x1b[13;41HX\x1b[H\x1b[?25h");
}

TEST_F(ScreenRendererTest, OneCellChangeCostIsBoundedAnywhere) {
  frame();
  struct Case { int row, column; uint8_t ch, attribute; };
  const Case cases[] = {
      {0, 0, 'a', 0x07}, {0, 79, 0xC9, 0x1F}, {24, 0, 0xDB, 0x4E},
      {24, 79, 0x01, 0x8F}, {10, 37, 0xB0, 0x70}, {3, 5, 0xFF, 0xF0},
  };
  for (const Case& c : cases) {
    page.set(c.row, c.column, c.ch, c.attribute);
    std::string out = frame();
    // hide + move + colours + glyph + move back + show
    EXPECT_LE(out.size(), 48u) << c.row << "," << c.column;
    EXPECT_NE(out.find(std::string(cp437::to_utf8(c.ch))), std::string::npos);
    EXPECT_EQ(frame(), "");
  }
}

TEST_F(ScreenRendererTest, ColoursFollowThePcPalette) {
  struct Case { uint8_t attribute; const char* sgr; };
  const Case cases[] = {
      {0x07, "\x1b[0;37;40m"},    // light grey on black
      {0x1F, "\x1b[0;97;44m"},    // white on blue
      {0x4E, "\x1b[0;93;41m"},    // yellow on red
      {0x71, "\x1b[0;34;47m"},    // blue on light grey
      {0x36, "\x1b[0;33;46m"},    // brown on cyan
      {0x25, "\x1b[0;35;42m"},    // magenta on green
      {0x08, "\x1b[0;90;40m"},    // dark grey
      {0x87, "\x1b[0;37;40;5m"},  // blinking light grey: bit 7
      {0x97, "\x1b[0;37;44;5m"},  // 7 + 16 on blue, as the chooser's "Reading.."
  };
  for (const Case& c : cases) {
    std::string out;
    ScreenRenderer::append_sgr(c.attribute, out);
    EXPECT_EQ(out, c.sgr) << int(c.attribute);
  }
}

TEST_F(ScreenRendererTest, ColourChangesSendOnlyWhatDiffers) {
  frame();
  page.set(0, 1, 'a', 0x0F);  // foreground only
  page.set(0, 2, 'b', 0x1F);  // then background only
  page.set(0, 3, 'c', 0x9F);  // then blink only
  EXPECT_EQ(frame(), "\x1b[?25l\x1b[2G\x1b[97ma\x1b[44mb\x1b[5mc\x1b[H\x1b[?25h");
}

TEST_F(ScreenRendererTest, EveryGlyphOfCodePage437IsDrawn) {
  for (int i = 0; i < 256; ++i) page.set(i / 80, i % 80, uint8_t(i), 0x07);
  std::string out = frame();
  EXPECT_NE(out.find("☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"), std::string::npos);
  EXPECT_NE(out.find("⌂ÇüéâäàåçêëèïîìÄÅ"), std::string::npos);
  EXPECT_NE(out.find("│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"), std::string::npos);
  EXPECT_NE(out.find("αßΓπΣσµτΦΘΩδ∞φε∩"), std::string::npos);
  EXPECT_NE(out.find("≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0"), std::string::npos);
}

TEST_F(ScreenRendererTest, CursorPositionShapeAndVisibility) {
  frame();
  cursor.row = 5;
  cursor.column = 10;
  EXPECT_EQ(frame(), "\x1b[6;11H");
  cursor.block = true;
  EXPECT_EQ(frame(), "\x1b[1 q");
  cursor.visible = false;
  EXPECT_EQ(frame(), "\x1b[?25l");
  cursor.visible = true;
  EXPECT_EQ(frame(), "\x1b[?25h");
}

TEST_F(ScreenRendererTest, TooSmallTerminalShowsAMessageUntilItGrows) {
  frame();
  renderer.set_terminal_size(60, 20);
  std::string out = frame();
  EXPECT_NE(out.find("Terminal too small: 80 x 25 needed, 60 x 20 here"), std::string::npos);
  EXPECT_EQ(frame(), "");  // shown once
  page.set(0, 0, 'Z', 0x07);
  EXPECT_EQ(frame(), "");  // the page is not drawn into a terminal it does not fit
  renderer.set_terminal_size(100, 30);
  out = frame();
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(out.find('Z'), std::string::npos);
  EXPECT_EQ(blanks(out), 1999);
}

TEST_F(ScreenRendererTest, NarrowTerminalGetsTheMessageOnSeveralLines) {
  renderer.set_terminal_size(30, 10);
  std::string out = frame();
  EXPECT_NE(out.find("Terminal too small:\r\n80 x 25 needed,\r\n30 x 10 here"), std::string::npos);
}

TEST_F(ScreenRendererTest, AfterLendingTheTerminalOnlyWrittenCellsAreDrawn) {
  frame();
  renderer.terminal_was_lent();
  std::bitset<ScreenRenderer::kCells> written;
  written.set(81);  // the program wrote (1, 1) again, with the value it had
  std::string out = frame(&written);
  EXPECT_EQ(out, "\x1b[?25l\x1b[2;2H\x1b[0;37;40m \x1b[H\x1b[3 q\x1b[?25h");
  written.reset();
  EXPECT_EQ(frame(&written), "");
}

} // namespace
} // namespace pc
