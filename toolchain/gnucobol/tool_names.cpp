/*
 * Turns the tools' arguments into checked file names. The two parsers cut and trim the text, pass
 * the names through name_problem and derive missing parts with base_name. Errors travel as
 * strings: an empty result means success, and other text is the message for the user, so a caller
 * has to test the result before it uses the output argument.
 */
#include "tool_names.h"

namespace gnucobol {

namespace {

// CR counts as blank because a DOS command tail ends with one, and it would otherwise become part
// of the last name.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Keeps empty parts, so that a part's position still tells which file it names: "A.cob,,C.lst"
// gives "A.cob", "" and "C.lst". Text without a separator gives exactly one part, even when it is
// empty.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(trim_blanks(text.substr(start, at == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : at - start)));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Treats a run of blanks as one separator and yields no empty parts, so blank text gives an empty
// list.
std::vector<std::string> split_blanks(std::string_view text) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && is_blank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !is_blank(text[i])) ++i;
    // After trailing blanks both loops stop at the end with i equal to start, and nothing is
    // added.
    if (i > start) parts.emplace_back(text.substr(start, i - start));
  }
  return parts;
}

} // namespace

std::string trim_blanks(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  // For text made only of blanks the first loop runs up to last, so the length here is 0 and the
  // result is empty.
  return std::string(text.substr(first, last - first));
}

std::string name_problem(std::string_view name) {
  // This test has to come first, because front() below needs at least one character.
  if (name.empty()) return "no file name given";
  if (name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos)
    return "\"" + std::string(name) +
           "\" holds a path separator; give a file of the current folder";
  if (name.front() == '-')
    return "\"" + std::string(name) + "\" starts with \"-\"";
  return "";
}

std::string base_name(std::string_view name) {
  // Without a dot, find returns npos, and substr then takes the whole name.
  return std::string(name.substr(0, name.find('.')));
}

std::string parse_compile_args(const std::vector<std::string>& args,
                               CompileNames& names) {
  std::vector<std::string> parts;
  // Commas win over blanks: "a b.cob,a b.obj" keeps its inner blanks, and only text without a
  // comma is cut at blanks.
  if (args.size() == 1) {
    parts = split(args[0], ',');
    // "A.cob A.obj A.lst" typed by hand, without commas.
    if (parts.size() == 1) parts = split_blanks(args[0]);
  } else {
    // With separate arguments the commas at either end are dropped, so "A.cob," and "A.obj," work.
    // An argument of commas alone becomes an empty part that holds its place and gets the default.
    for (const std::string& arg : args) {
      std::string part = arg;
      while (!part.empty() && part.back() == ',') part.pop_back();
      while (!part.empty() && part.front() == ',') part.erase(0, 1);
      parts.push_back(trim_blanks(part));
    }
  }
  // The list is empty for no arguments or blank text; the first part is empty for input such as
  // ",A.obj".
  if (parts.empty() || parts[0].empty())
    return "usage: cobol.com NAME.cob,NAME.obj,NAME.lst";
  if (parts.size() > 3)
    return "too many file names: give NAME.cob,NAME.obj,NAME.lst";

  // Filled in before the checks are finished, so names may be partly set when a message is
  // returned.
  names.source = parts[0];
  if (std::string problem = name_problem(names.source); !problem.empty())
    return problem;
  if (names.source.find('.') == std::string::npos) names.source += ".cob";
  // Taken after ".cob" has been added, which changes nothing in the base: "A" and "A.cob" both
  // lead to "A.obj" and "A.lst".
  const std::string base = base_name(names.source);
  names.object = parts.size() > 1 && !parts[1].empty() ? parts[1] : base + ".obj";
  names.listing = parts.size() > 2 && !parts[2].empty() ? parts[2] : base + ".lst";
  for (const std::string* name : {&names.object, &names.listing})
    if (std::string problem = name_problem(*name); !problem.empty())
      return problem;
  return "";
}

std::string parse_program_name(const std::vector<std::string>& args,
                               std::string& name) {
  if (args.size() > 1) return "give one program name, e.g. HELLO";
  std::string given = args.empty() ? "" : trim_blanks(args[0]);
  if (given.empty()) return "no program name given, e.g. HELLO";
  if (std::string problem = name_problem(given); !problem.empty())
    return problem;
  name = base_name(given);
  // ".obj" passes name_problem but has nothing before its dot, so it needs this separate test.
  if (name.empty()) return "\"" + given + "\" has no program name before its \".\"";
  return "";
}

} // namespace gnucobol
