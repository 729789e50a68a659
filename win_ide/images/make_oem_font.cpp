// Writes the OEM fixed font of the kit's Wine prefix from a PC console font.
// Usage: winquillet_oem_font CONSOLEFONT.psf[.gz] OUT.fon
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "oem_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s CONSOLEFONT.psf[.gz] OUT.fon\n", argv[0]);
    return 2;
  }
  gzFile in = gzopen(argv[1], "rb");  // reads a plain file as it is too
  if (!in) {
    std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
    return 1;
  }
  std::string psf;
  char buffer[8192];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0) psf.append(buffer, n);
  const bool read_error = n < 0;
  gzclose(in);
  std::string error = read_error ? "cannot read it" : "";
  const auto glyphs = read_error ? std::vector<wq_images::OemGlyph>{}
                                 : wq_images::ReadPsfGlyphs(psf, &error);
  if (glyphs.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.c_str());
    return 1;
  }
  const std::string fon = wq_images::OemFontFile(glyphs, "Terminal");
  std::ofstream(argv[2], std::ios::binary) << fon;
  std::ifstream back(argv[2], std::ios::binary | std::ios::ate);
  if (back.tellg() != static_cast<std::streamoff>(fon.size())) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
