// Program entry, parameter binding, EXIT PROGRAM, STOP RUN and the error
// report.
#include <algorithm>
#include <cstdio>

#include "cobolrt_module.h"

namespace cobolrt {

namespace {

// Unwinds a called program's dispatch loop back to its entry.
struct ExitProgramSignal {};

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

}  // namespace

// ---- entry ----------------------------------------------------------------

void Runtime::enter_program(pc::Regs& r) {
  using namespace layout;
  // 1. The root code segment becomes the executing, range and label segment.
  const uint16_t entry_es = r.es;
  cs = r.ax;
  set_d16(kRootSegment, cs);
  set_d16(kRangeSegment, cs);
  set_d16(kLabelSegment, cs);
  const uint16_t descriptor = r.si;
  const uint16_t params = memory_.read16(cs, uint16_t(descriptor + 4));
  // 2. Main program or called program.
  const uint8_t flags = memory_.read8(cs, params);
  const uint8_t count = memory_.read8(cs, uint16_t(params + 1));
  const bool main = (flags & 0x80) || (count == 0 && d8(kDepth) == 0);
  const unsigned n = count ? count : 1;
  const uint16_t arguments = uint16_t(sp + 4);  // past the far return address
  uint16_t frame = 0;
  if (main) {
    // 3. The entry ES is the PSP: the termination segment.
    set_d16(kTerminationSegment, entry_es);
  } else {
    // 4. The caller's frame, kept on the stack until EXIT PROGRAM.
    push(uint16_t(flags << 8 | n));
    push(r.bp);
    push(d16(kControlBlock));
    push(d16(kSecondProgramWord));
    push(d16(kWordTable));
    push(d16(kIdentification));
    push(push_call_marker());
    frame = sp;
  }
  // 5. Depth and first-entry initialisation.
  set_d8(kDepth, uint8_t(d8(kDepth) + 1));
  first_entry_initialisation();
  // 6. The program descriptor.
  set_d16(kControlBlock, memory_.read16(cs, descriptor));
  ip = uint16_t(descriptor + 6);
  // 7. Parameters.
  uint16_t id = uint16_t(params + kHeaderDescriptors);
  if (count != 0 && (flags & 0x80)) {
    pc::Regs h;
    h.bx = id;
    h.set_al(count);
    call_hook(6, h);
    id = h.bx;
  } else if (count != 0) {
    for (unsigned i = 0; i + 1 < n; ++i) {
      uint16_t descriptor_word = code_be(cs, uint16_t(id));
      uint16_t passed = memory_.read16(ss, uint16_t(arguments + 2 * (n - 2 - i)));
      if ((descriptor_word & 0xF000) == 0xF000) {
        uint16_t item = resolve(descriptor_word);
        set_d16(item, d16(passed));  // the two bytes, unchanged
      } else {
        set_d16(uint16_t(control_block() + int8_t(descriptor_word & 0xFF)), passed);
      }
      id = uint16_t(id + 2);
    }
  }
  set_d16(kIdentification, id);
  // 8. Overlay number and memory areas.
  set_d8(kOverlayNumber, 0);
  set_up_memory_areas(memory_.read8(cs, uint16_t(id + kIdAreaMode)));
  // 9. The switch prompt belongs to the console instructions, not built yet.
  // 10. Start hook, then the dispatch loop.
  pc::Regs start;
  call_hook(36, start);

  const int outer_loops = nested_loops_;
  nested_loops_ = 0;
  if (main) {
    interpret();
    nested_loops_ = outer_loops;
    return;
  }
  ++called_frames_;
  try {
    interpret();
  } catch (const ExitProgramSignal&) {
    --called_frames_;
    nested_loops_ = outer_loops;
    // EXIT PROGRAM, steps 2-4: cut the PERFORM stack, restore the caller.
    sp = frame;
    cut_to_call_marker(uint8_t(pop()));
    set_d16(kIdentification, pop());
    set_d16(kWordTable, pop());
    set_d16(kSecondProgramWord, pop());
    set_d16(kControlBlock, pop());
    r.bp = pop();
    unsigned words = (pop() & 0xFF);
    set_d16(kSaveSlots, pop());
    set_d16(kSaveSlots + 2, pop());
    sp = uint16_t(sp + 2 * (words - 1));
    pc::Regs ret;
    call_hook(40, ret);
    return;  // the far jump back to the caller
  } catch (...) {
    --called_frames_;
    throw;
  }
  --called_frames_;
  nested_loops_ = outer_loops;
}

void Runtime::exit_program() {
  // In the main program (or with no called program to leave) it does nothing.
  if (d8(layout::kDepth) <= 1 || called_frames_ == 0) return;
  set_d8(layout::kDepth, uint8_t(d8(layout::kDepth) - 1));
  throw ExitProgramSignal{};
}

void Runtime::first_entry_initialisation() {
  if (d8(layout::kDepth) != 1) return;
  // The video state is the console's; Ctrl-Break is ours.
  pc::Regs q;
  q.ax = 0x3523;
  dos_.int21(q);
  set_d16(layout::kSavedInt23, q.bx);
  set_d16(layout::kSavedInt23 + 2, q.es);
  pc::Regs s;
  s.ax = 0x2523;
  s.ds = code_;
  s.dx = layout::kStopRunHandler;
  dos_.int21(s);
}

// ---- PERFORM-stack CALL markers -------------------------------------------

uint8_t Runtime::push_call_marker() {
  uint16_t top = d16(layout::kPerformTop);
  if (top < layout::kPerformFirst || top >= layout::kPerformTop) error(6);
  uint8_t tag = uint8_t(top - layout::kPerformFirst);
  set_d16(top, 0);
  set_d16(uint16_t(top + 2), 0);
  set_d8(uint16_t(top + layout::kEntryTag), tag);
  set_d16(uint16_t(top + 4), 0);
  set_d16(uint16_t(top + 6), 0);
  set_d16(layout::kPerformTop, uint16_t(top + 8));
  return tag;
}

void Runtime::cut_to_call_marker(uint8_t tag) {
  uint16_t to = uint16_t(layout::kPerformFirst + tag);
  if (to <= d16(layout::kPerformTop)) set_d16(layout::kPerformTop, to);
}

// ---- ending a run -----------------------------------------------------------

void Runtime::stop_run() {
  static thread_local int stopping = 0;
  if (stopping == 0) {
    ++stopping;
    try {
      pc::Regs h;
      call_hook(37, h);
      close_open_files();
      // The normal cursor: lines 7 to 7 in video modes 1, 3 and 4, lines
      // 11 to 12 in every other mode.
      pc::Regs mode;
      mode.ax = 0x0F00;
      dos_.int10(mode);
      const uint8_t m = mode.al() & 0x7F;
      pc::Regs cursor;
      cursor.ax = 0x0100;
      cursor.cx = (m == 1 || m == 3 || m == 4) ? 0x0707 : 0x0B0C;
      dos_.int10(cursor);
    } catch (...) {
      --stopping;
      throw;
    }
    --stopping;
  }
  terminate();
}

void Runtime::terminate() {
  // Far jump to PSP:0000, whose INT 20h ends the process.
  set_d16(layout::kTermination, 0);
  int status = exit_status_;
  pc::Regs r;
  r.ax = uint16_t(0x4C00 | (status & 0xFF));
  dos_.int21(r);
  throw ProgramEnd{status};
}

void Runtime::error(uint8_t n) {
  // Service 0 is reached through the vector, which the program's data may
  // have overwritten: a far call that cannot be made raises error 13 again.
  // That second error is reported by the module's own routine.
  if (calling_error_service_) report_error(n);
  calling_error_service_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{calling_error_service_};
  pc::Regs r;
  r.set_al(n);
  call_service(0, r);
  terminate();  // service 0 does not return; a replaced one must not either
}

void Runtime::display_text(uint16_t segment, uint16_t offset, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t ch = memory_.read8(segment, uint16_t(offset + i));
    if (ch >= 0x80 && ch <= 0x83) ch = d8(uint16_t(layout::kSubstitution + ch - 0x80));
    pc::Regs r;
    r.ax = 0x0200;
    r.set_dl(ch);
    dos_.int21(r);
  }
  for (uint8_t ch : {uint8_t('\r'), uint8_t('\n')}) {
    pc::Regs r;
    r.ax = 0x0200;
    r.set_dl(ch);
    dos_.int21(r);
  }
}

void Runtime::report_error(uint8_t n) {
  if (reporting_) terminate();  // an error inside the report itself
  reporting_ = true;
  exit_status_ = n ? n : 0xFF;
  set_d8(layout::kErrorNumber, n);
  // The texts go through the same output as service 1, from a scratch
  // copy in the block buffer (free while no file statement runs).
  auto print = [&](const char* text, size_t size) {
    memory_.write_block(ds_, layout::kBlockBuffer, text, size);
    display_text(ds_, layout::kBlockBuffer, uint16_t(size));
  };
  print(kHeader, 16);
  if (n >= 1 && n <= 26) print(kMessages[n - 1], 16);
  char name[6];
  memory_.read_block(d16(layout::kRootSegment), d16(layout::kIdentification), name, 6);
  print(name, 6);
  uint16_t line = d16(layout::kLineRegister);
  if (control_block() != 0 && base_slot(15) != 0) set_dbe(base_slot(15), line);
  char digits[6];
  std::snprintf(digits, sizeof digits, "%05u", unsigned(line));
  print(digits, 5);
  stop_run();
}

}  // namespace cobolrt
