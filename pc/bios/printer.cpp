// LPT1: a print job goes to the file or command that PCDOS_LPT1 names, and
// what goes wrong comes back as the DOS device errors a printer gives.
#include "printer.h"

#include <cerrno>
#include <optional>

#include "machine.h"
#include "printer_host.h"

namespace pc {

struct Printer::Impl {
  bool open = false;
  bool command = false;
  intptr_t fd = -1;
  intptr_t process = -1;
  // The host's lp, looked up on PATH at the first job without PCDOS_LPT1
  // and kept: a program that prints with no printer anywhere would
  // otherwise search PATH again for every byte it sends.
  std::optional<std::vector<std::string>> default_command;
};

namespace {

std::vector<std::string> split_at_blanks(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A failed write: out of paper when the disk behind it is full, else a
// general failure (a broken pipe, an I/O error).
int device_error(int host_errno) { return host_errno == ENOSPC ? 28 : 31; }

} // namespace

Printer::Printer(Machine& machine) : machine_(machine), impl_(new Impl) {}

Printer::~Printer() {
  close();
  delete impl_;
}

int Printer::open() {
  Impl& p = *impl_;
  if (p.open) return 0;
  std::string_view target = machine_.options.lpt1;
  std::vector<std::string> argv;
  if (target.empty()) {
    if (!p.default_command) p.default_command = printer_host::default_command();
    argv = *p.default_command;
    if (argv.empty()) return 21;  // no printer anywhere
  } else if (target[0] == '|') {
    argv = split_at_blanks(target.substr(1));
    if (argv.empty()) return 21;
  }
  if (!argv.empty()) {
    if (printer_host::start_command(argv, p.fd, p.process) != 0) return 21;
    p.command = true;
  } else {
    if (printer_host::open_file(std::string(target), p.fd) != 0) return 21;
    p.command = false;
  }
  p.open = true;
  return 0;
}

int Printer::write(const void* data, size_t count) {
  if (int e = open()) return e;
  if (count == 0) return 0;
  int e = printer_host::write(impl_->fd, impl_->command, data, count);
  if (e == 0) return 0;
  close();  // the job is broken; the next output starts a new one
  return device_error(e);
}

int Printer::close() {
  Impl& p = *impl_;
  if (!p.open) return 0;
  p.open = false;
  int result = 0;
  if (p.command) {
    bool ok = true;
    int e = printer_host::finish_command(p.fd, p.process, ok);
    if (e || !ok) result = 31;
  } else if (int e = printer_host::close_file(p.fd)) {
    result = device_error(e);
  }
  p.fd = p.process = -1;
  return result;
}

int Printer::put(uint8_t ch) { return write(&ch, 1); }

bool Printer::int21(Regs& r) {
  if (r.ah() != 0x05) return false;
  // DOS would ask the critical-error question here; this machine answers
  // "fail" for the program: carry set and AX = the device error.
  if (int e = put(r.dl())) r.fail(uint16_t(e));
  else r.succeed();
  return true;
}

void Printer::int17(Regs& r) {
  // Status bits: 7 not busy, 5 out of paper, 4 selected, 3 I/O error, 0 timeout.
  auto status_of = [](int e) -> uint8_t {
    switch (e) {
      case 0: return 0x90;
      case 28: return 0x28;
      case 21: return 0x09;
      default: return 0x08;
    }
  };
  if (r.dx != 0) {  // only LPT1 is attached
    r.set_ah(0x09);
    return;
  }
  switch (r.ah()) {
    case 0x00: r.set_ah(status_of(put(r.al()))); break;
    case 0x01: case 0x02: r.set_ah(status_of(impl_->open ? 0 : open())); break;
    default: break;
  }
}

} // namespace pc
