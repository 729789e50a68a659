// Shared by the tests that start the built tools: a scratch working folder
// on disk, files in it, and the tools run there as real processes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "files.h"
#include "child_process.h"

namespace gnucobol::testing {

// A source file as the editors save it: CR LF lines, then two SUBs.
inline std::string dos_source(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text + "\x1a\x1a";
}

// A small good program: DISPLAY in a PERFORM loop.
inline std::string good_program(std::string_view program_id = "GREET") {
  return dos_source({
      "000100 IDENTIFICATION DIVISION.",
      "000200 PROGRAM-ID. " + std::string(program_id) + ".",
      "000300 DATA DIVISION.",
      "000400 WORKING-STORAGE SECTION.",
      "000500 01  I PIC 9.",
      "000600 PROCEDURE DIVISION.",
      "000700     PERFORM VARYING I FROM 1 BY 1 UNTIL I > 3",
      "000800         DISPLAY \"ROUND \" I",
      "000900     END-PERFORM.",
      "001000     STOP RUN.",
  });
}

class ToolFolder : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(folder_.ok()); }

  const fs::path& folder() const { return folder_.path(); }

  static fs::path tool(const std::string& name) {
    return fs::path(KIT_BINARY_DIR) / "toolchain" / "gnucobol" / name;
  }

  void put(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(write_file(folder() / name, bytes)) << name;
  }
  std::string get(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(read_file(folder() / name, bytes)) << name << " missing";
    return bytes;
  }
  bool has(const std::string& name) const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(folder() / name, ec));
  }
  // Every entry of the folder, to see that nothing else was made there.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  SpawnResult run(const std::string& tool_name, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env = {}) {
    std::vector<std::string> argv = {tool(tool_name).string()};
    argv.insert(argv.end(), args.begin(), args.end());
    SpawnResult result = spawn_and_wait(argv, folder(), env);
    EXPECT_TRUE(result.started) << result.error;
    return result;
  }
  // Runs a program that a link made in the folder.
  SpawnResult run_program(const std::string& exe_name) {
    SpawnResult result = spawn_and_wait({(folder() / exe_name).string()}, folder(), {});
    EXPECT_TRUE(result.started) << result.error;
    return result;
  }

  // The listing's error lines: 5th character ":".
  std::vector<std::string> error_lines(const std::string& listing_name) {
    std::vector<std::string> errors;
    for (const std::string& line : split(get(listing_name)))
      if (line.size() >= 5 && line[4] == ':') errors.push_back(line);
    return errors;
  }

  static std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }

private:
  ScratchFolder folder_;
};

} // namespace gnucobol::testing
