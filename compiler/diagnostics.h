// Diagnostics: every message names a file and a line, and is printed as
// "FILE:LINE: error: TEXT" (or "warning:"), as compilers print them for
// editors' problem matchers. A message from a copybook also keeps the line
// of the main source that brought it in (its COPY statement), which is the
// line the listing names.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cobolc {

// A place in the source: the file (an index into the compilation's file
// names), its line, and the line of the main source it belongs to.
struct Location {
  int file = 0;
  int line = 0;
  int main_line = 0;
};

struct Diagnostic {
  enum class Severity { Error, Warning };
  Severity severity = Severity::Error;
  Location where;
  std::string text;
};

class Diagnostics {
public:
  // The files messages name; index 0 is the main source.
  int add_file(const std::string& name);
  const std::string& file_name(int index) const { return files_[size_t(index)]; }

  void error(const Location& where, const std::string& text);
  void warning(const Location& where, const std::string& text);
  // "... not supported", the one message for what the compiler does not
  // translate yet.
  void not_supported(const Location& where, const std::string& what) { error(where, what + " not supported"); }

  int error_count() const { return errors_; }
  const std::vector<Diagnostic>& all() const { return list_; }
  // "FILE:LINE: error: TEXT", one a line, in the order of the main source's lines.
  void print(std::ostream& out) const;
  // At most this many messages are kept; past it one last message says so.
  static constexpr size_t kMaximum = 500;

private:
  void add(Diagnostic::Severity s, const Location& where, const std::string& text);
  std::vector<std::string> files_;
  std::vector<Diagnostic> list_;
  int errors_ = 0;
  bool full_ = false;
};

}  // namespace cobolc
