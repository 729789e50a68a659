// Writes the toolbar bitmap and the program icon of winquillet's resources.
// Usage: winquillet_images TOOLBAR.bmp ICON.ico
#include <cstdio>
#include <fstream>

#include "drawings.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s TOOLBAR.bmp ICON.ico\n", argv[0]);
    return 2;
  }
  using namespace wq_images;
  const std::string bitmap = Bitmap4(ToolbarStrip());
  const std::string icon =
      Icon4({ProgramIcon(48), ProgramIcon(32), ProgramIcon(16)}, kIconTransparent);
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before they are measured.
  std::ofstream(argv[1], std::ios::binary) << bitmap;
  std::ofstream(argv[2], std::ios::binary) << icon;
  std::ifstream b(argv[1], std::ios::binary | std::ios::ate), i(argv[2], std::ios::binary | std::ios::ate);
  // Both streams open at the end, so tellg gives the file's length. A file that did not open gives
  // -1, which equals no size, and ends here too.
  if (b.tellg() != static_cast<std::streamoff>(bitmap.size()) ||
      i.tellg() != static_cast<std::streamoff>(icon.size())) {
    std::fprintf(stderr, "%s: cannot write the images\n", argv[0]);
    return 1;
  }
  return 0;
}
