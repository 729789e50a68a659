// Run-time error reports (service 0) and the console text service that
// prints them (service 1).
//
// A report is four lines: the header, the 16-byte message, the program's
// 6-character name, and the line last executed as five digits. The first
// three go through DOS; the line number is converted and displayed by a
// short object-code sequence of the module (binary conversion, DISPLAY,
// STOP RUN), through the scratch area of base slot 15.
#include <iterator>

#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

namespace {

// The report texts, 16 bytes each; bytes 0x80-0x83 are placeholders.
constexpr char kHeader[] = "** RUN-TIME ERR:";
constexpr const char* kMessages[26] = {
    "REDUNDANT OPEN\t ", "DATA UNAVAILABLE", "SUBSCRIPT FAULT ", "INPUT/OUTPUT    ",
    "NON-NUMERIC DATA", "PERFORM OVERLAP ", "CALL PARAMETERS ", "ILLEGAL READ    ",
    "ILLEGAL WRITE   ", "ILLEGAL REWRITE ", "REWRITE; NO READ", "REDUNDANT CLOSE ",
    "OBJ. CODE ERROR ", "FEATURE UNIMPL. ", "GO TO  (NOT SET)", "FILE LOCKED     ",
    "READ BEYOND EOF ", "DELETE; NO READ ", "ILLEGAL DELETE  ", "ILLEGAL START   ",
    "NO CRT DRIVER   ", "SEG \x80\x81 LOAD ERR ", "ILLEGAL RELEASE ", "ILLEGAL RETURN  ",
    "NEED MORE MEMORY", "SORT ERROR \x82\x83   ",
};
static_assert(sizeof kHeader == 17);

// The line-number sequence, at this offset of the module's code segment
// (below the programs' data, which the host places from data offset 0x800):
//   binary conversion a = 0, b = 5: slot 15 + 0 to five digits and a sign
//   at slot 15 + 2; DISPLAY form 2 of those five digits, ending the line;
//   STOP RUN (ending group form 2).
constexpr uint16_t kLineSequence = 0x0040;
constexpr uint16_t kLineSequenceWords[] = {
    make_word(17, 0, 0xA0), 0xF000, 0xF002,
    make_word(13, 0, 0x10), 0x0005, 0xF002, 0x0000,
    make_word(29, 0, 2),
};
static_assert(kModuleDataEnd + kLineSequence + sizeof kLineSequenceWords <= 0x800);

}  // namespace

void Runtime::display_text(uint16_t segment, uint16_t offset, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t ch = memory_.read8(segment, uint16_t(offset + i));
    if (ch >= 0x80 && ch <= 0x83) ch = d8(uint16_t(kSubstitution + ch - 0x80));
    dos_char(ch);
  }
  dos_char('\r');
  dos_char('\n');
  // DOS moved the cursor: the run-time's position follows it, so what the
  // run-time writes next comes below this text.
  current_from_cursor();
}

// The texts go through the same output as service 1, from a scratch copy
// in the block buffer (free while no file statement runs).
void Runtime::display_string(const char* text, uint16_t size) {
  memory_.write_block(ds_, kBlockBuffer, text, size);
  display_text(ds_, kBlockBuffer, size);
}

void Runtime::report_error(uint8_t n) {
  if (reporting_) terminate();  // an error inside the report itself
  reporting_ = true;
  exit_status_ = n ? n : 0xFF;
  set_d8(kErrorNumber, n);
  display_string(kHeader, 16);
  if (n >= 1 && n <= 26) display_string(kMessages[n - 1], 16);
  char name[6];
  memory_.read_block(d16(kRootSegment), d16(kIdentification), name, 6);
  display_string(name, 6);
  // Without a scratch area (base slot 15 empty) the line number cannot be
  // shown: the report ends without it.
  if (control_block() == 0 || base_slot(15) == 0) stop_run();
  set_dbe(base_slot(15), d16(kLineRegister));
  for (unsigned i = 0; i < std::size(kLineSequenceWords); ++i) {
    const uint16_t w = kLineSequenceWords[i];
    memory_.write8(code_, uint16_t(kLineSequence + 2 * i), uint8_t(w >> 8));
    memory_.write8(code_, uint16_t(kLineSequence + 2 * i + 1), uint8_t(w));
  }
  cs = code_;
  ip = kLineSequence;
  if (instruction_budget) instruction_budget = executed + 16;
  interpret();
  stop_run();
}

}  // namespace cobolrt
