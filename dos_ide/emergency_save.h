// When quillet is told to end (SIGHUP: a closed terminal or a logout;
// SIGTERM) with changes not saved, the document goes to NAME.save beside
// its file (NONAME.save in the current directory when it has none), never
// over the file itself; the next start on that file says that it exists.
#pragma once

#include <string>

namespace quillet {

// The name the document's emergency copy gets: NAME.save, or NAME.save.1
// to NAME.save.99 when that is taken.
std::string EmergencySaveName();
// Writes the document there as SaveSource would write it (the text line
// table is left as it is). The name written, or "" when it failed.
std::string WriteEmergencySave();
// The emergency copy that exists for the file the editor starts on ("" for
// none): NAME.save, or NONAME.save for a start without a file.
std::string ExistingEmergencySave(const std::string& start_file);

} // namespace quillet
