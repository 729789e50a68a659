/*
 * Writes the compile listing with CR LF line ends: a title, the errors by main source line, the
 * warnings, their counts, the numbered source and, if there is one, the layout table. Errors go
 * through listing_error_line, which sets the colon in column 5; plain shifts other text that would
 * put one there by chance.
 */
#include "listing.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace cobolc {

std::string listing_error_line(int line, const std::string& text) {
  char number[8];
  // Clamping keeps the number at four digits and the colon in place: 12 gives "0012", 12345 gives
  // "9999".
  std::snprintf(number, sizeof number, "%04d", std::clamp(line, 0, 9999));
  return std::string(number) + ": " + text;
}

namespace {

// A line that is not an error line keeps ":" out of column 5.
std::string plain(const std::string& text) { return text.size() >= 5 && text[4] == ':' ? " " + text : text; }

}  // namespace

void write_listing(std::ostream& out, const SourceFile& source, const Diagnostics& diagnostics,
                   const std::string& layout_table) {
  const char* crlf = "\r\n";
  out << "cobolc listing of " << plain(source.path) << crlf << crlf;
  std::vector<const Diagnostic*> errors, warnings;
  for (const Diagnostic& d : diagnostics.all())
    (d.severity == Diagnostic::Severity::Error ? errors : warnings).push_back(&d);
  std::stable_sort(errors.begin(), errors.end(),
                   [](const Diagnostic* a, const Diagnostic* b) { return a->where.main_line < b->where.main_line; });
  for (const Diagnostic* d : errors) {
    std::string text = d->text;
    // File 0 is the main source. A copybook's error is numbered by its COPY line, so its own file
    // and line must go into the text.
    if (d->where.file != 0)
      text = diagnostics.file_name(d->where.file) + ":" + std::to_string(d->where.line) + ": " + text;
    out << listing_error_line(d->where.main_line, text) << crlf;
  }
  for (const Diagnostic* d : warnings) {
    out << "  warning at line " << d->where.main_line << " - " << d->text << crlf;
  }
  out << "  " << errors.size() << (errors.size() == 1 ? " error, " : " errors, ") << warnings.size()
      << (warnings.size() == 1 ? " warning" : " warnings") << crlf << crlf;
  for (const SourceLine& l : source.lines) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", std::min(l.number, 9999));
    out << number << "  " << l.raw << crlf;
  }
  if (!layout_table.empty()) {
    out << crlf;
    std::istringstream in(layout_table);
    for (std::string line; std::getline(in, line);) out << plain(line) << crlf;
  }
}

}  // namespace cobolc
