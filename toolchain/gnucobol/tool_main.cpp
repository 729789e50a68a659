// The entry of the four tools. Each executable is this file built with
// GNUCOBOL_TOOL naming the tool, so a copy under any name does the same.
#include <string>
#include <vector>

#include "compile.h"
#include "link.h"

#ifndef GNUCOBOL_TOOL
#error "build with GNUCOBOL_TOOL set to cobol, dolink, dolinka or wlink"
#endif

namespace {
enum Tool { cobol, dolink, dolinka, wlink };
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  switch (Tool::GNUCOBOL_TOOL) {
  case cobol: return gnucobol::cobol_main(args);
  case dolink: return gnucobol::link_main(gnucobol::LinkKind::Plain, args);
  case dolinka: return gnucobol::link_main(gnucobol::LinkKind::WithListedObjects, args);
  case wlink: return gnucobol::wlink_main(args);
  }
  return 2;
}
