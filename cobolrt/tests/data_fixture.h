// Helpers for the data and arithmetic instruction tests: items at base
// slot 1 (reference 0x1000 + n names items + n), set before the run and
// read after it, and instruction words as assembler lines.
#pragma once

#include <cstdio>
#include <string>

#include "instruction_format.h"
#include "program_fixture.h"

namespace cobolrt_test {

// Places the bytes of `text` at items + offset before the run.
inline std::string item(int offset, const std::string& text) {
  if (text.empty()) return "";
  std::string s = ".data\n.org items + " + std::to_string(offset) + "\n.byte ";
  for (size_t i = 0; i < text.size(); ++i) s += (i ? ", " : "") + std::to_string(uint8_t(text[i]));
  return s + "\n.code\n";
}

// A .word line of 16-bit values.
inline std::string words(std::initializer_list<unsigned> values) {
  std::string s = " .word ";
  bool first = true;
  for (unsigned v : values) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04X", v & 0xFFFF);
    s += (first ? "" : ", ") + std::string(hex);
    first = false;
  }
  return s + "\n";
}

inline std::string hex_bytes(const std::string& bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    char h[4];
    std::snprintf(h, sizeof h, "%02X", c);
    s += h;
  }
  return s;
}

class DataTest : public ProgramTest {
protected:
  // n bytes at items + offset after the run.
  std::string item_bytes(int offset, int n) {
    const auto& rt = host->runtime();
    std::string s;
    for (int i = 0; i < n; ++i) s += char(rt.d8(uint16_t(rt.base_slot(1) + offset + i)));
    return s;
  }
  int condition() { return host->runtime().condition(); }
};

// An instruction followed by a branch target test: line 2 when the
// instruction branched to `yes`, line 1 when it fell through.
inline std::string then_branch_lines() { return " line 1\n stop\nyes: line 2\n stop\n"; }

}  // namespace cobolrt_test
