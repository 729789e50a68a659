// dolink.bat, dolinka.bat and wlink.bat: linking with cobc.
//
//   dolink.bat NAME    links NAME.obj into the program NAME.exe
//   dolinka.bat NAME   the same, together with the object files listed in
//                      NAME.lnk, one file name per line (blank lines and
//                      lines starting with "#" are skipped)
//   wlink.bat NAME     shows the linker's messages of the last link of NAME
//
// A link removes the old NAME.map and NAME.exe first, writes the linker's
// messages to NAME.log, and writes NAME.map (a readable map of the
// program) only when the link succeeded. cobc links copies of the object
// files in a scratch folder of ours.
#pragma once

#include <string>
#include <vector>

namespace gnucobol {

enum class LinkKind {
  Plain,            // dolink.bat
  WithListedObjects // dolinka.bat
};

// Runs a link tool with its arguments (argv[1..]); returns its exit status:
// 0 linked, 1 the link failed, 2 a bad command line.
int link_main(LinkKind kind, const std::vector<std::string>& args);

// Runs wlink.bat; prints NAME.log. Returns 0, or 1 when there is no log.
int wlink_main(const std::vector<std::string>& args);

} // namespace gnucobol
