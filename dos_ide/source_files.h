// Moving the document between the text line table and files on disk, and
// picking a file with the keyboard.
#pragma once

#include <string>

namespace quillet {

// Fills the text line table from the file and sets the last line number.
void LoadSource(const std::string& name);
// Writes the document to the file; sets the current file name.
void SaveSource(const std::string& name);
// The full path of the chosen file, or "" when the user left with Esc or Ctrl-U.
std::string ChooseFile();

} // namespace quillet
