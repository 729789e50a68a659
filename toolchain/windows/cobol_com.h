// cobol.com of the Windows build: compiles NAME.cob into the object file
// NAME.obj and writes the listing NAME.lst that both editors read.
//
//   cobol.com NAME.cob,NAME.obj,NAME.lst
//
// Until the kit's COBOL compiler is part of the Windows build, the source
// is compiled by the object-code assembler (the language of
// toolchain/README.md): a source is assembler text in a file named .cob.
// The source is the MS-DOS text the editors save, CR LF lines and a SUB
// (0x1A) after the last one; the assembler gets the text before the first
// SUB, so its line numbers are those of the file.
//
// The listing: a header line, then one error line per message of the
// assembler, "NNNN: message" (the source line right-aligned in columns 1
// to 4, ":" in column 5), by line; every other line keeps column 5 free of
// ":". The old listing and object are removed first; no listing is written
// only when compiling failed outright (a refused name, a source that
// cannot be read), and no object when there were errors.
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
