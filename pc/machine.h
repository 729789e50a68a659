// The emulated PC: one object that owns the machine. Programs reach DOS and
// the BIOS only through it, never the host terminal or file system directly.
//
// Each component lives in its own file, named after the DOS or BIOS concern
// it stands for; the interrupt entry points hand a call to the component
// that owns the function.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "backend.h"
#include "bios_data.h"
#include "bios_keyboard.h"
#include "bios_video.h"
#include "clock.h"
#include "config.h"
#include "dos_console.h"
#include "dos_disk.h"
#include "dos_kernel.h"
#include "exec.h"
#include "memory.h"
#include "printer.h"
#include "regs.h"
#include "sound.h"

namespace pc {

// What a machine is built from. from_host() reads the host process: its
// environment (which becomes the DOS environment), PCDOS_CONFIG,
// PCDOS_DRIVES and PCDOS_LPT1.
struct MachineOptions {
  std::vector<std::string> environment;  // "NAME=value" strings, in order
  std::string config_path;               // empty: CONFIG.NT on Windows, else built-in
  std::string drives;                    // PCDOS_DRIVES form: "D=/mnt/data;E=/tmp"
  std::string lpt1;                      // PCDOS_LPT1: file or command; empty: default
  std::string program_path;              // the program's own DOS path, after the environment
  std::ostream* warnings = nullptr;      // where bad settings are reported; null: standard error

  static MachineOptions from_host(const char* argv0 = nullptr);
};

class Machine {
public:
  // Without a backend the machine is headless with a virtual clock.
  explicit Machine(MachineOptions options, std::unique_ptr<Backend> backend = nullptr);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const MachineOptions options;
  std::ostream& warnings() const;

  Memory memory;
  Config config;        // the emulated CONFIG.SYS
private:
  std::unique_ptr<Backend> backend_;
public:
  DosKernel dos;        // list of lists, MCB chain, sub-segments, PSP, environment, memory blocks
  BiosData bios;        // BIOS data area: equipment byte, timer ticks, video state
  Video video;          // INT 10h over the B800h page
  Keyboard keyboard;    // INT 16h, the DOS key queue, shift and lock states
  Sound sound;          // tones
  Console console;      // DOS character input and output (functions 01h-0Ch)
  Disk disk;            // drives, directories, handles, find-first/next
  Printer printer;      // LPT1
  Exec exec;            // program execution, the command interpreter

  Backend& backend() { return *backend_; }
  Clock& clock() { return backend_->clock(); }

  // Software interrupts, register in and register out.
  void int10(Regs& r);
  void int16(Regs& r);
  void int21(Regs& r);
  void int1a(Regs& r);
  [[noreturn]] void int20(Regs& r);  // ends the program: throws ProgramExit

  // Brings the screen up to date and collects input, waiting up to
  // timeout_ms for input to arrive (0: do not wait, -1: until some arrives).
  void sync(int timeout_ms = 0);
};

} // namespace pc
