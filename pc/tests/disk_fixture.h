// Shared pieces of the disk, printer and exec tests: a temporary folder on
// the host mapped as a drive, and a headless machine over it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "backend_headless.h"
#include "machine.h"

namespace pc::testing {

namespace fs = std::filesystem;

// A fresh folder under the host's temporary folder, removed afterwards.
class TempFolder {
public:
  TempFolder() {
    std::random_device rd;
    for (;;) {
      path_ = fs::temp_directory_path() / ("pcdisk-" + std::to_string(rd()));
      std::error_code ec;
      if (fs::create_directory(path_, ec)) break;
    }
  }
  ~TempFolder() {
    // Read-only files and folders made by a test must go too (Windows
    // keeps a read-only file from being deleted).
    std::error_code ec, ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it); it.increment(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

  // Writes a file below the folder (making its folders).
  fs::path write(const std::string& relative, const std::string& content) const {
    fs::path p = path_ / fs::path(relative);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  fs::path mkdir(const std::string& relative) const {
    fs::path p = path_ / fs::path(relative);
    fs::create_directories(p);
    return p;
  }
  std::string read(const std::string& relative) const { return read_file(path_ / fs::path(relative)); }

  static std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

private:
  fs::path path_;
};

// Options for a headless machine with E: on the temporary folder and the
// warnings kept; no COMSPEC, so the built-in interpreter runs commands.
inline MachineOptions options_with_drive_e(const TempFolder& folder, std::ostream* warnings,
                                           std::string more_drives = "") {
  MachineOptions o;
  o.environment = {"PATH=E:\\;E:\\BIN", "PROMPT=$P$G"};
  o.drives = "E=" + folder.str() + (more_drives.empty() ? "" : ";" + more_drives);
  o.warnings = warnings;
  return o;
}

// The text of a screen row (0-based), trailing blanks removed.
inline std::string screen_row(Machine& m, int row) {
  std::string s;
  for (int c = 0; c < Video::kColumns; ++c) s += char(m.video.char_at(row, c));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The whole screen as text, one line per row, blank rows left out.
inline std::string screen_text(Machine& m) {
  std::string s;
  for (int r = 0; r < Video::kRows; ++r) {
    std::string row = screen_row(m, r);
    if (!row.empty()) s += row + "\n";
  }
  return s;
}

// A machine with E: on a temporary folder, current on E:\.
class DiskTest : public ::testing::Test {
protected:
  void SetUp() override { start(); }
  void start(std::string more_drives = "") {
    machine.reset();
    warnings.str("");
    machine = std::make_unique<Machine>(options_with_drive_e(folder, &warnings, more_drives));
    ASSERT_EQ(machine->disk.select_drive(4), 0);
    ASSERT_EQ(machine->disk.change_directory("E:\\"), 0);
  }
  Disk& disk() { return machine->disk; }
  std::string host(const std::string& relative) const {
    return (folder.path() / fs::path(relative).make_preferred()).string();
  }

  TempFolder folder;
  std::ostringstream warnings;
  std::unique_ptr<Machine> machine;
};

} // namespace pc::testing
