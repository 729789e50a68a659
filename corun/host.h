// The program host: the start-up code of compiled programs. It places the
// run-time and the programs in the emulated memory, fills every hook that
// a program can reach, and enters the main program.
//
// Memory, in paragraphs from the PSP, as a loader lays out its program:
// the PSP's block is grown (INT 21h 4Ah) to kBlockParagraphs, or as far as
// it can grow when that is not free (but at least kMinimumParagraphs), and
// the memory top at PSP:0002 set to its end.
//   +0000  PSP                      +0010  stack (SS, 64 KiB)
//   +1100  run-time data segment, the data space of every program
//   +2100  entry code of the programs (16 bytes each)
//   +2200  overlay segment (64 KiB)  +3200  root code segments, upward
//   +7F00  scratch buffer for files read by dynamic CALL (32 KiB), the
//          block's last 32 KiB when it is smaller
// Program data lies in the data space from 0x0800 in load order; a room of
// kDynamicRoom bytes after it takes the data of programs loaded by
// dynamic CALL.
#pragma once

#include <memory>
#include <set>
#include <tuple>
#include <ostream>
#include <string>
#include <vector>

#include "file_handlers.h"
#include "extension_instructions.h"
#include "host_machine.h"
#include "program_image.h"
#include "cobolrt_module.h"

namespace toolchain {

class Host {
public:
  // Paragraphs from the PSP.
  static constexpr uint16_t kStackSegment = 0x0010;
  static constexpr uint16_t kDataSegment = 0x1100;
  static constexpr uint16_t kStubSegment = 0x2100;
  static constexpr uint16_t kOverlaySegment = 0x2200;
  static constexpr uint16_t kFirstRootSegment = 0x3200;
  static constexpr uint16_t kScratchParagraphs = 0x0800;
  static constexpr uint16_t kBlockParagraphs = 0x8700;
  static constexpr uint16_t kMinimumParagraphs = kFirstRootSegment + 0x0100 + kScratchParagraphs;
  static constexpr uint16_t kDynamicRoom = 0x2000;
  // The main program's USING item: a big-endian length and the command line.
  static constexpr uint16_t kCommandLineSize = 100;

  Host(pc::Memory& memory, cobolrt::DosPort& dos);
  // Closes the files the handlers still hold, however the run ended.
  ~Host();
  // Over the emulated PC: Ctrl-C and Ctrl-Break then enter the INT 23h
  // handler the run-time installed.
  explicit Host(MachinePort& port);

  // Grows the program's memory block, then places the programs (the main
  // one first) and the run-time. Returns an error message, or "" on
  // success.
  std::string load(std::vector<NamedObject> programs);
  // Enters the main program with the given command line and runs it to
  // its end; returns the process exit status.
  int run(const std::string& command_line = "");

  // Start, stop, line and return hooks write one line each here.
  void trace_to(std::ostream* out) { trace_ = out; }
  cobolrt::Runtime& runtime() { return runtime_; }
  FileHandlers& file_handlers() { return files_; }

  struct Program {
    std::string name;
    ObjectFile object;
    uint16_t root = 0;        // root code segment
    uint16_t stub = 0;        // segment of its entry code (offset 0)
    uint16_t data_base = 0;   // where its data space bytes start
  };
  const std::vector<Program>& programs() const { return programs_; }
  uint16_t psp() const { return psp_; }
  uint16_t block_paragraphs() const { return block_; }

private:
  std::string place(NamedObject n, bool dynamic);
  std::string resolve_externals();
  Program* find(const std::string& name);
  Program* find_or_load(const std::string& name);
  void fill_hooks();
  void segment_loader(pc::Regs& r);
  void dynamic_call(pc::Regs& r);
  void main_parameters(pc::Regs& r);
  void trace(const std::string& line);

  std::string take_memory();
  uint16_t at(uint16_t paragraphs) const { return uint16_t(psp_ + paragraphs); }

  pc::Memory& memory_;
  cobolrt::DosPort& dos_;
  MachinePort* port_ = nullptr;  // when the host runs over the emulated PC
  cobolrt::Runtime runtime_;
  FileHandlers files_{runtime_};
  ExtensionInstructions extensions_{runtime_};
  std::vector<Program> programs_;
  uint16_t psp_ = 0;
  uint16_t block_ = 0;     // size of the program's block
  uint16_t scratch_ = 0;   // paragraph of the scratch buffer, from the PSP
  uint16_t next_root_ = 0;
  uint32_t data_end_ = 0x0800;
  uint32_t dynamic_end_ = 0;
  uint16_t command_item_ = 0;
  // The program and segment now in the overlay segment.
  uint16_t overlay_root_ = 0;
  unsigned overlay_number_ = 0;
  std::ostream* trace_ = nullptr;
  uint32_t dynamic_limit_ = 0;
  uint16_t d_limit() const;
  std::set<std::tuple<size_t, Space, uint16_t>> resolved_;  // external words already filled
};

}  // namespace toolchain
