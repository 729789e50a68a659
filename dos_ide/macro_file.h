// The macro key file "macro.key": the texts of the 20 macro keys, read once
// at start-up into the macro text table.
//
// Format (MS-DOS text, CR LF lines; a SUB byte or the physical end ends it):
// a line holding "[s]" anywhere, s being the section number expected next
// (1, then 2, ...), starts section s; a line beginning with "'" is a
// comment; every other line, an empty one too, is appended to the entry of
// the last header, with "/n" turned into CR and "/t" into Tab. Lines of one
// section are joined without separators. The header test comes first, so
// "'[2]" is a header while section 2 is expected.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

inline constexpr std::string_view kMacroFileName = "macro.key";

// Fills the macro text table from macro.key in the current directory. A
// missing file leaves every entry empty. Read errors after the file was
// opened, a file that is not text (a NUL byte in a line) and a 32nd
// section header are run-time errors; the file is closed first and the
// entries filled so far stay.
void LoadMacroFile();

// One text line as it goes into its entry: "/n" becomes CR, then "/t" Tab.
std::string MacroLineText(std::string line);

} // namespace quillet
