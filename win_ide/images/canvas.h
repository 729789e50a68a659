// A 16-colour canvas that the resource images are drawn on, and the two
// files made from it: a 4-bit Windows bitmap and a 4-bit icon group file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wq_images {

// The 16 colours of the standard VGA palette, by their usual names.
enum Colour : uint8_t {
  kBlack, kMaroon, kGreen, kOlive, kNavy, kPurple, kTeal, kSilver,
  kGrey, kRed, kLime, kYellow, kBlue, kFuchsia, kAqua, kWhite,
};

struct Canvas {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // colour index per pixel, rows top down

  Canvas(int w, int h, Colour background);
  void set(int x, int y, Colour c);  // pixels off the canvas are ignored
  Colour at(int x, int y) const;
  void fill(int x, int y, int w, int h, Colour c);
  void frame(int x, int y, int w, int h, Colour c);  // one-pixel outline
  void line(int x0, int y0, int x1, int y1, Colour c);
  void disc(int cx, int cy, int r, Colour c);
  void ring(int cx, int cy, int r, Colour c);
};

// A bottom-up BITMAPFILEHEADER + BITMAPINFOHEADER file, 4 bits per pixel.
std::string Bitmap4(const Canvas& canvas);

// An icon file holding one 4-bit image per canvas (square canvases of at
// most 255 pixels). Pixels of colour `transparent` get the AND mask bit.
std::string Icon4(const std::vector<Canvas>& images, Colour transparent);

}  // namespace wq_images
