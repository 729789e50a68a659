// cobolc SOURCE [-o OBJECT] [-l LISTING] [-I DIR]...: compiles a COBOL source
// into an object file of the run-time (the stages are in compilation.cpp).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "compilation.h"
#include "listing.h"
#include "tool_options.h"

namespace {

// Feeds both answer_standard_options and usage(). The options here are only text; main's loop does
// the parsing, so a new option needs an entry in both places.
const toolchain::ToolText kTool = {
    "cobolc", "cobolc SOURCE [-o OBJECT] [-l LISTING] [-I DIR]... [-S ASSEMBLY] [-m LAYOUT]",
    "Compiles a fixed-format COBOL source into an object file of the run-time.\n"
    "Messages go to standard error as FILE:LINE: error: TEXT; the exit status is 1 after any error.\n",
    {{"-o OBJECT", "the object file to write (default: SOURCE with .obj)"},
     {"-l LISTING", "also write a listing (error lines \"NNNN: TEXT\")"},
     {"-I DIR", "a folder COPY looks in after the source's own folder"},
     {"-S ASSEMBLY", "also write the generated code as cobasm assembler text"},
     {"-m LAYOUT", "also write the data layout table"}}};

void usage() { std::cerr << "usage: " << kTool.usage << "\n"; }

// Binary mode leaves newline bytes as they are, so one function serves object code as well as
// text.
bool write_text(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return bool(out);
}

// Swaps the last extension or adds one, keeping the folder: "src/pay.cbl" with ".obj" gives
// "src/pay.obj".
std::string with_extension(const std::string& path, const std::string& ext) {
  std::filesystem::path p(path);
  p.replace_extension(ext);
  return p.string();
}

}  // namespace

int main(int argc, char** argv) {
  // A returned value means the command line has already been answered; it becomes the exit status
  // and nothing is compiled.
  if (std::optional<int> status = toolchain::answer_standard_options(argv + 1, argv + argc, kTool)) return *status;
  std::string source, object, listing, assembly, layout;
  std::vector<std::string> include;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument by advancing i, so the loop does not go on to read the value as a
    // source name. An option standing last ends the run with status 2.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "cobolc: %s needs a value\n", a.c_str());
        usage();
        std::exit(2);
      }
      into = argv[++i];
    };
    // The order of the tests matters: "-I" alone takes the next argument, "-Icopy" gives "copy",
    // and only then is anything else with a leading "-" refused.
    if (a == "-o") value(object);
    else if (a == "-l") value(listing);
    else if (a == "-S") value(assembly);
    else if (a == "-m") value(layout);
    else if (a == "-I") { std::string d; value(d); include.push_back(d); }
    else if (a.rfind("-I", 0) == 0 && a.size() > 2) include.push_back(a.substr(2));
    else if (!a.empty() && a[0] == '-') { std::fprintf(stderr, "cobolc: unknown option %s\n", a.c_str()); usage(); return 2; }
    else if (source.empty()) source = a;
    else { std::fprintf(stderr, "cobolc: one source at a time (%s)\n", a.c_str()); return 2; }
  }
  if (source.empty()) { usage(); return 2; }
  if (object.empty()) object = with_extension(source, ".obj");
  std::string bytes;
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder named as the source is
  // refused here.
  if (!std::filesystem::is_regular_file(source, ec) || !cobolc::read_file(source, bytes)) {
    std::fprintf(stderr, "%s:1: error: cannot read the source file\n", source.c_str());
    return 2;
  }
  // The source's own folder comes first, ahead of each -I folder. A bare file name has an empty
  // parent path, which becomes ".".
  std::vector<std::string> folders;
  std::string own = std::filesystem::path(source).parent_path().string();
  folders.push_back(own.empty() ? "." : own);
  for (const std::string& d : include) folders.push_back(d);
  // Removed before compiling, so that a failed compilation does not leave an older object behind.
  std::filesystem::remove(object, ec);
  cobolc::Compilation c = cobolc::compile_source(source, bytes, folders);
  c.diagnostics.print(std::cerr);
  // The listing, assembly and layout are written before the ok() test, so they come out for a
  // program with errors too.
  if (!listing.empty()) {
    std::ostringstream text;
    cobolc::write_listing(text, c.source, c.diagnostics, c.layout_table);
    if (!write_text(listing, text.str())) std::fprintf(stderr, "cobolc: cannot write %s\n", listing.c_str());
  }
  if (!assembly.empty()) write_text(assembly, c.assembly);
  if (!layout.empty()) write_text(layout, c.layout_table);
  // Status 1 means errors in the program; 2 means a bad command line or a file that cannot be read
  // or written.
  if (!c.ok()) return 1;
  std::vector<uint8_t> obj = c.object.serialize();
  if (!write_text(object, std::string(obj.begin(), obj.end()))) {
    std::fprintf(stderr, "cobolc: cannot write %s\n", object.c_str());
    return 2;
  }
  return 0;
}
