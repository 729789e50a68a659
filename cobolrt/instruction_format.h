// The object-code instruction word: layout, field accessors, opcodes and
// the dispatch table of the interpreter.
//
//   op byte (first in memory)          modifier byte (second)
//   +----+----+----+----+----+----+----+----+  +--------------------------+
//   | 7    6    5    4    3  | 2    1    0  |  | 7  6  5  4  3  2  1  0   |
//   |        opcode 0-31     |  op flags    |  |  opcode-specific         |
//   +------------------------+--------------+  +--------------------------+
//
//   word = op byte * 256 + modifier byte (the word is stored big-endian)
//
//   control group (opcode 0):  sub-operation = op flags * 4 + modifier bits 7-6,
//                              modifier bits 5-0 its own field
//   ending group (opcode 29):  form = modifier bits 2-0
//   line number (opcodes 30, 31): line = low 12 bits of the word
//
// Operand words follow the instruction word. Data references, integer-cell
// numbers, label numbers, length words and literals are big-endian; address
// words (code offsets) are little-endian.
#pragma once

#include <array>
#include <cstdint>

namespace cobolrt {

class Runtime;

// Field accessors of an instruction word.
constexpr unsigned opcode(uint16_t word) { return word >> 11; }
constexpr unsigned op_flags(uint16_t word) { return (word >> 8) & 7; }
constexpr unsigned modifier(uint16_t word) { return word & 0xFF; }
constexpr unsigned control_sub_operation(uint16_t word) {
  return op_flags(word) * 4 + (modifier(word) >> 6);
}
constexpr unsigned control_field(uint16_t word) { return word & 0x3F; }
constexpr unsigned ending_form(uint16_t word) { return word & 7; }
constexpr unsigned line_number(uint16_t word) { return word & 0x0FFF; }
// Builds an instruction word (used by the assembler and by tests).
constexpr uint16_t make_word(unsigned opcode, unsigned flags, unsigned modifier) {
  return uint16_t((opcode << 11) | ((flags & 7) << 8) | (modifier & 0xFF));
}
constexpr uint16_t make_control(unsigned sub, unsigned field) {
  return make_word(0, sub >> 2, ((sub & 3) << 6) | (field & 0x3F));
}

// Opcodes, keep in opcode order (the dispatch table below follows it).
enum class Op : uint8_t {
  kControl = 0,           // control group: sub-operation table
  kOpenClose = 1,         // OPEN / CLOSE (file statements)
  kKeySetup = 2,          // file key set-up
  kWrite = 3,             // WRITE, REWRITE
  kRead = 4,              // READ
  kDelete = 5,            // DELETE
  kSpecialNames = 6,      // special names; modifier 0 with op bit 0 clear: ALTER
  kCall = 7,              // static CALL; op bit 2 set: dynamic CALL through hook 5
  kCompare = 8,           // alphanumeric compare and branch
  kScreenAccept = 9,      // screen ACCEPT
  kArithmetic = 10,       // arithmetic
  kNumericMove = 11,      // numeric move
  kPerform = 12,          // PERFORM A THRU E [K TIMES]
  kDisplay = 13,          // DISPLAY
  kGoTo = 14,             // GO TO: plain, DEPENDING ON, altered (op bit 1)
  kParagraph = 15,        // paragraph entry: base slot 0, traced name
  kRangeEnd = 16,         // end of a performed range (one or two words)
  kBinaryConversion = 17, // binary conversion
  kSubscript = 18,        // SUBSCRIPT: element address into an integer cell
  kBranch = 19,           // conditional branch on the condition register
  kExtension20 = 20,      // extension: hook 16
  kInvalid21 = 21,        // invalid: error 13
  kMove = 22,             // alphanumeric MOVE
  kExtension23 = 23,      // extension: hook 15
  kClassTest = 24,        // class test and branch
  kSet = 25,              // SET: add, subtract or store a value in binary items
  kStart = 26,            // START
  kExtension27 = 27,      // extension: hook 10
  kExtension28 = 28,      // extension: hook 11
  kEnding = 29,           // ending group: nested return, STOP RUN, hook 3
  kLine30 = 30,           // line number (high line bits in op flags)
  kLine31 = 31,           // line number
};

// Control-group sub-operations that the interpreter names.
enum ControlSub : unsigned {
  kSubInvalid0 = 0, kSubTrace = 1, kSubStopRun = 2, kSubExitProgram = 3,
  kSubSaveFirst = 4, kSubRestore = 5, kSubDeclaratives = 6,
  kSubHook0 = 7, kSubHook1 = 8, kSubHook2 = 9, kSubConditionName = 10,
  kSubHook13 = 14, kSubHook14 = 15, kSubAcceptFrom = 18, kSubRangeBranch = 19,
  kSubSegmentEntry = 21, kSubAdvancing = 22, kSubSaveSecond = 23,
  kSubConstants = 26, kSubCountToDigits = 27,
};

// One instruction routine: receives the instruction word with the code
// pointer at its first operand, and leaves the code pointer at the next
// instruction or at a branch target.
using InstructionRoutine = void (*)(Runtime&, uint16_t word);

namespace instructions {
void control(Runtime&, uint16_t);
void file_statement(Runtime&, uint16_t);
void special_names(Runtime&, uint16_t);
void call(Runtime&, uint16_t);
void not_yet_built(Runtime&, uint16_t);
void compare(Runtime&, uint16_t);          // compare.cpp
void class_test(Runtime&, uint16_t);       // compare.cpp
void condition_name(Runtime&);             // compare.cpp (control sub-operation 10)
void move(Runtime&, uint16_t);             // data_move.cpp
void numeric_move(Runtime&, uint16_t);     // data_move.cpp
void binary_conversion(Runtime&, uint16_t);  // binary_convert.cpp
void arithmetic(Runtime&, uint16_t);       // arithmetic.cpp
void perform(Runtime&, uint16_t);
void accept(Runtime&, uint16_t);
void display(Runtime&, uint16_t);
void go_to(Runtime&, uint16_t);
void paragraph(Runtime&, uint16_t);
void range_end(Runtime&, uint16_t);
void subscript(Runtime&, uint16_t);
void branch(Runtime&, uint16_t);
void extension(Runtime&, uint16_t);
void invalid(Runtime&, uint16_t);
void set(Runtime&, uint16_t);
void ending(Runtime&, uint16_t);
void line(Runtime&, uint16_t);
}  // namespace instructions

// The dispatch table, keep in opcode order.
inline constexpr std::array<InstructionRoutine, 32> kDispatch = {
    instructions::control,         //  0 control group
    instructions::file_statement,  //  1 OPEN / CLOSE
    instructions::file_statement,  //  2 file key set-up
    instructions::file_statement,  //  3 WRITE, REWRITE
    instructions::file_statement,  //  4 READ
    instructions::file_statement,  //  5 DELETE
    instructions::special_names,   //  6 special names / ALTER
    instructions::call,            //  7 CALL
    instructions::compare,         //  8 alphanumeric compare
    instructions::accept,          //  9 screen ACCEPT
    instructions::arithmetic,      // 10 arithmetic
    instructions::numeric_move,    // 11 numeric move
    instructions::perform,         // 12 PERFORM
    instructions::display,         // 13 DISPLAY
    instructions::go_to,           // 14 GO TO
    instructions::paragraph,       // 15 paragraph entry
    instructions::range_end,       // 16 range end
    instructions::binary_conversion,  // 17 binary conversion
    instructions::subscript,       // 18 SUBSCRIPT
    instructions::branch,          // 19 conditional branch
    instructions::extension,       // 20 extension, hook 16
    instructions::invalid,         // 21 invalid
    instructions::move,            // 22 alphanumeric MOVE
    instructions::extension,       // 23 extension, hook 15
    instructions::class_test,      // 24 class test
    instructions::set,             // 25 SET
    instructions::file_statement,  // 26 START
    instructions::extension,       // 27 extension, hook 10
    instructions::extension,       // 28 extension, hook 11
    instructions::ending,          // 29 ending group
    instructions::line,            // 30 line number
    instructions::line,            // 31 line number
};
static_assert(kDispatch.size() == 32, "one routine per opcode");
static_assert(unsigned(Op::kLine31) + 1 == kDispatch.size(), "enum and table agree");
static_assert(opcode(0xF0FF) == 30 && line_number(0xFFFF) == 4095);
static_assert(control_sub_operation(make_control(21, 5)) == 21);
static_assert(control_field(make_control(21, 5)) == 5);

// Hooks the interpreter calls for instructions it hands to extensions.
constexpr unsigned extension_hook(unsigned op) {
  switch (op) {
    case 20: return 16;
    case 23: return 15;
    case 27: return 10;
    case 28: return 11;
    default: return 0xFF;
  }
}

}  // namespace cobolrt
