/*
 * Draws on a grid of palette indices and encodes the grid as Windows bitmap and icon files. The
 * drawing methods all end in Canvas::set, which clips, so shapes may run over the edge. Bitmap4
 * and Icon4 pack the rows bottom up and put headers before them, writing multi-byte numbers
 * through put16 and put32, low byte first on any host.
 */
#include "canvas.h"

#include <cassert>
#include <cstdlib>

namespace wq_images {

namespace {

// The order must match the Colour enum, whose values index this table.
const uint8_t kPalette[16][3] = {  // red, green, blue
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, unsigned v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// BITMAPINFOHEADER (40 bytes) and the 16-entry palette.
void InfoHeaderAndPalette(std::string& s, int width, int height_field,
                          unsigned image_bytes) {
  put32(s, 40);
  put32(s, width);
  put32(s, height_field);
  put16(s, 1);   // planes
  put16(s, 4);   // bits per pixel
  put32(s, 0);   // BI_RGB
  put32(s, image_bytes);
  put32(s, 0);
  put32(s, 0);
  put32(s, 16);  // colours used
  put32(s, 0);
  for (const auto& c : kPalette) {
    // The file format wants blue, green, red and a zero byte, the reverse of the table's order.
    s += static_cast<char>(c[2]);
    s += static_cast<char>(c[1]);
    s += static_cast<char>(c[0]);
    s += '\0';
  }
}

// Rows are padded to whole 32-bit words: 504 pixels at 4 bits are 2016 bits, or 63 words and 252
// bytes, while 16 pixels at 1 bit still take 4 bytes.
int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

std::string ColourRows(const Canvas& c) {
  const int row = RowBytes(c.width, 4);
  std::string bits;
  for (int y = c.height - 1; y >= 0; --y) {
    std::string r(row, '\0');
    for (int x = 0; x < c.width; ++x) {
      const uint8_t v = c.at(x, y);
      // Two pixels share a byte, the even x in the high half: colours 3 and 10 side by side give
      // 0x3A.
      r[x / 2] = static_cast<char>(r[x / 2] | (x % 2 ? v : v << 4));
    }
    bits += r;
  }
  return bits;
}

// One bit per pixel, leftmost in the top bit: x = 10 sets 0x20 in byte 1.
std::string MaskRows(const Canvas& c, Colour transparent) {
  const int row = RowBytes(c.width, 1);
  std::string bits;
  for (int y = c.height - 1; y >= 0; --y) {
    std::string r(row, '\0');
    for (int x = 0; x < c.width; ++x)
      if (c.at(x, y) == transparent)
        r[x / 8] = static_cast<char>(r[x / 8] | (0x80 >> (x % 8)));
    bits += r;
  }
  return bits;
}

}  // namespace

Canvas::Canvas(int w, int h, Colour background)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, background) {}

void Canvas::set(int x, int y, Colour c) {
  if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = c;
}

// Unlike set, this does not check the range; the caller must stay on the canvas.
Colour Canvas::at(int x, int y) const {
  return static_cast<Colour>(pixels[y * width + x]);
}

void Canvas::fill(int x, int y, int w, int h, Colour c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Colour c) {
  fill(x, y, w, 1, c);
  fill(x, y + h - 1, w, 1, c);
  fill(x, y, 1, h, c);
  fill(x + w - 1, y, 1, h, c);
}

// Bresenham's line algorithm, all octants.
void Canvas::line(int x0, int y0, int x1, int y1, Colour c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    // Both tests use the e2 taken before either step, so one turn can move diagonally. From (0,0)
    // to (2,1), err starts at 1 and e2 = 2 passes both tests, giving (1,1); then e2 = 4 passes
    // only the first, giving (2,1).
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::disc(int cx, int cy, int r, Colour c) {
  // The added r widens the limit by about half a pixel: for r = 2 it is 6, so (1,2) at 5 is inside
  // and (2,2) at 8 is not.
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r + r) set(cx + x, cy + y, c);
}

void Canvas::ring(int cx, int cy, int r, Colour c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      // The lower bound is the limit of a disc one smaller, so r = 4 keeps squared distances from
      // 12 to 20.
      const int d = x * x + y * y;
      if (d <= r * r + r && d >= (r - 1) * (r - 1) + (r - 1)) set(cx + x, cy + y, c);
    }
}

std::string Bitmap4(const Canvas& canvas) {
  const std::string rows = ColourRows(canvas);
  std::string s = "BM";
  // The pixels start after both headers and the palette, at byte 118.
  const unsigned offset = 14 + 40 + 16 * 4;
  put32(s, offset + rows.size());
  put32(s, 0);
  put32(s, offset);
  InfoHeaderAndPalette(s, canvas.width, canvas.height, rows.size());
  return s + rows;
}

std::string Icon4(const std::vector<Canvas>& images, Colour transparent) {
  std::vector<std::string> data;
  for (const Canvas& c : images) {
    // The directory below stores each side in a single byte.
    assert(c.width == c.height && c.width <= 255);
    const std::string colour = ColourRows(c), mask = MaskRows(c, transparent);
    std::string d;
    // An icon's header gives double the height, because the colour rows and the mask rows are
    // counted together.
    InfoHeaderAndPalette(d, c.width, 2 * c.height, colour.size() + mask.size());
    data.push_back(d + colour + mask);
  }
  std::string s;
  put16(s, 0);
  put16(s, 1);  // icon
  put16(s, images.size());
  // The image data follows the 6-byte header and 16 bytes per entry, so with three images the
  // first starts at byte 54.
  unsigned offset = 6 + 16 * images.size();
  for (size_t i = 0; i < images.size(); ++i) {
    s += static_cast<char>(images[i].width);
    s += static_cast<char>(images[i].height);
    s += static_cast<char>(16);  // colours
    s += '\0';
    put16(s, 1);  // planes
    put16(s, 4);  // bits per pixel
    put32(s, data[i].size());
    put32(s, offset);
    offset += data[i].size();
  }
  for (const std::string& d : data) s += d;
  return s;
}

}  // namespace wq_images
