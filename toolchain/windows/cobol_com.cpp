#include "cobol_com.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assembler.h"
#include "listing_writer.h"
#include "program_image.h"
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
  return !in.bad();
}

bool write_all(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out.flush());
}

struct Message {
  int line = 0;
  std::string text;
};

// The assembler names its place as "NAME:LINE: message".
Message read_message(const std::string& e, const std::string& name) {
  Message m;
  m.text = e;
  if (e.compare(0, name.size() + 1, name + ":") != 0) return m;
  size_t at = name.size() + 1, end = at;
  while (end < e.size() && e[end] >= '0' && e[end] <= '9') ++end;
  if (end == at || end >= e.size() || e[end] != ':') return m;
  m.line = std::atoi(e.substr(at, end - at).c_str());
  m.text = gnucobol::trim_blanks(e.substr(end + 1));
  return m;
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
  std::error_code ignored;
  fs::remove(folder / names.listing, ignored);
  fs::remove(folder / names.object, ignored);

  std::string source;
  if (!read_all(folder / names.source, source)) {
    out << "cobol.com: cannot read " << names.source << "\n";
    return 2;
  }
  source = source.substr(0, source.find('\x1A'));
  toolchain::AssemblyResult result = toolchain::assemble(source, names.source);

  std::vector<Message> messages;
  for (const std::string& e : result.errors) messages.push_back(read_message(e, names.source));
  // By line; messages without one last, each group in the assembler's order.
  std::stable_sort(messages.begin(), messages.end(), [](const Message& a, const Message& b) {
    return (a.line == 0 ? INT32_MAX : a.line) < (b.line == 0 ? INT32_MAX : b.line);
  });
  const bool failed = !result.ok();
  if (failed && messages.empty()) messages.push_back({0, "the source could not be compiled"});

  std::string listing = gnucobol::other_line("Listing of " + names.source + ", compiled by cobol.com") + "\r\n";
  for (const Message& m : messages) listing += gnucobol::error_line(m.line, m.text) + "\r\n";
  std::string summary = failed ? std::to_string(messages.size()) + " error(s), no object file"
                               : "No errors, object file " + names.object;
  listing += gnucobol::other_line(summary) + "\r\n";
  if (!write_all(folder / names.listing, listing)) {
    out << "cobol.com: cannot write " << names.listing << "\n";
    return 2;
  }
  if (!failed) {
    std::vector<uint8_t> object = result.object.serialize();
    if (!write_all(folder / names.object, std::string(object.begin(), object.end()))) {
      out << "cobol.com: cannot write " << names.object << "\n";
      return 2;
    }
  }
  out << names.source << ": " << summary << ", listing in " << names.listing << "\n";
  return failed ? 1 : 0;
}

} // namespace windows_tools
