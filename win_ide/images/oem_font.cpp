#include "oem_font.h"

namespace wq_images {
namespace {

unsigned Word(const std::string& s, std::size_t at) {
  return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8;
}
unsigned long Dword(const std::string& s, std::size_t at) {
  return Word(s, at) | static_cast<unsigned long>(Word(s, at + 2)) << 16;
}

void PutByte(std::string& s, std::size_t at, unsigned v) { s[at] = static_cast<char>(v & 0xFF); }
void PutWord(std::string& s, std::size_t at, unsigned v) {
  PutByte(s, at, v);
  PutByte(s, at + 1, v >> 8);
}
void PutDword(std::string& s, std::size_t at, unsigned long v) {
  PutWord(s, at, v & 0xFFFF);
  PutWord(s, at + 2, v >> 16);
}

constexpr int kGlyphs = 256;

// The FNT (version 3.0) font: its header, the character table (one more
// entry than characters: the last is the "absolute space"), the face name,
// then each glyph's bitmap as one column of 16 bytes, top row first.
std::string Fnt(const std::vector<OemGlyph>& glyphs, const std::string& face) {
  constexpr std::size_t kHeader = 148, kEntry = 6;
  const std::size_t table = kHeader, face_at = table + (kGlyphs + 1) * kEntry;
  const std::size_t bits = face_at + face.size() + 1;
  const std::size_t size = bits + (kGlyphs + 1) * kOemCellHeight;
  std::string f(size, '\0');
  PutWord(f, 0, 0x300);                    // version
  PutDword(f, 2, size);
  f.replace(6, 20, "Kit OEM font, CP437 ");  // copyright field, 60 bytes
  PutWord(f, 66, 0);                       // raster
  PutWord(f, 68, 12);                      // points at 96 dpi
  PutWord(f, 70, 96);                      // vertical and horizontal resolution
  PutWord(f, 72, 96);
  PutWord(f, 74, 12);                      // ascent
  PutWord(f, 76, 0);                       // internal and external leading
  PutWord(f, 78, 0);
  PutWord(f, 83, 400);                     // weight
  PutByte(f, 85, kOemCharSet);
  PutWord(f, 86, kOemCellWidth);
  PutWord(f, 88, kOemCellHeight);
  PutByte(f, 90, 0x30);                    // FF_MODERN; low bit clear: fixed pitch
  PutWord(f, 91, kOemCellWidth);           // average and maximum width
  PutWord(f, 93, kOemCellWidth);
  PutByte(f, 95, 0);                       // first and last character
  PutByte(f, 96, kGlyphs - 1);
  PutByte(f, 97, '?');                     // default and break character
  PutByte(f, 98, ' ');
  PutWord(f, 99, kGlyphs + 1);             // bytes of one row of all glyphs
  PutDword(f, 101, 0);                     // no device name
  PutDword(f, 105, face_at);
  PutDword(f, 113, bits);
  PutDword(f, 118, 0x0001);                // DFF_FIXED
  for (int c = 0; c <= kGlyphs; ++c) {
    PutWord(f, table + c * kEntry, kOemCellWidth);
    PutDword(f, table + c * kEntry + 2, bits + c * kOemCellHeight);
  }
  f.replace(face_at, face.size(), face);
  for (int c = 0; c < kGlyphs; ++c)
    for (int row = 0; row < kOemCellHeight; ++row)
      PutByte(f, bits + c * kOemCellHeight + row, glyphs[c][row]);
  return f;  // the absolute space's bitmap stays blank
}

void Pad16(std::string& s) { s.resize((s.size() + 15) / 16 * 16, '\0'); }

}  // namespace

std::vector<OemGlyph> ReadPsfGlyphs(const std::string& psf, std::string* error) {
  std::size_t offset = 0, count = 0, height = 0, width = 8, bytes_per_glyph = 0;
  if (psf.size() >= 4 && Word(psf, 0) == 0x0436) {
    count = (psf[2] & 1) ? 512 : 256;
    height = static_cast<std::uint8_t>(psf[3]);
    bytes_per_glyph = height;
    offset = 4;
  } else if (psf.size() >= 32 && Dword(psf, 0) == 0x864AB572UL) {
    offset = Dword(psf, 8);
    count = Dword(psf, 16);
    bytes_per_glyph = Dword(psf, 20);
    height = Dword(psf, 24);
    width = Dword(psf, 28);
  } else {
    *error = "not a PSF console font";
    return {};
  }
  if (width != kOemCellWidth || height != kOemCellHeight || bytes_per_glyph != kOemCellHeight) {
    *error = "the font's cells are " + std::to_string(width) + " x " + std::to_string(height) +
             ", not 8 x 16";
    return {};
  }
  if (count < kGlyphs || psf.size() < offset + kGlyphs * bytes_per_glyph) {
    *error = "the font has fewer than 256 glyphs";
    return {};
  }
  std::vector<OemGlyph> glyphs(kGlyphs);
  for (int c = 0; c < kGlyphs; ++c)
    for (int row = 0; row < kOemCellHeight; ++row)
      glyphs[c][row] = static_cast<std::uint8_t>(psf[offset + c * bytes_per_glyph + row]);
  return glyphs;
}

// The NE file: an MZ stub pointing at the NE header, then the header, the
// resource table (one FONT resource), the resident name table (the module
// name), an empty entry table, the non-resident name table (the font's
// description) and the font itself at a 16-byte boundary.
std::string OemFontFile(const std::vector<OemGlyph>& glyphs, const std::string& face) {
  constexpr std::size_t kNe = 0x40, kNeHeader = 0x40;
  const std::string module = "KITOEM";
  const std::string description = "FONTRES 100,96,96 : " + face + " 12";

  std::string resources(2 + 8 + 12 + 2, '\0');
  PutWord(resources, 0, 4);                // offsets and sizes in 16-byte units
  PutWord(resources, 2, 0x8008);           // RT_FONT
  PutWord(resources, 4, 1);
  std::string resident(1, static_cast<char>(module.size()));
  resident += module + std::string(2 + 1, '\0');  // ordinal 0, end of table
  const std::string entries(2, '\0');
  std::string nonresident(1, static_cast<char>(description.size()));
  nonresident += description + std::string(2 + 1, '\0');

  const std::size_t res_at = kNeHeader, resident_at = res_at + resources.size();
  const std::size_t entries_at = resident_at + resident.size();
  const std::size_t nonresident_at = kNe + entries_at + entries.size();
  std::string file(kNe, '\0');
  file[0] = 'M';
  file[1] = 'Z';
  PutDword(file, 0x3C, kNe);
  std::string ne(kNeHeader, '\0');
  ne[0] = 'N';
  ne[1] = 'E';
  PutByte(ne, 2, 5);                       // linker version
  PutWord(ne, 4, entries_at);
  PutWord(ne, 6, entries.size());
  PutWord(ne, 12, 0x8000);                 // a library module
  PutWord(ne, 32, nonresident.size());
  PutWord(ne, 34, kNeHeader);              // no segments
  PutWord(ne, 36, res_at);
  PutWord(ne, 38, resident_at);
  PutWord(ne, 40, entries_at);             // no module references or imports
  PutWord(ne, 42, entries_at);
  PutDword(ne, 44, nonresident_at);
  PutWord(ne, 50, 4);                      // segment alignment
  PutByte(ne, 54, 2);                      // Windows
  PutWord(ne, 62, 0x300);                  // expected Windows version
  file += ne + resources + resident + entries + nonresident;
  Pad16(file);
  std::string fnt = Fnt(glyphs, face);
  PutWord(file, kNe + res_at + 10, file.size() >> 4);
  PutWord(file, kNe + res_at + 12, (fnt.size() + 15) >> 4);
  PutWord(file, kNe + res_at + 14, 0x1C30);  // movable, shareable, preloaded
  PutWord(file, kNe + res_at + 16, 0x8001);  // resource number 1
  file += fnt;
  Pad16(file);
  return file;
}

}  // namespace wq_images
