// cobol.com: compiles NAME.cob as fixed-format COBOL with cobc into the
// object file NAME.obj and writes the listing NAME.lst.
//
//   cobol.com NAME.cob,NAME.obj,NAME.lst
//
// The source is the MS-DOS text the editors save: CR LF lines and a SUB
// (0x1A) after the last one. cobc gets a copy without the SUB and anything
// after it, in a scratch folder of ours; it runs in the current folder, so
// COPY finds copybooks there. The old listing and object are removed first.
// No listing is written only when compiling failed outright (a bad name, a
// missing source, cobc not to be started).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gnucobol {

// The source text as cobc gets it: everything before the first SUB.
std::string_view without_sub_ending(std::string_view source);

// Runs cobol.com with its arguments (argv[1..]); returns its exit status:
// 0 compiled, 1 compiled with errors, 2 failed outright.
int cobol_main(const std::vector<std::string>& args);

} // namespace gnucobol
