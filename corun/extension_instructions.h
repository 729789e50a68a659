// The host's extension instructions: what the run-time has no instruction
// of its own for, behind its hooks for further instructions. Opcode 20
// (op bytes 0xA0-0xA7, hook 16) carries the edit moves and ACCEPT FROM
// DAY-OF-WEEK; their encoding is in corun/README.md ("Extension
// instructions"). Opcode 23 (hook 15) carries the text instructions
// (string_instructions.h).
#pragma once

#include "cobolrt_module.h"
#include "string_instructions.h"

namespace toolchain {

class ExtensionInstructions {
public:
  explicit ExtensionInstructions(cobolrt::Runtime& rt) : rt_(rt), strings_(rt) {}
  // Fills hook 16, and hook 15 with the text instructions.
  void install();

  // Forms of opcode 20 (its modifier byte; op byte 0xA0).
  static constexpr unsigned kNumericEdit = 0, kTextEdit = 1, kDeEdit = 2, kDayOfWeek = 3;
  // Numeric kind of a 16-bit binary item in a numeric descriptor word.
  static constexpr unsigned kBinaryKind = 14;

private:
  void opcode20(pc::Regs& r);
  void day_of_week(pc::Regs& r);
  cobolrt::Runtime& rt_;
  StringInstructions strings_;
};

}  // namespace toolchain
