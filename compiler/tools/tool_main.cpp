// The entry of the four editor tools over cobolc. Each executable is this
// file built with COBOLC_TOOL naming the tool. A linked program is the
// program host (corun) found beside the tool with the image appended.
#include <unistd.h>

#include <string>
#include <vector>

#include "editor_tools.h"

#ifndef COBOLC_TOOL
#error "build with COBOLC_TOOL set to cobol, dolink, dolinka or wlink"
#endif

namespace {

enum Tool { cobol, dolink, dolinka, wlink };

std::string host_beside_me(const char* argv0) {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  std::string self = n > 0 ? std::string(buffer, size_t(n)) : std::string(argv0);
  size_t slash = self.find_last_of('/');
  return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/corun";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  switch (Tool::COBOLC_TOOL) {
    case cobol: return cobolc::cobol_tool(args);
    case dolink: return cobolc::link_tool(false, args, host_beside_me(argv[0]));
    case dolinka: return cobolc::link_tool(true, args, host_beside_me(argv[0]));
    case wlink: return cobolc::wlink_tool(args);
  }
  return 2;
}
