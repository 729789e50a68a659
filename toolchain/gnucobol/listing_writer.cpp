/*
 * Turns cobc's raw output into the listing lines that the editors read. read_cobc_output splits
 * the output, picks out the diagnostics and moves those of copybooks to the COPY line in the
 * source; build_listing then sorts and formats the result. The CobcReport carries everything from
 * the first step to the second, and no state is kept between calls. error_line and other_line
 * divide the work on column 5: one puts the ":" there, the other shifts a line that happens to
 * have one.
 */
#include "listing_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace gnucobol {

namespace {

// An empty `from` has to return early, since find would match it at each position and the loop
// would insert `to` without end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// toupper is undefined for negative values, which bytes above 0x7F can be in a plain char, hence
// the cast to unsigned char.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// "FILE:LINE: KIND: TEXT" with KIND error or warning. The first ":digits: "
// ends the file part, so a file name may hold ":" itself.
bool split_diagnostic(std::string_view line, std::string& file, int& number,
                      Diagnostic::Kind& kind, std::string& text) {
  // Tries each colon in turn. In "A:B.cob:12: error: bad" the first colon has no digits behind it;
  // the second is followed by "12: ", so the file is "A:B.cob", the number 12 and the text "bad".
  for (size_t colon = line.find(':'); colon != std::string_view::npos;
       colon = line.find(':', colon + 1)) {
    size_t digits_end = colon + 1;
    while (digits_end < line.size() && std::isdigit(static_cast<unsigned char>(line[digits_end])))
      ++digits_end;
    // The length test comes before the two reads behind the digits and keeps them inside the line.
    if (digits_end == colon + 1 || digits_end + 1 >= line.size() ||
        line[digits_end] != ':' || line[digits_end + 1] != ' ')
      continue;
    std::string_view rest = line.substr(digits_end + 2);
    if (rest.starts_with("error: ")) {
      kind = Diagnostic::Kind::Error;
      text = rest.substr(7);
    } else if (rest.starts_with("warning: ")) {
      kind = Diagnostic::Kind::Warning;
      text = rest.substr(9);
    } else {
      // A place followed by another word, such as "note: ", is no diagnostic. The search ends here
      // rather than at a later colon, and the outputs stay untouched.
      return false;
    }
    file = line.substr(0, colon);
    std::string_view digits = line.substr(colon + 1, digits_end - colon - 1);
    // The cap keeps stoi from overflowing: "1234567" gives 999999. There is at least one digit, or
    // the loop would have gone on to the next colon.
    number = digits.size() > 6 ? 999999 : std::stoi(std::string(digits));
    return true;
  }
  return false;
}

// The copybook's name as a COPY statement gives it: the file name without
// folder and extension.
std::string copybook_stem(std::string_view file) {
  // Cuts at the first dot, not the last: "lib/book.cpy" gives "BOOK" and "a.b.cpy" gives "A". A
  // name without a dot is taken whole, because substr accepts npos as a length.
  size_t slash = file.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
  return upper(name.substr(0, name.find('.')));
}

// The first source line holding COPY followed by the copybook's name (plain
// or quoted); 0 when there is none.
int copy_statement_line(const std::vector<std::string>& source_lines, std::string_view file) {
  const std::string stem = copybook_stem(file);
  // A file such as ".cpy" has an empty stem, which would match behind any COPY.
  if (stem.empty()) return 0;
  for (size_t i = 0; i < source_lines.size(); ++i) {
    const std::string line = upper(source_lines[i]);
    for (size_t at = line.find("COPY"); at != std::string::npos; at = line.find("COPY", at + 4)) {
      // A letter or digit in front means that COPY is the tail of a longer word, as in "RECOPY".
      if (at > 0 && std::isalnum(static_cast<unsigned char>(line[at - 1]))) continue;
      size_t p = at + 4;
      if (p >= line.size() || (line[p] != ' ' && line[p] != '\t')) continue;
      while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
      if (p < line.size() && (line[p] == '"' || line[p] == '\'')) ++p;
      // p may equal the line's length here. compare allows that position, and the non-empty stem
      // then differs.
      if (line.compare(p, stem.size(), stem) != 0) continue;
      size_t after = p + stem.size();
      // The name must end here: "BOOK" matches "COPY BOOK." and "COPY 'BOOK.cpy'", but not "COPY
      // BOOKS" or "COPY BOOK-2". The index is then turned into a line number that counts from 1.
      if (after == line.size() || !(std::isalnum(static_cast<unsigned char>(line[after])) ||
                                    line[after] == '-' || line[after] == '_'))
        return static_cast<int>(i + 1);
    }
  }
  return 0;
}

} // namespace

// A newline ends a line rather than starting another: "A\r\nB\n" gives "A" and "B" with no empty
// line after them. Empty lines in between are kept, since line numbers depend on them; empty text
// gives no lines.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

CobcReport read_cobc_output(std::string_view output, std::string_view compiled_path,
                            std::string_view shown_name,
                            const std::vector<std::string>& source_lines) {
  CobcReport report;
  for (const std::string& raw : split_lines(output)) {
    std::string line = replace_all(raw, compiled_path, shown_name);
    if (line.empty()) continue;
    report.messages.push_back(line);

    std::string file, text;
    int number = 0;
    Diagnostic diagnostic;
    // The raw line is parsed, not the mapped one, because the file part is compared with
    // compiled_path below.
    if (split_diagnostic(raw, file, number, diagnostic.kind, text)) {
      diagnostic.message = replace_all(text, compiled_path, shown_name);
      if (file == compiled_path) {
        diagnostic.line = number;
      } else {
        diagnostic.line = copy_statement_line(source_lines, file);
        diagnostic.message = file + " line " + std::to_string(number) + ": " +
                             diagnostic.message;
      }
      report.diagnostics.push_back(diagnostic);
    } else if (raw.starts_with("cobc: error: ")) {
      diagnostic.message = replace_all(raw.substr(13), compiled_path, shown_name);
      report.diagnostics.push_back(diagnostic);
    }
  }
  return report;
}

// The clamp keeps the number at four digits, which fits the buffer and puts the colon in column 5:
// 12 gives "0012: ".
std::string error_line(int line, std::string_view message) {
  char number[8];
  std::snprintf(number, sizeof number, "%04d", std::clamp(line, 0, 9999));
  return std::string(number) + ": " + std::string(message);
}

// With "0012: x" the blank moves the colon to column 6.
std::string other_line(std::string_view text) {
  if (text.size() >= 5 && text[4] == ':') return " " + std::string(text);
  return std::string(text);
}

std::vector<std::string> build_listing(std::string_view source_name,
                                       std::string_view object_name,
                                       const CobcReport& report, int cobc_exit_code) {
  std::vector<Diagnostic> errors, warnings;
  for (const Diagnostic& d : report.diagnostics)
    (d.kind == Diagnostic::Kind::Error ? errors : warnings).push_back(d);
  // By source line, so that the first error line is the first erroneous
  // line; errors that name no line go last.
  std::stable_sort(errors.begin(), errors.end(), [](const Diagnostic& a, const Diagnostic& b) {
    int ka = a.line == 0 ? 1 << 30 : a.line, kb = b.line == 0 ? 1 << 30 : b.line;
    return ka < kb;
  });
  // This also covers a failed run that gave only warnings. It comes before the header is built, so
  // the added error is counted there.
  if (errors.empty() && cobc_exit_code != 0) {
    Diagnostic failed;
    failed.message = "cobc ended with status " + std::to_string(cobc_exit_code) +
                     " without naming an error";
    errors.push_back(failed);
  }

  std::vector<std::string> lines;
  lines.push_back(other_line("GnuCOBOL listing of " + std::string(source_name) +
                             " (fixed format)"));
  lines.push_back(other_line("  " + std::to_string(errors.size()) + " error(s), " +
                             std::to_string(warnings.size()) + " warning(s); " +
                             std::string(object_name) +
                             (cobc_exit_code == 0 ? " written" : " not written")));
  lines.emplace_back("");
  for (const Diagnostic& d : errors) lines.push_back(error_line(d.line, d.message));
  for (const Diagnostic& d : warnings) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", std::clamp(d.line, 0, 9999));
    lines.push_back(other_line("  warning, line " + std::string(number) + ", " + d.message));
  }
  if (!report.messages.empty()) {
    lines.emplace_back("");
    lines.push_back(other_line("  cobc said"));
    // The four blanks put the message's first character in column 5, so other_line acts only when
    // a message itself begins with ":".
    for (const std::string& m : report.messages) lines.push_back(other_line("    " + m));
  }
  return lines;
}

} // namespace gnucobol
