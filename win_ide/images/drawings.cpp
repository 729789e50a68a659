/*
 * Draws the toolbar strip and the program icon from rectangles, lines and discs. ToolbarStrip
 * walks kPictures in order and hands each picture the left edge of its cell, to which the picture
 * adds its own x offsets. Later shapes cover earlier ones, so the order of calls is part of each
 * drawing. The canvas clips only at the strip's edges, so a picture that leaves its cell would
 * mark its neighbour.
 */
#include "drawings.h"

namespace wq_images {

namespace {

// Each toolbar picture draws into the 24 x 24 cell whose left edge is x0.
using Picture = void (*)(Canvas&, int x0);

// The fold is painted over the finished frame, and its silver square wipes out the outline at the
// top right. Silver is also the strip's background, so the part beyond the diagonal looks cut
// away.
void Page(Canvas& c, int x, int y, int w, int h) {
  c.fill(x, y, w, h, kWhite);
  c.frame(x, y, w, h, kBlack);
  // folded corner
  c.fill(x + w - 5, y, 5, 5, kSilver);
  c.line(x + w - 5, y, x + w - 1, y + 4, kBlack);
  c.line(x + w - 5, y, x + w - 5, y + 4, kBlack);
  c.line(x + w - 5, y + 4, x + w - 1, y + 4, kBlack);
}

void TextLines(Canvas& c, int x, int y, int w, int n) {
  // Lines are 3 pixels apart and every second one is 3 shorter: w = 7 gives widths 7, 4, 7.
  for (int i = 0; i < n; ++i) c.fill(x, y + 3 * i, w - (i % 2) * 3, 1, kGrey);
}

void New(Canvas& c, int x0) { Page(c, x0 + 5, 2, 14, 19); }

void Open(Canvas& c, int x0) {
  c.fill(x0 + 2, 6, 8, 3, kOlive);
  c.fill(x0 + 2, 8, 18, 12, kYellow);
  c.frame(x0 + 2, 8, 18, 12, kBlack);
  c.frame(x0 + 2, 6, 8, 3, kBlack);
  c.line(x0 + 14, 3, x0 + 20, 3, kBlack);  // opening arrow
  c.line(x0 + 20, 3, x0 + 20, 6, kBlack);
}

void Save(Canvas& c, int x0) {
  c.fill(x0 + 3, 3, 18, 18, kNavy);
  c.frame(x0 + 3, 3, 18, 18, kBlack);
  c.fill(x0 + 6, 4, 12, 7, kWhite);
  c.fill(x0 + 8, 14, 8, 7, kSilver);
  c.fill(x0 + 13, 15, 2, 5, kNavy);
}

void Print(Canvas& c, int x0) {
  Page(c, x0 + 7, 2, 10, 8);
  c.fill(x0 + 2, 10, 20, 8, kSilver);
  c.frame(x0 + 2, 10, 20, 8, kBlack);
  c.fill(x0 + 17, 12, 2, 2, kLime);
  // The lower sheet starts at y = 17, the last row of the printer's body, and so covers part of
  // its outline.
  c.fill(x0 + 6, 17, 12, 4, kWhite);
  c.frame(x0 + 6, 17, 12, 4, kBlack);
}

void Cut(Canvas& c, int x0) {
  c.line(x0 + 8, 2, x0 + 15, 14, kBlack);
  c.line(x0 + 15, 2, x0 + 8, 14, kBlack);
  c.ring(x0 + 7, 17, 4, kNavy);
  c.ring(x0 + 16, 17, 4, kNavy);
}

void Copy(Canvas& c, int x0) {
  Page(c, x0 + 2, 2, 12, 15);
  TextLines(c, x0 + 4, 8, 7, 3);
  // Drawn second, so that it hides the lower right of the first page and looks like the one on
  // top.
  Page(c, x0 + 9, 7, 12, 15);
  TextLines(c, x0 + 11, 13, 7, 3);
}

void Paste(Canvas& c, int x0) {
  c.fill(x0 + 3, 4, 14, 17, kOlive);
  c.frame(x0 + 3, 4, 14, 17, kBlack);
  c.fill(x0 + 7, 2, 6, 4, kGrey);
  Page(c, x0 + 11, 9, 11, 13);
  TextLines(c, x0 + 13, 14, 6, 2);
}

// The handle is three diagonal lines side by side, which makes it thick. Replace draws the same
// picture 2 pixels further left to make room for its arrow.
void Magnifier(Canvas& c, int x0) {
  c.disc(x0 + 9, 9, 6, kAqua);
  c.ring(x0 + 9, 9, 6, kBlack);
  for (int d = 0; d < 3; ++d) c.line(x0 + 13 + d, 14, x0 + 19 + d, 20, kMaroon);
}

void Find(Canvas& c, int x0) { Magnifier(c, x0); }

void Replace(Canvas& c, int x0) {
  Magnifier(c, x0 - 2);
  c.line(x0 + 14, 3, x0 + 22, 3, kRed);
  c.line(x0 + 19, 1, x0 + 22, 3, kRed);
  c.line(x0 + 19, 5, x0 + 22, 3, kRed);
}

void Errors(Canvas& c, int x0) {
  Page(c, x0 + 3, 2, 14, 19);
  TextLines(c, x0 + 5, 8, 9, 4);
  c.disc(x0 + 16, 16, 5, kRed);
  c.line(x0 + 14, 14, x0 + 18, 18, kWhite);
  c.line(x0 + 18, 14, x0 + 14, 18, kWhite);
}

void Help(Canvas& c, int x0) {
  c.disc(x0 + 12, 12, 9, kBlue);
  // a question mark
  c.fill(x0 + 9, 6, 6, 2, kWhite);
  c.fill(x0 + 14, 7, 2, 5, kWhite);
  c.fill(x0 + 11, 11, 4, 2, kWhite);
  c.fill(x0 + 11, 12, 2, 3, kWhite);
  c.fill(x0 + 11, 16, 2, 2, kWhite);
}

void Link(Canvas& c, int x0) {  // two chain links
  c.frame(x0 + 2, 8, 12, 8, kGrey);
  c.frame(x0 + 3, 9, 10, 6, kBlack);
  c.frame(x0 + 10, 8, 12, 8, kGrey);
  c.frame(x0 + 11, 9, 10, 6, kBlack);
}

void Run(Canvas& c, int x0) {  // a green play triangle
  // Each column loses a pixel at both ends: i = 0 runs from y = 3 to 20 and i = 8 from 11 to 12.
  // The next loop adds a one-pixel tip.
  for (int i = 0; i < 9; ++i) c.line(x0 + 6 + i, 3 + i, x0 + 6 + i, 20 - i, kGreen);
  for (int i = 9; i < 12; ++i) c.set(x0 + 6 + i, 12, kGreen);
  c.line(x0 + 6, 3, x0 + 6, 20, kBlack);
  c.line(x0 + 6, 3, x0 + 15, 12, kBlack);
  c.line(x0 + 6, 20, x0 + 15, 11, kBlack);
}

void Compile(Canvas& c, int x0) {  // a page turning into a gear
  Page(c, x0 + 2, 2, 12, 16);
  TextLines(c, x0 + 4, 8, 7, 3);
  c.disc(x0 + 16, 16, 6, kGrey);
  for (int d = -1; d <= 1; ++d) {
    c.set(x0 + 16 + d, 8, kGrey);
    c.set(x0 + 16 + d, 23, kGrey);
    c.set(x0 + 9, 16 + d, kGrey);
    // x0 + 23 is the last column of the cell, so this tooth cannot move further right.
    c.set(x0 + 23, 16 + d, kGrey);
  }
  c.disc(x0 + 16, 16, 2, kSilver);
}

// Fills the image numbers that the toolbar table does not use. ToolbarStrip calls each entry
// without a null test, so every slot needs a function.
void Unused(Canvas& c, int x0) { c.disc(x0 + 12, 12, 2, kGrey); }

// Keep in image-index order; the toolbar table refers to these numbers.
const Picture kPictures[kToolbarImages] = {
    New,    Open,   Save,   Print,  Cut,    Copy,  Paste,
    Find,   Replace, Unused, Unused, Unused, Errors, Unused,
    Help,   Unused, Link,   Unused, Run,    Compile, Unused,
};

}  // namespace

Canvas ToolbarStrip() {
  Canvas strip(kToolbarWidth, kToolbarHeight, kToolbarBackground);
  // Image 19 starts at x = 456. The rows below the top 24 keep the background colour.
  for (int n = 0; n < kToolbarImages; ++n) kPictures[n](strip, n * kToolbarImageWidth);
  return strip;
}

Canvas ProgramIcon(int size) {
  // Drawn on a 48-pixel grid and sampled down for the smaller sizes.
  Canvas big(48, 48, kIconTransparent);
  big.fill(8, 3, 28, 42, kWhite);
  big.frame(8, 3, 28, 42, kBlack);
  // The lines of writing repeat the widths 16, 12 and 8, from y = 10 down to y = 38.
  for (int i = 0; i < 8; ++i) big.fill(12, 10 + 4 * i, 16 - (i % 3) * 4, 2, kNavy);
  // the quill
  for (int d = 0; d < 4; ++d) big.line(24 + d, 40, 44, 4 + d, kMaroon);
  big.line(22, 44, 25, 39, kBlack);
  if (size == 48) return big;
  Canvas small(size, size, kIconTransparent);
  // Each small pixel takes the one grid pixel at its scaled position, without blending: at size
  // 16, x = 5 reads column 15, and at size 32, x = 0, 1, 2 read columns 0, 1, 3. As x stays below
  // size, the scaled position stays below 48, which the unchecked at needs.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) small.set(x, y, big.at(x * 48 / size, y * 48 / size));
  return small;
}

}  // namespace wq_images
