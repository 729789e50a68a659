/*
 * Turns the emulated text page into strings that tests can compare. The dumps read character and
 * attribute bytes straight from the machine's memory, so they show what was written there without
 * going through a backend. A full dump joins both views, and the result can then be checked
 * against a stored file or used to write it.
 */
#include "screen_dump.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp437.h"

namespace pc::screen_dump {
namespace {

// Cells are two bytes, character first. Row 1, column 2 is cell 82, so its character is at byte
// 164 and its attribute at 165.
const uint8_t* page(const Memory& memory) { return memory.data() + Memory::kVideoBase; }

// Takes a 0-based line number and gives "(none)" past the last line, so a text that ends early
// still has something to show in a mismatch.
std::string line(const std::string& text, int n) {
  std::istringstream in(text);
  std::string l;
  for (int i = 0; i <= n; ++i)
    if (!std::getline(in, l)) return "(none)";
  return l;
}

} // namespace

std::string text_dump(const Memory& memory) {
  std::string out;
  const uint8_t* p = page(memory);
  for (int row = 0; row < Memory::kRows; ++row) {
    for (int column = 0; column < Memory::kColumns; ++column)
      out += cp437::to_utf8(p[(row * Memory::kColumns + column) * 2]);
    out += '\n';
  }
  return out;
}

std::string attribute_dump(const Memory& memory) {
  std::string out;
  const uint8_t* p = page(memory);
  // Room for two hex digits and the terminating zero; a byte never needs more than FF.
  char buf[4];
  for (int row = 0; row < Memory::kRows; ++row) {
    for (int column = 0; column < Memory::kColumns; ++column) {
      std::snprintf(buf, sizeof buf, "%02X", p[(row * Memory::kColumns + column) * 2 + 1]);
      out += buf;
    }
    out += '\n';
  }
  return out;
}

std::string text_dump(const Machine& machine) { return text_dump(machine.memory); }
std::string attribute_dump(const Machine& machine) { return attribute_dump(machine.memory); }

std::string full_dump(const Machine& machine) {
  return text_dump(machine) + "--\n" + attribute_dump(machine);
}

// The row is not checked, so it must lie in 0 to 24. The string holds one byte per cell, so an
// index into it is a column, which does not hold for UTF-8.
std::string row_bytes(const Machine& machine, int row) {
  const uint8_t* p = page(machine.memory) + row * Memory::kColumns * 2;
  std::string out;
  for (int column = 0; column < Memory::kColumns; ++column) out += char(p[column * 2]);
  return out;
}

// Trailing zero bytes are trimmed like blanks, and this happens before the conversion, while one
// byte is still one cell.
std::string row_text(const Machine& machine, int row) {
  std::string raw = row_bytes(machine, row);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == 0)) raw.pop_back();
  return cp437::to_utf8(raw);
}

::testing::AssertionResult matches_expected_file(const std::string& actual,
                                                 const std::string& path) {
  const char* update = std::getenv("KIT_UPDATE_EXPECTED");
  // Only the exact value "1" turns on writing; any other value still compares.
  if (update && std::string(update) == "1") {
    std::ofstream out(path, std::ios::binary);
    out << actual;
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return ::testing::AssertionFailure()
           << "no expected file " << path << " (KIT_UPDATE_EXPECTED=1 writes it)";
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string expected = buffer.str();
  if (expected == actual) return ::testing::AssertionSuccess();
  int n = 0;
  while (n < 1000 && line(expected, n) == line(actual, n)) ++n;
  return ::testing::AssertionFailure() << path << ": line " << n + 1 << " differs\n  expected: "
                                       << line(expected, n) << "\n  actual:   " << line(actual, n);
}

} // namespace pc::screen_dump
