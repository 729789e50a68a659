// cobolrt: the COBOL run-time module. Its data segment is a 64 KiB window
// of the emulated PC memory with the fixed layout of data_layout.h; object
// code is fetched from code segments in the same memory.
//
// Far pointers in the service vector and the hook table name routines by
// segment:offset. A far call to an address bound to a native routine runs
// that routine with a register record. A far call to an address that holds
// the 8086 entry code of a compiled program (mov ax,SEG; mov si,OFF; jmp
// far to entry A or B of this module) enters that program. Anything else
// is not code this module can run and is reported as error 13.
//
// The x86 stack that carries CALL arguments and return addresses lives in
// the emulated memory at SS:SP, so that what a callee removes is visible.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data_layout.h"
#include "instruction_format.h"
#include "memory.h"
#include "regs.h"

namespace cobolrt {

// What the module needs of DOS and the BIOS: the software interrupts. The
// host serves them from its pc::Machine (corun/host_machine.h).
class DosPort {
public:
  virtual ~DosPort() = default;
  virtual void int21(pc::Regs& r) = 0;
  virtual void int10(pc::Regs& r) = 0;
};

// Thrown when DOS termination (function 4Ch) returns to the module, which
// a port that ends the process by itself (the emulated DOS throws
// pc::ProgramExit) never does; status is the process exit status (0 after
// STOP RUN, the error number after a report).
struct ProgramEnd {
  int status;
};

// Thrown when a run exceeds its instruction budget (fuzzing and tests).
struct BudgetExhausted {};

struct FarPointer {
  uint16_t offset = 0, segment = 0;
};

// Sign flag of the register record (the segment loader reports in it).
constexpr uint16_t kSignFlag = 0x0080;

class Runtime {
public:
  using Native = std::function<void(pc::Regs&)>;

  Runtime(pc::Memory& memory, DosPort& dos);

  // Lays the image out with its data segment at `data_segment` (code
  // segment 0x78 paragraphs later) and binds the services and entries.
  // past_module is the paragraph just past what the host loaded into the
  // data window; it initialises the first-free and overlay-segment words.
  void place(uint16_t data_segment, uint16_t past_module);
  uint16_t data_segment() const { return ds_; }
  uint16_t code_segment() const { return code_; }

  // ---- far calls ----------------------------------------------------------
  void bind_native(uint16_t segment, uint16_t offset, Native routine);
  // Binds a routine at the next free address of the host's native segment.
  FarPointer add_native(Native routine);
  void set_native_segment(uint16_t segment) { native_segment_ = segment; }
  void far_call(uint16_t segment, uint16_t offset, pc::Regs& r);
  void call_service(unsigned k, pc::Regs& r);
  // Calls hook k with DS = data segment and ES = the executing segment.
  void call_hook(unsigned k, pc::Regs& r);
  void set_hook(unsigned k, FarPointer target);

  // ---- emulated stack -----------------------------------------------------
  uint16_t ss = 0, sp = 0;
  void push(uint16_t value) { sp = uint16_t(sp - 2); memory_.write16(ss, sp, value); }
  uint16_t pop() { uint16_t v = memory_.read16(ss, sp); sp = uint16_t(sp + 2); return v; }

  // ---- data space (offsets in the data segment) ---------------------------
  // Where the data window (and the byte after it, which a word at 0xFFFF
  // reaches) lies inside memory and clear of the text page, as the host
  // places it, the accessors index it directly: a 16-bit offset cannot
  // leave it. Otherwise they go through the memory's wrapping accessors.
  uint8_t d8(uint16_t a) const { return data_ ? data_[a] : memory_.read8(ds_, a); }
  void set_d8(uint16_t a, uint8_t v) {
    if (data_) data_[a] = v;
    else memory_.write8(ds_, a, v);
  }
  uint16_t d16(uint16_t a) const {  // little-endian, as the host stores it
    static_assert(std::endian::native == std::endian::little);
    if (!data_) return memory_.read16(ds_, a);
    uint16_t v;
    std::memcpy(&v, data_ + a, 2);
    return v;
  }
  void set_d16(uint16_t a, uint16_t v) {
    if (data_) std::memcpy(data_ + a, &v, 2);
    else memory_.write16(ds_, a, v);
  }
  // Big-endian words; the second byte of one at 0xFFFF is at offset 0.
  uint16_t dbe(uint16_t a) const {
    if (data_ && a != 0xFFFF) return __builtin_bswap16(d16(a));
    return uint16_t(d8(a) << 8 | d8(uint16_t(a + 1)));
  }
  void set_dbe(uint16_t a, uint16_t v) {
    if (data_ && a != 0xFFFF) {
      set_d16(a, __builtin_bswap16(v));
      return;
    }
    set_d8(a, uint8_t(v >> 8));
    set_d8(uint16_t(a + 1), uint8_t(v));
  }
  uint16_t control_block() const { return d16(layout::kControlBlock); }
  uint16_t base_slot(unsigned n) const { return d16(uint16_t(control_block() + 2 * n)); }
  void set_base_slot(unsigned n, uint16_t v) { set_d16(uint16_t(control_block() + 2 * n), v); }
  uint16_t pcb_word(uint16_t offset) const { return d16(uint16_t(control_block() + offset)); }
  uint8_t condition() const { return d8(layout::kCondition); }

  // ---- code ------------------------------------------------------------------
  uint16_t cs = 0;  // executing code segment
  uint16_t ip = 0;  // code pointer
  uint16_t code_be(uint16_t seg, uint16_t off) const {
    const uint8_t* m = memory_.data();
    const uint32_t a = pc::Memory::linear(seg, off);
    if (off != 0xFFFF && a != pc::Memory::kSize - 1) [[likely]] {
      uint16_t w;
      std::memcpy(&w, m + a, 2);
      return __builtin_bswap16(w);
    }
    return uint16_t(m[a] << 8 | m[pc::Memory::linear(seg, uint16_t(off + 1))]);
  }
  // A little-endian code word (address words), as memory's read16 reads it.
  uint16_t code_le(uint16_t seg, uint16_t off) const {
    const uint32_t a = pc::Memory::linear(seg, off);
    if (a != pc::Memory::kSize - 1) [[likely]] {
      uint16_t w;
      std::memcpy(&w, memory_.data() + a, 2);
      return w;
    }
    return memory_.read16(seg, off);
  }
  uint16_t fetch_word() { uint16_t w = code_be(cs, ip); ip = uint16_t(ip + 2); return w; }
  uint16_t fetch_address() { uint16_t w = code_le(cs, ip); ip = uint16_t(ip + 2); return w; }
  pc::Memory& memory() { return memory_; }
  DosPort& dos() { return dos_; }

  // ---- interpreter -------------------------------------------------------------
  // Runs the dispatch loop at cs:ip. Returns only when a nested
  // interpretation reaches the nested-return form.
  void interpret();
  // The data-space address a data reference names (error 2 for an empty slot).
  // The common case inline: a base slot that holds an address.
  uint16_t resolve(uint16_t reference) {
    const unsigned slot = reference >> 12;
    if (slot != 0 || (reference & 1) == 0) [[likely]] {
      const uint16_t base = base_slot(slot);
      if (base != 0) [[likely]] return uint16_t(base + (reference & 0x0FFF));
    }
    return resolve_chain(reference);
  }
  // The rest: indirect references through integer cells, and empty slots.
  uint16_t resolve_chain(uint16_t reference);
  uint16_t fetch_reference() { return resolve(fetch_word()); }
  uint16_t integer_cell_address(uint16_t k) { return uint16_t(pcb_word(layout::kIntegerTable) + 2 * k); }
  uint16_t label_entry_address(uint16_t m) { return uint16_t(pcb_word(layout::kLabelTable) + 4 * m + 2); }
  // Takes the conditional branch with test code t (address word at ip).
  void conditional_branch(unsigned test);
  // Transfers to offset `target` in independent segment `segment`.
  void transfer(uint16_t target, unsigned segment);
  // Calls hook 8 for segment g and applies the fix-up list as the flags ask.
  void enter_segment(unsigned segment);
  void apply_fixups();
  void push_perform_entry(uint16_t instruction, uint16_t segment, uint16_t slot0, uint16_t range);
  uint8_t push_call_marker();
  void cut_to_call_marker(uint8_t tag);
  void hand_to_hook(unsigned hook, uint16_t word);
  // A CALL: saves what the callee may change, pushes the n argument
  // addresses (first first) and the far return address (cs:return_ip),
  // far-calls the entry, then restores and continues at return_ip.
  void call_program(FarPointer entry, const uint16_t* arguments, unsigned n, uint16_t return_ip);

  // ---- entry and exit -------------------------------------------------------
  // Program entry (entries A and B) with AX, SI and ES as at the far jump;
  // the caller's far return address and arguments are on the stack.
  void enter_program(pc::Regs& r);
  void exit_program();
  [[noreturn]] void stop_run();
  [[noreturn]] void terminate();
  // Reports run-time error n through service 0; does not return.
  [[noreturn]] void error(uint8_t n);
  void report_error(uint8_t n);  // service 0
  void display_text(uint16_t segment, uint16_t offset, uint16_t count);  // service 1
  void first_entry_initialisation();
  void set_up_memory_areas(uint8_t mode);  // service 54
  // Runs object code at segment:offset as a nested interpretation until it
  // reaches the nested-return form; cs:ip are left where it stopped.
  void nested_interpretation(uint16_t segment, uint16_t offset);
  // The FCB, printer and file-closing services (26, 36-45, 47, 48);
  // false for any other number (dos_services_files.cpp).
  bool file_service(unsigned k, pc::Regs& r);
  // Calls file-handler function f (0-8) for the file block (file_statements.cpp).
  uint8_t call_file_handler(unsigned f, uint16_t block, uint8_t relation = 0);
  // Service 48: prints a line with its advancing byte.
  void print_line(uint16_t text, uint8_t length, uint8_t advancing);
  // Service 26: closes every file in the open-file table, reporting nothing.
  void close_open_files();
  int exit_status() const { return exit_status_; }
  bool in_nested_interpretation() const { return nested_loops_ > 0; }
  void leave_interpretation() { leave_loop_ = true; }

  // ---- console (console_screen.cpp, console_display.cpp, console_accept.cpp,
  // field_editor.cpp) ---------------------------------------------------------
  // Services 32-34, 48-51 and 57-68; false for any other k.
  bool console_service(unsigned k, pc::Regs& r);
  void init_console_tables();               // the key lists as the image holds them
  void init_video();                        // service 68
  uint8_t columns() const { return d8(d16(layout::kScreenColumnsPointer)); }
  uint8_t rows() const { return d8(d16(layout::kScreenRowsPointer)); }
  uint16_t linear(unsigned row, unsigned column) const { return uint16_t((row - 1) * columns() + column); }
  void set_cursor(unsigned row, unsigned column);  // service 57, 1-based
  void show_cursor(bool shown);                    // services 58, 59
  void cursor_to_current();                        // the BIOS cursor at the current position
  void current_from_cursor();                      // the current position at the BIOS cursor
  void clear_to_end_of_screen(uint16_t position);  // service 61
  void clear_to_end_of_line(unsigned column);      // service 63
  void bell();                                     // service 62
  void set_attribute(uint16_t bx);                 // service 64
  void put_char(uint8_t ch);                       // service 67
  void dos_char(uint8_t ch);                       // service 34
  uint8_t read_key_no_echo();                      // service 33
  uint8_t read_key();                              // service 66
  uint8_t line_input_char();                       // service 32
  void discard_line_input() { set_d8(layout::kLinePending, 0); }
  void display_string(const char* text, uint16_t size);  // service 1 of a text of the module
  // Linear position of the position flags (line given, line variable,
  // column given, column variable) and the position word.
  uint16_t field_position(unsigned flags, uint16_t position);
  void display(uint16_t word);                     // opcode 13
  void print_line(uint16_t text, unsigned length, uint8_t advancing);  // service 48
  void accept(uint16_t word);                      // opcode 9, service 49
  void accept_from(unsigned form);                 // control sub-operation 18
  void switch_settings(uint16_t identification);   // entry step: the switch prompt
  void field_editor(uint16_t item, unsigned size, uint8_t f, uint8_t g, uint16_t position);
  void accept_line_alphanumeric(uint16_t item, unsigned length, bool justified);

  // Instruction budget: 0 = unlimited; otherwise BudgetExhausted is thrown
  // after that many instructions.
  uint64_t instruction_budget = 0;
  uint64_t executed = 0;

private:
  void bind_services();
  void bind_file_handler_table();
  void service(unsigned k, pc::Regs& r);
  bool enter_through_stub(uint16_t segment, uint16_t offset, pc::Regs& r);
  void areas_carve(uint8_t mode);
  void area_claim(pc::Regs& r);
  void area_allocate(pc::Regs& r);

  pc::Memory& memory_;
  DosPort& dos_;
  uint16_t ds_ = 0, code_ = 0;
  uint8_t* data_ = nullptr;  // the data window when it can be indexed directly (above)
  uint16_t native_segment_ = 0xF800;
  uint16_t next_native_ = 0;
  // A routine rebound while it runs (a loader placing a program) stays
  // alive in retired_ until the module goes, so calls go through plain
  // pointers without copying the routine.
  std::unordered_map<uint32_t, std::unique_ptr<Native>> natives_;
  std::vector<std::unique_ptr<Native>> retired_;
  uint32_t bindings_ = 0;  // counts bind_native calls; a change empties the hook cache
  struct CachedHook {
    uint32_t linear = 0xFFFFFFFF;
    uint32_t bindings = 0;
    Native* routine = nullptr;
  };
  CachedHook hook_cache_[layout::kHookCount];
  int nested_loops_ = 0;       // nested interpretations running
  bool leave_loop_ = false;    // set by the nested-return form
  int called_frames_ = 0;      // called-program entries that EXIT PROGRAM can leave
  int exit_status_ = 0;
  bool reporting_ = false;
  bool calling_error_service_ = false;  // error() is calling service 0
};

}  // namespace cobolrt
