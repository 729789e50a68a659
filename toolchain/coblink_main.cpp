// coblink [-o NAME.exe] OBJECT... : links object files (the main program
// first) into NAME.exe and NAME.map. The host copied is corun, found beside
// coblink.
#include <unistd.h>

#include <iostream>

#include "linker.h"
#include "program_image.h"
#include "tool_options.h"

namespace {

const toolchain::ToolText kTool = {
    "coblink", "coblink [-o NAME.exe] OBJECT...",
    "Links object files, the main program first, into NAME.exe and its map\n"
    "NAME.map. NAME.exe is the corun found beside coblink with the program\n"
    "image appended, so it runs as a command of its own.\n",
    {{"-o NAME.exe", "the program to write (default: the first object's name)"}}};

} // namespace

int main(int argc, char** argv) {
  if (std::optional<int> status = toolchain::answer_standard_options(argv + 1, argv + argc, kTool))
    return *status;
  toolchain::LinkRequest request;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) request.output = argv[++i];
    else if (!a.empty() && a[0] != '-') request.objects.push_back(a);
    else { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  }
  if (request.objects.empty()) { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  std::vector<uint8_t> ignored;
  std::string self = toolchain::read_file("/proc/self/exe", ignored) ? "/proc/self/exe" : argv[0];
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  std::string dir = n > 0 ? std::string(buffer, size_t(n)) : std::string(argv[0]);
  size_t slash = dir.find_last_of('/');
  dir = slash == std::string::npos ? "." : dir.substr(0, slash);
  request.host = dir + "/corun";
  std::string e = toolchain::link(request);
  if (!e.empty()) { std::cerr << "coblink: " << e << "\n"; return 1; }
  return 0;
}
