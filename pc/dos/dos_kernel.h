// The DOS kernel's data in the emulated memory, built from the emulated
// CONFIG.SYS: the list of lists (function 52h), the chain of memory control
// blocks, the DOS data segment with its sub-segments (among them the FCB
// table, type "X"), the program's PSP and its environment block, and the
// INT 21h services of the kernel itself (memory blocks, interrupt vectors,
// date and time, version, PSP, termination).
//
// Memory as the kernel leaves it at machine start:
//
//   0000:0000  interrupt vector table; every vector points at the IRET at
//              F000:FF53 (INT 23h included) until a program sets its own
//   0040:0000  BIOS data area (BiosData)
//   00C0:0000  kernel data: the first system file table (5 entries), the
//              CON and CLOCK$ device headers, the list of lists at 00C0:01A6
//              with the first MCB's segment in the word before it
//   0100:0000  first MCB: "M", owner 0008, name "SD": the DOS data segment.
//              Its sub-segments follow in DOS's order, each a one-paragraph
//              header and its data: D for each DEVICE= line, F (FILES= past
//              the kernel's 5), X (the FCBS= table), B (BUFFERS=), L
//              (LASTDRIVE=), S (STACKS=, absent for STACKS=0,0)
//   then       the environment block's MCB, owned by the program's PSP
//   then       the program's MCB with its PSP (16 paragraphs)
//   then       a free "Z" block up to 9FFF:000F (640 KiB)
//
// The FCB table holds a 6-byte header and one entry per FCB: 59 bytes as
// DOS keeps them, 33 in the Windows NT DOS box (the environment holds an
// "OS=" string), rounded up to paragraphs. So FCBS=8 gives 480 bytes (272
// under NT) and every smaller count gives less.
//
// Termination: functions 00h and 4Ch and INT 20h end the program. The
// kernel restores the INT 22h, 23h and 24h vectors kept in the PSP and
// throws pc::ProgramExit with the return code; the program's main catches it
// and returns the code:
//
//   int main(int, char** argv) {
//     pc::Machine machine(pc::MachineOptions::from_host(argv[0]));
//     try { run(machine); } catch (const pc::ProgramExit& e) { return e.code; }
//     return 0;
//   }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos_structs.h"
#include "regs.h"

namespace pc {

class Machine;

// Thrown out of int21 (functions 00h and 4Ch) and int20 when the program
// ends. code is the return code (the errorlevel): AL of function 4Ch, 0
// otherwise.
struct ProgramExit {
  int code = 0;
};

class DosKernel {
public:
  static constexpr uint16_t kKernelSegment = 0x00C0;
  static constexpr uint16_t kListOfListsOffset = 0x01A6;
  static constexpr uint16_t kFirstMcbSegment = 0x0100;
  static constexpr uint16_t kMemoryEnd = 0xA000;      // first paragraph past 640 KiB
  static constexpr uint16_t kIretSegment = 0xF000;    // where every vector points at start
  static constexpr uint16_t kIretOffset = 0xFF53;
  static constexpr size_t kEnvironmentLimit = 32768;  // largest environment block DOS allows
  static constexpr uint16_t kPspParagraphs = 16;

  explicit DosKernel(Machine& machine);

  // INT 21h functions of the kernel: 00h, 25h, 2Ah-2Dh, 30h, 33h, 35h,
  // 48h-4Ah, 4Ch, 50h, 51h, 52h, 62h. False for any other function.
  // Functions 00h and 4Ch throw ProgramExit.
  bool int21(Regs& r);
  // INT 20h: ends the program with return code 0 (throws ProgramExit).
  [[noreturn]] void int20(Regs& r);
  // Ends the program as function 4Ch does (throws ProgramExit).
  [[noreturn]] void terminate(uint8_t return_code);

  // The running program.
  uint16_t psp_segment() const { return psp_; }
  uint16_t environment_segment() const;   // from PSP:002C
  // The environment strings as they stand in the environment block.
  std::vector<std::string> environment() const;
  std::string getenv(const std::string& name) const;  // exact name; "" when absent
  // The program's DOS path, after the strings in the environment block.
  std::string program_path() const;
  // Writes the command tail at PSP:0080 (length, at most 126 characters,
  // CR). A blank is put in front when the tail does not begin with one, as
  // the command interpreter passes it.
  void set_command_tail(std::string_view arguments);
  // The paragraph at PSP:0002. A loader that grows the program's block
  // (function 4Ah) sets it to the block's new end.
  void set_memory_top(uint16_t paragraph);

  // The FCB table as it was laid out: where its data starts, how many FCBs
  // it holds (the most the FCB services keep open at once), and whether it
  // took the Windows NT form.
  dos::FarPointer fcb_table() const { return fcb_table_; }
  int fcb_capacity() const { return fcb_capacity_; }
  bool windows_nt_layout() const { return nt_layout_; }

  // Interrupt vectors (functions 25h and 35h).
  dos::FarPointer vector(uint8_t number) const;
  void set_vector(uint8_t number, dos::FarPointer target);

  // Ctrl-Break checking (function 33h; BREAK= in CONFIG.SYS).
  bool break_check() const { return break_check_; }
  void set_break_check(bool on) { break_check_ = on; }

  // Memory blocks on the MCB chain (functions 48h, 49h, 4Ah). Segments are
  // those of the blocks' data, one paragraph past their MCB. Each returns a
  // DOS error: 0, 7 (the chain is damaged), 8 (not enough memory; largest
  // then holds the largest size possible) or 9 (not a block).
  int allocate(uint16_t paragraphs, uint16_t& segment, uint16_t& largest);
  int release(uint16_t segment);
  int resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest);

  // Date and time as DOS keeps them (functions 2Ah-2Dh): the machine's
  // clock plus whatever offset setting them made.
  struct Date { int year, month, day, weekday; };  // weekday 0 = Sunday
  struct Time { int hour, minute, second, hundredths; };
  Date date() const;
  Time time() const;
  bool set_date(int year, int month, int day);            // false: invalid, nothing changed
  bool set_time(int hour, int minute, int second, int hundredths);

private:
  void build_vectors();
  void build_kernel_data();
  uint16_t build_data_segment(uint16_t mcb);    // returns the paragraph past it
  uint16_t build_environment(uint16_t mcb, uint16_t owner);
  void build_psp(uint16_t mcb, uint16_t environment, uint16_t memory_top);
  bool environment_names_os() const;
  bool datetime_int21(Regs& r);

  dos::Mcb mcb_at(uint16_t segment) const;
  void put_mcb(uint16_t segment, const dos::Mcb& mcb);
  // Checks the block whose data starts at segment; 0, 7 or 9.
  int block_at(uint16_t segment, dos::Mcb& mcb) const;
  // Merges the free blocks that follow the block at mcb_segment into it.
  void merge_free_after(uint16_t mcb_segment, dos::Mcb& mcb);

  Machine& machine_;
  uint16_t psp_ = 0;
  uint16_t environment_mcb_ = 0;
  std::string program_dos_path_;  // the program's path as DOS names it
  dos::FarPointer fcb_table_{};
  int fcb_capacity_ = 0;
  bool nt_layout_ = false;
  bool break_check_ = false;
};

} // namespace pc
