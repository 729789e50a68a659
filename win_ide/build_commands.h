// winquillet's build commands: Compile, Link, Linka, Run, Errors and
// MS-DOS, which drive the outside COBOL toolchain in the current directory,
// and the start-and-wait they share with the FCB check.
#pragma once

#include <windows.h>

#include <string>

// CreateProcessA with the command line (cut to 256 characters), the given
// show value, the program's environment and current directory; waits until
// the process ends. A process that cannot be created is not reported.
void StartAndWait(const std::string& command_line, WORD show);

// True when a plain file of that name is in the current directory.
bool FileExistsHere(const std::string& name);

LRESULT CmdCompile();
LRESULT CmdLink();
LRESULT CmdLinka();
LRESULT CmdRun();
LRESULT CmdErrors();
LRESULT CmdMsDos();
