// The OEM fixed font of the Wine prefix: the 8 x 16 glyphs of code page 437
// read from a PC console font (PSF) and written as a Windows bitmap font
// resource file (.fon: an NE executable holding one FNT font of the OEM
// character set).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wq_images {

constexpr int kOemCellWidth = 8;
constexpr int kOemCellHeight = 16;
constexpr int kOemCharSet = 255;  // OEM_CHARSET

// One glyph: 16 rows of 8 pixels, the leftmost pixel in the top bit.
using OemGlyph = std::array<std::uint8_t, kOemCellHeight>;

// The first 256 glyphs of a PSF (version 1 or 2) font of 8 x 16 cells, in the
// font's own order (a PC console font is in code page 437 order). Empty, with
// the reason in *error, when the data is no such font.
std::vector<OemGlyph> ReadPsfGlyphs(const std::string& psf, std::string* error);

// The .fon file holding the 256 glyphs as one fixed-pitch raster font of the
// OEM character set, characters 0 to 255, under the face name given.
std::string OemFontFile(const std::vector<OemGlyph>& glyphs, const std::string& face);

}  // namespace wq_images
