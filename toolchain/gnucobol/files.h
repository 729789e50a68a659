// Files of the working folder and the private scratch folder that each run
// of a tool keeps its copies for cobc in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gnucobol {

namespace fs = std::filesystem;

// The file `name` in `folder`: the exact name when it exists, else the
// first entry whose name matches it ignoring ASCII case (DOS names are
// case-blind, so "HELLO.cob" finds HELLO.COB). Only regular files count.
std::optional<fs::path> find_file(const fs::path& folder, std::string_view name);

// Whole-file reads and writes. They return false when the file could not be
// opened, read or written completely.
bool read_file(const fs::path& path, std::string& bytes);
bool write_file(const fs::path& path, std::string_view bytes);

// Copies `from` over `to` (replacing it); an executable gets mode 0755.
bool copy_into(const fs::path& from, const fs::path& to, bool executable = false);

// Removes the file if it is there; true when it is gone afterwards.
bool remove_file(const fs::path& path);

// A folder of our own under $TMPDIR (or /tmp), removed with all its files
// when the object goes. cobc builds its command lines for the C compiler
// from these paths, so the folder's path holds only plain characters.
class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

// True when every character is a letter, digit, "_", ".", "-" or "/": such
// a text means the same to any command line that cobc may build from it.
bool plain_characters(std::string_view text);

} // namespace gnucobol
