/*
 * Compiles one COBOL source or links its object file in the current directory, reporting on
 * standard output and through an exit code. The steps meet only through files: compiling leaves an
 * object file, linking turns it into an executable and writes a log, and a later call prints that
 * log. Compiling and linking delete their old results once the command line is accepted, so what
 * is found afterwards belongs to the latest run.
 */
#include "editor_tools.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "compilation.h"
#include "files.h"
#include "linker.h"
#include "listing.h"
#include "tool_names.h"

namespace cobolc {

namespace fs = std::filesystem;

int cobol_tool(const std::vector<std::string>& args) {
  gnucobol::CompileNames names;
  std::string problem = gnucobol::parse_compile_args(args, names);
  if (!problem.empty()) {
    std::cout << "cobol.com: " << problem << "\n";
    return 2;
  }
  // Removed before the source is looked for, so a missing source or a failed compile cannot leave
  // an older object file for the linker to pick up.
  gnucobol::remove_file(names.listing);
  gnucobol::remove_file(names.object);
  std::optional<fs::path> source = gnucobol::find_file(".", names.source);
  std::string bytes;
  if (!source || !gnucobol::read_file(*source, bytes)) {
    std::cout << "cobol.com: cannot read " << names.source << "\n";
    return 2;
  }
  Compilation c = compile_source(source->filename().string(), bytes, {"."});
  // The listing is written before the result is checked, because a compile with errors needs it
  // too: it carries the diagnostics, and the message for exit code 1 points to it.
  std::ostringstream listing;
  write_listing(listing, c.source, c.diagnostics, c.layout_table);
  if (!gnucobol::write_file(names.listing, listing.str())) {
    std::cout << "cobol.com: cannot write " << names.listing << "\n";
    return 2;
  }
  c.diagnostics.print(std::cerr);
  if (!c.ok()) {
    std::cout << names.source << ": " << c.diagnostics.error_count() << " errors, listing in " << names.listing << "\n";
    return 1;
  }
  std::vector<uint8_t> obj = c.object.serialize();
  // Building the string from the iterator range keeps zero bytes in the object code, where a C
  // string would stop at the first.
  if (!gnucobol::write_file(names.object, std::string(obj.begin(), obj.end()))) {
    std::cout << "cobol.com: cannot write " << names.object << "\n";
    return 2;
  }
  std::cout << names.source << ": compiled into " << names.object << "\n";
  return 0;
}

int link_tool(bool listed, const std::vector<std::string>& args, const std::string& host) {
  std::string name;
  std::string problem = gnucobol::parse_program_name(args, name);
  const char* tool = listed ? "dolinka.bat" : "dolink.bat";
  if (!problem.empty()) {
    std::cout << tool << ": " << problem << "\n";
    return 2;
  }
  const std::string exe = name + ".exe", map = name + ".map", log = name + ".log";
  gnucobol::remove_file(map);
  gnucobol::remove_file(exe);
  // Reports a failure twice, on standard output and in the log that wlink_tool shows later, and
  // gives the exit code 1 for the caller to return.
  auto fail = [&](const std::string& why) {
    gnucobol::write_file(log, why + "\n");
    std::cout << "\nError linking " << name << ".obj: " << why << "\n";
    return 1;
  };
  std::optional<fs::path> object = gnucobol::find_file(".", name + ".obj");
  if (!object) return fail(name + ".obj not found");
  toolchain::LinkRequest request;
  // NAME.obj is the first object handed to the linker; files from the list follow in their order
  // there.
  request.objects.push_back(object->string());
  request.output = exe;
  request.host = host;
  if (listed) {
    // NAME.lnk: one object file a line; blank lines and "#" lines are skipped.
    std::optional<fs::path> list = gnucobol::find_file(".", name + ".lnk");
    std::string text;
    if (!list || !gnucobol::read_file(*list, text)) return fail(name + ".lnk not found");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      // Trimming comes first, so an indented "#" still marks a comment and a line of blanks counts
      // as empty.
      line = gnucobol::trim_blanks(line);
      if (line.empty() || line[0] == '#') continue;
      if (!fs::is_regular_file(line)) return fail(line + " (listed in " + name + ".lnk) not found");
      request.objects.push_back(line);
    }
  }
  std::string error = toolchain::link(request);
  if (!error.empty()) {
    // Clears whatever the linker had written before it failed, so no partial program remains.
    gnucobol::remove_file(map);
    gnucobol::remove_file(exe);
    return fail(error);
  }
  // The count includes NAME.obj itself: a list naming two files gives 3.
  gnucobol::write_file(log, exe + " linked from " + std::to_string(request.objects.size()) + " object files\n");
  std::cout << "\n" << exe << " linked, map in " << map << "\n";
  return 0;
}

int wlink_tool(const std::vector<std::string>& args) {
  std::string name;
  std::string problem = gnucobol::parse_program_name(args, name);
  if (!problem.empty()) {
    std::cout << "wlink.bat: " << problem << "\n";
    return 2;
  }
  std::string text;
  std::optional<fs::path> log = gnucobol::find_file(".", name + ".log");
  // The log of a failed link is shown like that of a good one, also with exit code 0; 1 means
  // there was no log to read.
  if (!log || !gnucobol::read_file(*log, text)) {
    std::cout << "No link messages of " << name << "\n";
    return 1;
  }
  std::cout << text;
  return 0;
}

}  // namespace cobolc
