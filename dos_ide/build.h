// Compile, link and run: the editor's side of the outside toolchain. Every
// program is started through the command interpreter (pc/'s exec: COMSPEC,
// else the built-in one), in the current directory, one at a time; the
// files are named by the program base name. Each command ends at the
// screen rebuild.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// F7 (Ctrl-R): cobol.com must be in the current directory; the document is
// saved without asking, compiled with "cobol NAME.cob,NAME.obj,NAME.lst",
// and the listing's error lines go into the compiler error list. Without
// errors it offers to link ("No Errors - link now?"); with errors it shows
// them and puts the first erroneous line at the top of the window.
void Compile();
// F8: "dolink.bat NAME".
void Link();
// Alt-F8: "dolinka.bat NAME".
void LinkWithAssemblerObjects();
// F9: runs the program NAME on a black screen; its output stays until Enter.
void Run();

// The program base name of a file name: the name after its folder part
// (after the last "\", "/" or ":"), cut before its first ".".
std::string ProgramBaseNameOf(std::string_view file_name);

// The current drive and directory as DOS shows them ("C:\WORK"); a drive
// that cannot say gives its letter and ":".
std::string CurrentDirectory();

// The characters that the command interpreter running the commands acts
// on: blanks and the separators of a command line (",;=+"), redirection
// and pipes ("<>|"), the "%" of batch file variables, the quote, and the
// "&" and "^" of the Windows NT interpreter. Control characters too. A
// name holding one is refused, so that no part of a file name can change
// what a command does; every other character DOS allows ("PAY$", "A(1)",
// "'", "!", "{", "}") goes into the command as it is.
inline constexpr std::string_view kInterpreterCharacters = " \",;=+<>|%&^";
// The position of the first such character in the name, or npos.
size_t FirstRefusedCharacter(std::string_view name);
bool UsableInCommandLine(std::string_view name);

// A listing line that reports an error: its 5th character is ":".
bool IsErrorLine(std::string_view line);
// The line number of an error line: the value of its characters 1 to 4,
// rounded; 0 when they hold no number.
int16_t ErrorLineNumber(std::string_view line);

// The existence test: a directory search in the current directory for
// normal files of that name finds one. A name with "*" or "?" names no
// single file and is never found.
bool NormalFileExists(std::string_view name);

inline constexpr std::string_view kCompilerFile = "cobol.com";
inline constexpr int16_t kMaxErrorLinesRead = 10;  // the 11th error line stops the reading
inline constexpr uint32_t kNoListingTicks = 37;    // 2 seconds of 18.2 ticks

} // namespace quillet
