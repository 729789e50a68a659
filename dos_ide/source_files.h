// Moving the document between the text line table and files on disk, and
// picking a file with the keyboard.
#pragma once

#include <string>

namespace quillet {

// Fills the text line table from the file and sets the last line number.
// False when the file holds more lines than the table takes (the first
// 4999 were loaded; the user is told, and saving over it asks first).
bool LoadSource(const std::string& name);
// Writes the document to the file; sets the current file name. False when
// nothing was written: the user declined to cut a file that was loaded
// only in part.
bool SaveSource(const std::string& name);
// The host file a DOS name stands for ("" when it cannot name one), and
// whether two names stand for the same file.
std::string HostPathOf(const std::string& name);
bool SameFile(const std::string& a, const std::string& b);
// The full path of the chosen file, or "" when the user left with Esc or Ctrl-U.
std::string ChooseFile();

} // namespace quillet
