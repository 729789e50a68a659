// Class conditions the run-time has no class test for: the class names of
// SPECIAL-NAMES and ALPHABETIC-LOWER. The code steps through the item's
// bytes with a counter of its own and a SUBSCRIPT of element size 1, and
// compares each byte with the class's ranges of characters:
//
//   counter := 0
//   next:  counter = length?  -> the class holds
//          counter := counter + 1; cell := address of byte (counter)
//          byte in a range?   -> next
//          -> the class does not hold
//
// ALPHABETIC-UPPER is the run-time's ALPHABETIC test (A-Z and space).
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

// The characters of a class as ranges [low, high].
std::vector<std::pair<int, int>> ranges_of(std::vector<bool> in) {
  std::vector<std::pair<int, int>> out;
  for (int c = 0; c < 256; ++c) {
    if (!in[size_t(c)]) continue;
    int high = c;
    while (high + 1 < 256 && in[size_t(high + 1)]) ++high;
    out.push_back({c, high});
    c = high;
  }
  return out;
}

}  // namespace

// A 2-byte binary cell of its own in the items area, with a direct data
// reference (the SUBSCRIPT descriptors in the occurs table need one).
std::string Generator::counter_cell() {
  if (image_.size() % 2) image_.push_back(0);
  const int at = int(image_.size());
  image_.push_back(0);
  image_.push_back(0);
  return data_ref(at);
}

void Generator::class_test(const Condition& c, const Field& item, bool sense, const std::string& target) {
  if (item.numeric && item.storage != Storage::Display) {
    d_.error(c.where, "a class condition needs an item of USAGE DISPLAY");
    return;
  }
  std::vector<bool> in(256, false);
  if (c.test == "ALPHABETIC-UPPER" || c.test == "ALPHABETIC-LOWER") {
    if (item.numeric) {
      d_.error(c.where, c.test + " needs an alphanumeric item");
      return;
    }
    if (c.test == "ALPHABETIC-UPPER") {
      emit(".word " + word_text(0xC002) + ", " + item.ref + ", " +
           word_text(unsigned(item.length) << 3 | (sense ? 4u : 0u) | 1u) + "\n .addr " + target);
      return;
    }
    for (int ch = 'a'; ch <= 'z'; ++ch) in[size_t(ch)] = true;
    in[' '] = true;
  } else {
    auto it = program_.special.classes.find(c.test);
    if (it == program_.special.classes.end()) {
      d_.not_supported(c.where, "class condition " + c.test);
      return;
    }
    for (const Literal& lit : it->second)
      for (char ch : lit.text) in[static_cast<unsigned char>(ch)] = true;
  }
  if (item.length > 32767) {
    d_.not_supported(c.where, "a class condition on an item longer than 32767 bytes");
    return;
  }
  // A subscripted item is tested in a copy: the SUBSCRIPT's base must be
  // a direct reference.
  Field f = item;
  if (indirect_ref(f.ref)) {
    f = temporary_bytes(item.length);
    alphanumeric_move(item, f);
  }
  const std::string counter = counter_cell();
  const std::string after = label(), holds = sense ? target : after, fails = sense ? after : target;
  const std::string next = label();
  emit("set_store #0, " + counter);
  place(next);
  Field count;
  count.ref = counter;
  count.length = 2;
  Field length;
  length.ref = constant(std::string{char(item.length >> 8), char(item.length & 0xFF)});
  length.length = 2;
  compare_branch(count, length, Relation::Equal, true, holds, c.where);
  emit("set_add #1, " + counter);
  // The byte the counter names: descriptor (binary subscript, element 1 byte).
  const int index = occurs_words_;
  occurs_ += " .word " + word_text(1) + ", " + counter + ", " + word_text(0) + "\n";
  occurs_words_ += 3;
  const int cell = statement_cell();
  emit("subscript " + std::to_string(cell) + ", " + f.ref + ", 1, " + std::to_string(index));
  Field byte;
  byte.ref = word_text(unsigned(cell * 2 + 1));
  byte.length = 1;
  for (const auto& [low, high] : ranges_of(in)) {
    Field lo;
    lo.ref = constant(std::string(1, char(low)));
    lo.length = 1;
    if (low == high) {
      compare_branch(byte, lo, Relation::Equal, true, next, c.where);
      continue;
    }
    Field hi;
    hi.ref = constant(std::string(1, char(high)));
    hi.length = 1;
    const std::string below = label();
    compare_branch(byte, lo, Relation::Less, true, below, c.where);
    compare_branch(byte, hi, Relation::LessEqual, true, next, c.where);
    place(below);
  }
  emit("goto " + fails);
  place(after);
}

}  // namespace cobolc
