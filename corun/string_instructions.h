// The host's text instructions behind hook 15 (opcode 23, op byte 0xB8):
// moves and comparisons of items whose length is known only at run time
// (reference modification), INSPECT, STRING and UNSTRING. Their encoding
// is in corun/README.md ("Extension instructions").
#pragma once

#include <string>
#include <vector>

#include "cobolrt_module.h"

namespace toolchain {

class StringInstructions {
public:
  explicit StringInstructions(cobolrt::Runtime& rt) : rt_(rt) {}
  // Fills hook 15.
  void install();

  // Forms of opcode 23 (its modifier byte; op byte 0xB8).
  static constexpr unsigned kMove = 0, kCompare = 1, kTally = 2, kReplace = 3, kConvert = 4, kString = 5,
                            kUnstring = 6;
  // Bits 15-14 of a text operand's length word.
  static constexpr unsigned kFixedLength = 0, kRepeated = 1, kLengthInCell = 2;

  // A text operand as read from the code: its address and length, or one
  // character that stands for as many as are needed.
  struct Text {
    uint16_t address = 0;
    unsigned length = 0;
    bool repeated = false;
    bool justified = false;  // a receiver of the move
  };

private:
  void opcode23(pc::Regs& r);
  uint16_t word(pc::Regs& r);
  Text text(pc::Regs& r, bool receiver = false);
  std::string bytes(const Text& t, unsigned length_if_repeated);
  Text inspected(pc::Regs& r, std::string& content);
  struct Number {
    uint16_t kind_word = 0, address = 0;
  };
  Number number(pc::Regs& r);
  long read_number(const Number& n);
  void write_number(const Number& n, long value);
  void move(pc::Regs& r);
  void compare(pc::Regs& r);
  void tally(pc::Regs& r);
  void replace(pc::Regs& r);
  void convert(pc::Regs& r);
  void string(pc::Regs& r);
  void unstring(pc::Regs& r);
  // The part of the subject that BEFORE and AFTER INITIAL leave, per the
  // clause word's bits 4 (BEFORE), 5 (AFTER) and 6 (AFTER written first),
  // whose delimiters follow.
  void region(pc::Regs& r, unsigned clause, const std::string& subject, size_t& from, size_t& to);
  void set_condition(uint8_t v);
  cobolrt::Runtime& rt_;
};

}  // namespace toolchain
