/*
 * Runs one compilation from command-line names to listing and object file. The names are checked
 * before a file is touched, then old results are removed, the source is read and compiled in
 * memory, and the listing is written ahead of the object. Failures of names or files return 2 at
 * once; compile errors still produce a listing and return 1.
 */
#include "cobol_com.h"

#include <fstream>
#include <sstream>

#include "compilation.h"
#include "listing.h"
#include "tool_names.h"

namespace windows_tools {
namespace {

namespace fs = std::filesystem;

bool read_all(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  // An empty file counts as read: inserting nothing sets a failure on text, not on in, and in is
  // what is tested.
  return !in.bad();
}

bool write_all(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // The flush brings out write errors that buffering would otherwise hide until after the return.
  return bool(out.flush());
}

} // namespace

int cobol_main(const std::vector<std::string>& args, const fs::path& folder, std::ostream& out) {
  gnucobol::CompileNames names;
  std::string problem = gnucobol::parse_compile_args(args, names);
  for (const std::string* n : {&names.source, &names.object, &names.listing})
    if (problem.empty()) {
      std::string p = gnucobol::name_problem(*n);
      if (!p.empty()) problem = *n + ": " + p;
    }
  if (!problem.empty()) {
    out << "cobol.com: " << problem << "\n";
    return 2;
  }
  // Removing a file that does not exist is no error. This comes before the source is read, so a
  // failed run cannot leave old results that look new.
  std::error_code ignored;
  fs::remove(folder / names.listing, ignored);
  fs::remove(folder / names.object, ignored);

  std::string source;
  if (!read_all(folder / names.source, source)) {
    out << "cobol.com: cannot read " << names.source << "\n";
    return 2;
  }
  // COPY finds its copybooks beside the source, in the current folder.
  cobolc::Compilation c = cobolc::compile_source(names.source, source, {folder.string()});
  std::ostringstream listing;
  cobolc::write_listing(listing, c.source, c.diagnostics, c.layout_table);
  if (!write_all(folder / names.listing, listing.str())) {
    out << "cobol.com: cannot write " << names.listing << "\n";
    return 2;
  }
  c.diagnostics.print(out);
  // The object is written after the listing and only without errors, so its absence tells of a
  // failed compilation.
  if (c.ok()) {
    std::vector<uint8_t> object = c.object.serialize();
    if (!write_all(folder / names.object, std::string(object.begin(), object.end()))) {
      out << "cobol.com: cannot write " << names.object << "\n";
      return 2;
    }
  }
  out << names.source << ": " << c.diagnostics.error_count() << " error(s)"
      << (c.ok() ? ", object file " + names.object : ", no object file") << ", listing in "
      << names.listing << "\n";
  return c.ok() ? 0 : 1;
}

} // namespace windows_tools
