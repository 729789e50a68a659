// cobol.com of the Windows build: compiles NAME.cob into the object file
// NAME.obj and writes the listing NAME.lst that both editors read.
//
//   cobol.com NAME.cob,NAME.obj,NAME.lst
//
// The source is compiled in-process by the kit's COBOL compiler (compiler/,
// the same stages as cobolc): fixed-format COBOL, the MS-DOS text the
// editors save, CR LF lines and a SUB (0x1A) after the last one; COPY
// finds copybooks in the current folder. What the compiler says goes to
// the output as "FILE:LINE: error: TEXT".
//
// The listing is the compiler's: its error lines are "NNNN: TEXT" (the
// source line in columns 1 to 4, ":" in column 5), and no other line has
// ":" in column 5. The old listing and object are removed first; no
// listing is written only when compiling failed outright (a refused name,
// a source that cannot be read), and no object when there were errors.
//
// Names are those of gnucobol's tools (tool_names.h): files of the current
// folder only, a name with a path separator or a leading "-" refused.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace windows_tools {

// Runs cobol.com in `folder` with its arguments (argv[1..]); what it says
// goes to `out`. Returns 0 compiled, 1 compiled with errors, 2 failed
// outright.
int cobol_main(const std::vector<std::string>& args, const std::filesystem::path& folder,
               std::ostream& out);

} // namespace windows_tools
