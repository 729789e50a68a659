// Program entry, parameter binding, EXIT PROGRAM and STOP RUN.
#include <algorithm>
#include <cstdio>

#include "cobolrt_module.h"

namespace cobolrt {

namespace {

// Unwinds a called program's dispatch loop back to its entry.
struct ExitProgramSignal {};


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
  // 9. The switch settings, asked for once per process.
  switch_settings(id);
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
    // EXIT PROGRAM has left the called program (its depth counted down):
    // cut the PERFORM stack back to the call's marker and restore the
    // caller's frame, save slots and stack.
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
  init_video();
  // Ctrl-Break ends the run through STOP RUN.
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

}  // namespace cobolrt
