// coblink [-o NAME.exe] OBJECT... : links object files (the main program
// first) into NAME.exe and NAME.map. The host copied is corun, found beside
// coblink.
#include <iostream>

#include "linker.h"
#include "program_path.h"

int main(int argc, char** argv) {
  toolchain::LinkRequest request;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) request.output = argv[++i];
    else if (!a.empty() && a[0] != '-') request.objects.push_back(a);
    else { std::cerr << "usage: coblink [-o NAME.exe] OBJECT...\n"; return 2; }
  }
  if (request.objects.empty()) { std::cerr << "usage: coblink [-o NAME.exe] OBJECT...\n"; return 2; }
  request.host = toolchain::folder_of(toolchain::program_path(argv[0])) + "/" + toolchain::kHostProgram;
  std::string e = toolchain::link(request);
  if (!e.empty()) { std::cerr << "coblink: " << e << "\n"; return 1; }
  return 0;
}
