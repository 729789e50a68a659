// File-name rules of the four tools. The editors hand over a program base
// name or three file names, all meant to name files in the current folder.
// Such a name is only ever used as a path of the current folder and never
// reaches a shell, so blanks, quotes, ";", "|", "&" or "$(...)" in it are
// harmless; a name with a path separator or a leading "-" is refused,
// because it would reach outside the folder or read as an option.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gnucobol {

// The text without leading and trailing blanks (spaces, tabs, CR, LF).
std::string trim_blanks(std::string_view text);

// Why the name cannot be used as a file of the current folder, or "" when
// it can: empty, holding "/" or "\", or starting with "-".
std::string name_problem(std::string_view name);

// The name up to, not including, its first "." (all of it without one).
std::string base_name(std::string_view name);

// The three files of one compile.
struct CompileNames {
  std::string source;   // e.g. HELLO.cob
  std::string object;   // e.g. HELLO.obj
  std::string listing;  // e.g. HELLO.lst
};

// Reads cobol.com's command line: one argument "A.cob,A.obj,A.lst" (the
// command tail as DOS hands it over, blanks around the names allowed), or
// the names as separate arguments. A source without "." gets ".cob"; a
// missing object or listing name is the source's base name + ".obj" or
// ".lst". Returns "" and fills `names`, or the message to show.
std::string parse_compile_args(const std::vector<std::string>& args,
                               CompileNames& names);

// Reads a link tool's command line: exactly one program base name (an
// extension given by hand is dropped). Returns "" and sets `name`, or the
// message to show.
std::string parse_program_name(const std::vector<std::string>& args,
                               std::string& name);

} // namespace gnucobol
