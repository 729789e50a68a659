// Source lines: a fixed-format COBOL file read as the editors write it
// (code page 437 bytes, CR LF or LF, a SUB byte after the last line),
// cut into its areas: sequence 1-6, indicator 7, area A 8-11, area B
// 12-72; columns 73-80 are ignored.
#pragma once

#include <string>
#include <vector>

namespace cobolc {

struct SourceLine {
  int number = 0;          // 1-based line of the file
  char indicator = ' ';    // column 7: ' ', '*', '/', '-', 'D'
  std::string text;        // columns 8-72, trailing blanks kept only on
                           // lines whose literal is continued
  std::string raw;         // the whole line as read (for the listing)
  bool is_comment() const { return indicator == '*' || indicator == '/' || indicator == 'D' || indicator == 'd'; }
};

struct SourceFile {
  std::string path;               // as it was opened
  std::vector<SourceLine> lines;
  std::vector<int> bad_indicator;  // lines whose column 7 is none of the known ones
};

// Splits the bytes of a file into lines: CR LF or LF end a line, the first
// SUB byte ends the text, a tab moves to the next multiple of 8 columns.
SourceFile split_source(const std::string& path, const std::string& bytes);

// Reads a file from disk; false when it cannot be read.
bool read_file(const std::string& path, std::string& bytes);

}  // namespace cobolc
