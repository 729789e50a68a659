#include "dos_console.h"

#include <algorithm>
#include <cstring>

#include "machine.h"

namespace pc {
namespace {
constexpr uint8_t kCtrlC = 0x03, kCtrlZ = 0x1A;
}

Console::Console(Machine& machine) : machine_(machine) {}

void Console::set_break_handler(std::function<void()> handler) {
  break_handler_ = std::move(handler);
}

bool Console::break_requested(uint8_t ch) {
  if (!break_handler_) return false;
  return ch == kCtrlC || machine_.keyboard.take_break();
}

void Console::run_break_handler() {
  output("^C\r\n");
  pending_scan_ = -1;
  break_handler_();
}

ConsoleStream* Console::stream() { return machine_.backend().console_stream(); }

void Console::output(uint8_t ch) {
  // On a stream the byte goes out as written; the page follows either way,
  // so the cursor stands where the screen would have it.
  if (ConsoleStream* s = stream()) s->write(ch, machine_.video.cursor_row());
  if (ch == '\t') {
    // The console device expands a tab to the next multiple of 8 columns.
    int spaces = 8 - machine_.video.cursor_column() % 8;
    for (int i = 0; i < spaces; ++i) machine_.video.teletype(' ');
    return;
  }
  machine_.video.teletype(ch);
}

void Console::output(std::string_view text) {
  for (unsigned char c : text) output(c);
}

uint8_t Console::read_stream(ConsoleStream& s) {
  int c = s.read();
  if (c >= 0) {
    ended_reads_ = 0;
    return uint8_t(c);
  }
  // The end of the input reads as Ctrl-Z; a program that reads on is
  // stopped as Ctrl-Break stops it, rather than waiting for ever.
  if (++ended_reads_ > 1 && break_handler_) {
    pending_scan_ = -1;
    break_handler_();
  }
  return kCtrlZ;
}

uint8_t Console::read_raw() {
  if (ConsoleStream* s = stream()) return read_stream(*s);
  if (pending_scan_ >= 0) {
    uint8_t scan = uint8_t(pending_scan_);
    pending_scan_ = -1;
    return scan;
  }
  for (;;) {
    DosKey k = machine_.keyboard.read_dos_key();
    if (k.ch == 0 && k.scan == 0) {  // the empty keystroke Ctrl-Break leaves
      // With a handler, a key wait ends there: the program is stopped.
      if (break_handler_ && machine_.keyboard.take_break()) run_break_handler();
      continue;
    }
    if (k.extended()) {
      pending_scan_ = k.scan;
      return 0;
    }
    return k.ch;
  }
}

uint8_t Console::read_checked() {
  if (break_requested(0)) run_break_handler();
  bool second_half = pending_scan_ >= 0;
  uint8_t ch = read_raw();
  if (!second_half && break_requested(ch)) run_break_handler();
  return ch;
}

uint8_t Console::read_char_no_echo() { return read_raw(); }

uint8_t Console::read_char_echo() {
  bool second_half = pending_scan_ >= 0;
  uint8_t ch = read_checked();
  // The two halves of an extended key are not echoed.
  if (!second_half && ch != 0) output(ch);
  return ch;
}

bool Console::input_ready() {
  if (ConsoleStream* s = stream()) return s->ready();
  return pending_scan_ >= 0 || machine_.keyboard.available();
}

void Console::echo(uint8_t ch) {
  if (ch < 0x20 && ch != '\t') {
    output('^');
    output(uint8_t(ch + 0x40));
  } else {
    output(ch);
  }
}

std::string Console::read_line(size_t max_length) {
  std::string line;
  std::string shown;  // how many columns each character took on the screen
  // Input from a stream is not echoed: it is not what the program wrote.
  const bool echoing = stream() == nullptr;
  for (;;) {
    uint8_t ch = read_checked();
    if (!echoing && ch == kCtrlZ && ended_reads_ > 0) {  // the input ended: what came is the line
      output('\r');
      return line;
    }
    if (ch == 0) {  // extended keys do not edit the line
      read_raw();
      continue;
    }
    switch (ch) {
      case '\r':
        output('\r');
        return line;
      case 0x08:
      case 0x7F:
        if (!line.empty()) {
          if (echoing)
            for (int i = 0; i < shown.back(); ++i) output("\b \b");
          line.pop_back();
          shown.pop_back();
        }
        break;
      case 0x1B:  // Esc drops the line: a backslash, and a fresh line below
        if (echoing) output("\\\r\n");
        line.clear();
        shown.clear();
        break;
      case 0x0A:  // Ctrl-Enter moves to a new screen line; nothing is stored
        if (echoing) output("\r\n");
        break;
      default:
        if (line.size() >= max_length) {
          machine_.sound.beep();
          break;
        }
        int width = 1;
        if (echoing) {
          int before = machine_.video.cursor_column();
          echo(ch);
          width = machine_.video.cursor_column() - before;
        }
        line += char(ch);
        shown += char(std::clamp(width, 1, 8));
        break;
    }
  }
}

size_t Console::read_cooked(uint8_t* buffer, size_t count) {
  if (count == 0) return 0;
  if (pending_.empty()) {
    pending_ = read_line(kCookedLineLength);
    // A stream that has ended reads as the end of a file: nothing.
    if (stream() && pending_.empty() && ended_reads_ > 0) return 0;
    output('\n');
    pending_ += "\r\n";
  }
  size_t n = std::min(count, pending_.size());
  std::memcpy(buffer, pending_.data(), n);
  pending_.erase(0, n);
  return n;
}

bool Console::int21(Regs& r) {
  Memory& m = machine_.memory;
  switch (r.ah()) {
    case 0x01:  // read a character with echo
      r.set_al(read_char_echo());
      return true;
    case 0x02:  // output DL
      if (break_requested(0)) run_break_handler();
      output(r.dl());
      r.set_al(r.dl());
      return true;
    case 0x06:  // direct console I/O: DL = FFh reads without waiting (ZF set: none)
      if (r.dl() != 0xFF) {
        output(r.dl());
        r.set_al(r.dl());
      } else if (input_ready()) {
        r.set_al(read_raw());
        r.set_zero(false);
      } else {
        r.set_al(0);
        r.set_zero(true);
      }
      return true;
    case 0x07:  // read without echo, no Ctrl-C check
      r.set_al(read_raw());
      return true;
    case 0x08:  // read without echo, Ctrl-C checked
      r.set_al(read_checked());
      return true;
    case 0x09: {  // output the string at DS:DX up to "$"
      if (break_requested(0)) run_break_handler();
      uint16_t off = r.dx;
      for (uint32_t i = 0; i < 0x10000; ++i, ++off) {
        uint8_t ch = m.read8(r.ds, off);
        if (ch == '$') break;
        output(ch);
      }
      r.set_al('$');
      return true;
    }
    case 0x0A: {  // buffered input into DS:DX: byte 0 size, byte 1 count, then text and CR
      uint8_t size = m.read8(r.ds, r.dx);
      if (size == 0) return true;
      std::string line = read_line(size - 1u);
      m.write8(r.ds, uint16_t(r.dx + 1), uint8_t(line.size()));
      m.write_block(r.ds, uint16_t(r.dx + 2), line.data(), line.size());
      m.write8(r.ds, uint16_t(r.dx + 2 + line.size()), '\r');
      return true;
    }
    case 0x0B:  // input status: AL = FFh when a character is waiting
      if (break_requested(0)) run_break_handler();
      r.set_al(input_ready() ? 0xFF : 0x00);
      return true;
    case 0x0C: {  // flush the type-ahead, then run function AL
      // (input from a stream is not type-ahead: it stays)
      if (!stream()) {
        machine_.keyboard.flush();
        pending_scan_ = -1;
      }
      uint8_t f = r.al();
      if (f == 0x01 || f == 0x06 || f == 0x07 || f == 0x08 || f == 0x0A) {
        r.set_ah(f);
        int21(r);
        r.set_ah(0x0C);
      } else {
        r.set_al(0);
      }
      return true;
    }
    default:
      return false;
  }
}

} // namespace pc
