// coblink [-o NAME.exe] OBJECT... : links object files (the main program
// first) into NAME.exe and NAME.map. The host copied is corun, found beside
// coblink. @FILE names a list of further object files, one a line (blank
// lines and lines starting with "#" skipped), as linkers take them.
#include <fstream>
#include <iostream>

#include "linker.h"
#include "program_path.h"
#include "tool_options.h"

namespace {

const toolchain::ToolText kTool = {
    "coblink", "coblink [-o NAME.exe] OBJECT... [@LIST]",
    "Links object files, the main program first, into NAME.exe and its map\n"
    "NAME.map. NAME.exe is the corun found beside coblink with the program\n"
    "image appended, so it runs as a command of its own.\n",
    {{"-o NAME.exe", "the program to write (default: the first object's name)"},
     {"@LIST", "the object files named in LIST, one a line (blank lines and lines starting with # skipped)"}}};

// The object files listed in a file; false when it cannot be read.
bool read_list(const std::string& path, std::vector<std::string>& objects) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    objects.push_back(line.substr(start));
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = toolchain::answer_standard_options(argv + 1, argv + argc, kTool))
    return *status;
  toolchain::LinkRequest request;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) {
      request.output = argv[++i];
    } else if (a.size() > 1 && a[0] == '@') {
      if (!read_list(a.substr(1), request.objects)) {
        std::cerr << "coblink: cannot read the list " << a.substr(1) << "\n";
        return 1;
      }
    } else if (!a.empty() && a[0] != '-') {
      request.objects.push_back(a);
    } else {
      std::cerr << "usage: " << kTool.usage << "\n";
      return 2;
    }
  }
  if (request.objects.empty()) { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  request.host = toolchain::folder_of(toolchain::program_path(argv[0])) + "/" + toolchain::kHostProgram;
  std::string e = toolchain::link(request);
  if (!e.empty()) { std::cerr << "coblink: " << e << "\n"; return 1; }
  return 0;
}
