/*
 * Turns the bytes of a source file into numbered, tab-expanded lines cut into indicator and text.
 * read_file only fetches the bytes, and split_source then works on memory alone. A line with an
 * unknown indicator is noted in bad_indicator and turned into a comment, but it stays in lines, so
 * lines[i].number is i + 1.
 */
#include "source_reader.h"

#include <fstream>
#include <sstream>

namespace cobolc {

namespace {

std::string expand_tabs(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // A tab gives at least one blank: at size 8 it goes on to 16.
      do out += ' '; while (out.size() % 8 != 0);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

SourceFile split_source(const std::string& path, const std::string& bytes) {
  SourceFile file;
  file.path = path;
  size_t end = bytes.find('\x1A');
  if (end == std::string::npos) end = bytes.size();
  size_t start = 0;
  int number = 0;
  while (start < end) {
    size_t nl = bytes.find('\n', start);
    // A line feed beyond the SUB byte must not pull bytes after the end into the last line.
    if (nl == std::string::npos || nl > end) nl = end;
    std::string line = bytes.substr(start, nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = nl + 1;
    SourceLine s;
    s.number = ++number;
    s.raw = expand_tabs(line);
    if (s.raw.size() >= 7) {
      s.indicator = s.raw[6];
      if (s.raw.size() > 7) s.text = s.raw.substr(7, 65);
    }
    switch (s.indicator) {
      case ' ': case '*': case '/': case '-': case 'D': case 'd': break;
      default:
        file.bad_indicator.push_back(s.number);
        s.indicator = '*';  // the line is left out after its message
    }
    if (!s.is_comment()) {
      size_t last = s.text.find_last_not_of(' ');
      s.text.resize(last == std::string::npos ? 0 : last + 1);
    }
    file.lines.push_back(std::move(s));
  }
  return file;
}

bool read_file(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  bytes = text.str();
  return true;
}

}  // namespace cobolc
