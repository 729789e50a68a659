// LPT1. Output goes to the file or the command named by PCDOS_LPT1: a value
// that begins with "|" is a command (split at blanks, started without any
// shell, fed on its standard input); any other value is a file, written
// at its end. Without PCDOS_LPT1 the host's lp is used when present.
// A printer that cannot be reached answers with DOS device errors:
// 21 not ready, 28 out of paper, 31 general failure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "regs.h"

namespace pc {

class Machine;

class Printer {
public:
  explicit Printer(Machine& machine);
  ~Printer();

  bool int21(Regs& r);   // function 05h
  void int17(Regs& r);   // BIOS printer services: 00h print, 01h init, 02h status

  int open();            // a print job begins (the device is opened)
  int write(const void* data, size_t count);
  int close();           // the job is handed on
  int put(uint8_t ch);   // one character, opening the device when needed

private:
  Machine& machine_;
  struct Impl;
  Impl* impl_;
};

} // namespace pc
