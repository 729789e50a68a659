// cobasm SOURCE [-o OBJECT]: assembles object-code source into an object
// file (default: SOURCE with its extension replaced by .obj).
#include <fstream>
#include <iostream>
#include <sstream>

#include "assembler.h"
#include "program_image.h"
#include "tool_options.h"

namespace {

const toolchain::ToolText kTool = {
    "cobasm", "cobasm SOURCE [-o OBJECT]",
    "Assembles object-code source into an object file of the run-time.\n",
    {{"-o OBJECT", "the object file to write (default: SOURCE with .obj)"}}};

} // namespace

int main(int argc, char** argv) {
  // A value here ends the run with that exit status before any file is touched; the program name
  // is left out of the range passed.
  if (std::optional<int> status = toolchain::answer_standard_options(argv + 1, argv + argc, kTool))
    return *status;
  std::string source, object;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // A trailing -o with nothing after it fails this test and, since it starts with a dash, ends
    // in the usage message with status 2, as does a second source name.
    if (a == "-o" && i + 1 < argc) object = argv[++i];
    else if (source.empty() && !a.empty() && a[0] != '-') source = a;
    else { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  }
  if (source.empty()) { std::cerr << "usage: " << kTool.usage << "\n"; return 2; }
  if (object.empty()) {
    // A dot counts only after the last slash: x/prog.asm gives x/prog.obj, while a.b/prog keeps
    // its folder name and gives a.b/prog.obj.
    size_t slash = source.find_last_of("/\\"), dot = source.rfind('.');
    object = (dot != std::string::npos && (slash == std::string::npos || dot > slash) ? source.substr(0, dot) : source) + ".obj";
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) { std::cerr << "cobasm: cannot read " << source << "\n"; return 1; }
  std::ostringstream text;
  text << in.rdbuf();
  toolchain::AssemblyResult r = toolchain::assemble(text.str(), source);
  for (const std::string& e : r.errors) std::cerr << e << "\n";
  // Nothing is written after an error, so an object file from an earlier run stays as it was.
  if (!r.ok()) return 1;
  if (!toolchain::write_file(object, r.object.serialize())) {
    std::cerr << "cobasm: cannot write " << object << "\n";
    return 1;
  }
  return 0;
}
