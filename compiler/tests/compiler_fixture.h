// Shared by the compiler's tests: fixed-format sources written from lines
// of text, compilations in memory, a scratch folder on disk, and the tools
// (cobolc, coblink, the linked program, cobc) run there as child processes.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "command.h"
#include "compilation.h"

namespace cobolc::testing {

namespace fs = std::filesystem;

// Source lines as the editors save them: each line starts in column 8
// (area A) after a blank sequence area and indicator, CR LF, a SUB at the end.
inline std::string source(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += "       " + l + "\r\n";
  return text + "\x1a";
}

// A whole program around a WORKING-STORAGE and a PROCEDURE DIVISION.
inline std::string program(const std::string& working, const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. TESTPROG.\n       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n" + working + "       PROCEDURE DIVISION.\n" + procedure;
}

// A program with files: its SELECT, FD and WORKING-STORAGE entries; the
// first SELECT is on line 6, the PROCEDURE DIVISION's first paragraph MAIN
// follows the WORKING-STORAGE entries.
inline std::string file_program(const std::string& select, const std::string& fd, const std::string& working,
                                const std::string& procedure) {
  return "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. FILEPROG.\n       ENVIRONMENT DIVISION.\n"
         "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n" + select +
         "       DATA DIVISION.\n       FILE SECTION.\n" + fd + "       WORKING-STORAGE SECTION.\n" + working +
         "       PROCEDURE DIVISION.\n       MAIN.\n" + procedure;
}

inline Compilation compile(const std::string& text) { return compile_source("test.cob", text, {}); }

// The messages as "LINE: TEXT", one a line.
inline std::string messages(const Compilation& c) {
  std::string out;
  for (const Diagnostic& d : c.diagnostics.all())
    out += std::to_string(d.where.line) + ": " + d.text + "\n";
  return out;
}

// The code lines of the first paragraph after its first "line" instruction, up to the sentence's end label.
inline std::string code_of(const std::string& working, const std::string& statement) {
  Compilation c = compile(program(working, "       P.\n           " + statement + "\n"));
  EXPECT_TRUE(c.ok()) << messages(c);
  const std::string& a = c.assembly;
  size_t from = a.find(" line ", a.find("paragraph PE0"));
  from = a.find('\n', from) + 1;
  size_t to = a.find("\nL", from);
  return a.substr(from, to - from + 1);
}

using pc::command::Result;
using pc::command::sh;

inline std::string tool(const std::string& name) { return std::string(KIT_BINARY_DIR) + "/toolchain/" + name; }

inline void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

inline std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string without_cr(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '\r') out += c;
  return out;
}

class Folder : public ::testing::Test {
protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    dir = fs::temp_directory_path() / ("cobolc_" + std::to_string(::getpid()) + "_" + test);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace cobolc::testing
