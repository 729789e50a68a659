#include "macro_file.h"

#include "basic_runtime.h"
#include "state.h"

namespace quillet {

namespace {

// Closes the macro file however the loader leaves, so that a run-time
// error while reading does not keep a file number taken.
struct FileCloser {
  int16_t number;
  ~FileCloser() {
    try {
      close_file(number);
    } catch (const RuntimeError&) {
      // The error being reported is the reader's; a failed close adds nothing.
    }
  }
};

void replace_all(std::string& text, std::string_view from, char to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
    text.replace(at, from.size(), 1, to);
}

} // namespace

std::string MacroLineText(std::string line) {
  replace_all(line, "/n", '\r');
  replace_all(line, "/t", '\t');
  return line;
}

void LoadMacroFile() {
  int16_t number = freefile();
  try {
    open_file(kMacroFileName, FileMode::kInput, number);
  } catch (const RuntimeError& e) {
    if (e.code() == code::kFileNotFound) return;  // no macros, nothing shown
    throw;
  }
  FileCloser closer{number};
  int16_t s = 1;  // the section header expected next
  while (!eof(number)) {
    std::string line = line_input(number);
    if (line.find('\0') != std::string::npos) raise_error(code::kBadFileMode);  // not text
    if (line.find("[" + std::to_string(s) + "]") != std::string::npos) {
      // Section s fills entry s; entry 31 is the last there is.
      if (s >= kMacroEntries) raise_error(code::kSubscriptOutOfRange);
      s = add16(s, 1);
    } else if (!line.empty() && line[0] == '\'') {
      // a comment
    } else {
      std::string& entry = MacroText(s - 1);
      std::string text = MacroLineText(std::move(line));
      if (entry.size() + text.size() > 32767) raise_error(code::kOutOfStringSpace);
      entry += text;
    }
  }
}

} // namespace quillet
