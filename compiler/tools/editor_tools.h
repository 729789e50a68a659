// cobol.com, dolink.bat, dolinka.bat and wlink.bat over cobolc: the
// editors' compile and link tools with the contract of the GnuCOBOL ones
// (toolchain/gnucobol/README.md), building programs for cobolrt.
//
//   cobol.com NAME.cob,NAME.obj,NAME.lst   compiles into NAME.obj and writes NAME.lst
//   dolink.bat NAME                        links NAME.obj into NAME.exe and NAME.map
//   dolinka.bat NAME                       the same with the object files listed in NAME.lnk
//   wlink.bat NAME                         shows the messages of the last link (NAME.log)
#pragma once

#include <string>
#include <vector>

namespace cobolc {

// 0 compiled, 1 compiled with errors, 2 failed outright (bad name, no source).
int cobol_tool(const std::vector<std::string>& args);
// 0 linked, 1 the link failed, 2 a bad command line. `listed`: dolinka.bat.
// `host` is the program host that a linked NAME.exe is made of (corun).
int link_tool(bool listed, const std::vector<std::string>& args, const std::string& host);
// 0 shown, 1 no log.
int wlink_tool(const std::vector<std::string>& args);

}  // namespace cobolc
