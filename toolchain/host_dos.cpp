/*
 * Serves the DOS and video interrupts of an emulated program with host streams and files. The
 * constructor lays out the PSP in emulated memory; after that int21 picks a service by AH, takes
 * its arguments from registers and memory, and answers in registers or through succeed and fail.
 * Console services share output and input, and file services share files_, which maps DOS handles
 * to open host files. Ending the program is an exception thrown out of int21, so the caller has to
 * catch it.
 */
#include "host_dos.h"

#include <cctype>
#include <string>

namespace toolchain {

HostDos::HostDos(pc::Memory& memory, std::ostream& out, std::istream& in)
    : memory_(memory), out_(out), in_(in) {
  // The PSP: INT 20h at offset 0, the memory top at offset 2.
  memory_.write8(kPspSegment, 0, 0xCD);
  memory_.write8(kPspSegment, 1, 0x20);
  // A segment number, so 0xA000 stands for 640 KB.
  memory_.write16(kPspSegment, 2, kMemoryTop);
  set_command_tail("");
}

HostDos::~HostDos() {
  // Closes what the program left open. The two streams are only references and stay with their
  // owner.
  for (auto& [h, f] : files_) std::fclose(f);
}

void HostDos::set_command_tail(const std::string& tail) {
  // The length byte sits at 80h and the text starts at 81h, so 126 characters put the closing CR
  // at FFh, the last byte of the 256-byte PSP.
  std::string t = tail.substr(0, 126);
  memory_.write8(kPspSegment, 0x80, uint8_t(t.size()));
  memory_.write_block(kPspSegment, 0x81, t.data(), t.size());
  memory_.write8(kPspSegment, uint16_t(0x81 + t.size()), '\r');
}

void HostDos::output(uint8_t ch) { out_.put(char(ch)); }

int HostDos::input() {
  // Shows any pending prompt before the read can block.
  out_.flush();
  int c = in_.get();
  // End of input becomes 1Ah, the DOS end-of-file character, and a newline becomes CR, which is
  // what the Enter key gives under DOS. The line reader in function 0Ah stops on either.
  if (c == EOF) return 0x1A;
  return c == '\n' ? '\r' : c;
}

void HostDos::int21(pc::Regs& r) {
  switch (r.ah()) {
    case 0x01: { int c = input(); output(uint8_t(c)); r.set_al(uint8_t(c)); return; }
    case 0x02: output(r.dl()); return;
    case 0x06:
      if (r.dl() != 0xFF) { output(r.dl()); return; }
      r.set_al(uint8_t(input()));
      // A clear zero flag tells the program that a character was read. input waits for one, so the
      // "nothing there" answer does not occur.
      r.set_zero(false);
      return;
    case 0x07:
    case 0x08: r.set_al(uint8_t(input())); return;
    case 0x09:
      // The text ends at "$", which is not printed. The offset wraps within the segment, and the
      // bound ends the loop when no "$" turns up.
      for (uint16_t i = 0; i < 0xFFFF; ++i) {
        uint8_t c = memory_.read8(r.ds, uint16_t(r.dx + i));
        if (c == '$') break;
        output(c);
      }
      return;
    case 0x0A: {
      // The first byte of the buffer is its size including the final CR, so a size of 5 keeps four
      // characters. Further ones are read and dropped up to Enter. The count goes to offset 1, the
      // text to offset 2 and the CR behind it, not counted.
      uint8_t max = memory_.read8(r.ds, r.dx);
      std::string line;
      for (int c = input(); c != '\r' && c != 0x1A; c = input())
        if (line.size() + 1 < max) line += char(c);
      memory_.write8(r.ds, uint16_t(r.dx + 1), uint8_t(line.size()));
      memory_.write_block(r.ds, uint16_t(r.dx + 2), line.data(), line.size());
      memory_.write8(r.ds, uint16_t(r.dx + 2 + line.size()), '\r');
      output('\r'); output('\n');
      return;
    }
    case 0x25:
      // A vector takes four bytes in segment 0, offset first and then segment: number 21h lies at
      // 84h.
      memory_.write16(0, uint16_t(r.al() * 4), r.dx);
      memory_.write16(0, uint16_t(r.al() * 4 + 2), r.ds);
      return;
    // AL is the major version and AH the minor, so this reports DOS 5.0.
    case 0x30: r.ax = 0x0005; return;
    case 0x35:
      r.bx = memory_.read16(0, uint16_t(r.al() * 4));
      r.es = memory_.read16(0, uint16_t(r.al() * 4 + 2));
      return;
    case 0x3D: {
      std::string name = memory_.read_asciiz(r.ds, r.dx, 127);
      std::FILE* f = std::fopen(name.c_str(), "rb");
      if (!f) {
        // DOS names ignore case but the host's may not, so a name that fails as given is tried
        // once more in lower case.
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        f = std::fopen(name.c_str(), "rb");
      }
      if (!f) { r.fail(2); return; }
      // Handles count up from 5, above the five that DOS reserves for standard devices, and
      // closing a file does not make its number available again.
      files_[next_handle_] = f;
      r.ax = next_handle_++;
      r.succeed();
      return;
    }
    case 0x3E: {
      auto it = files_.find(r.bx);
      if (it == files_.end()) { r.fail(6); return; }
      std::fclose(it->second);
      files_.erase(it);
      r.succeed();
      return;
    }
    case 0x3F: {
      auto it = files_.find(r.bx);
      if (it == files_.end()) { r.fail(6); return; }
      uint8_t buffer[512];
      uint16_t done = 0;
      // Copies in pieces of up to 512 bytes: a request for 1300 takes 512, 512 and 276. A short
      // piece ends the loop, and AX gets the bytes actually read, 0 at the end of the file.
      while (done < r.cx) {
        size_t want = std::min<size_t>(sizeof buffer, r.cx - done);
        size_t got = std::fread(buffer, 1, want, it->second);
        memory_.write_block(r.ds, uint16_t(r.dx + done), buffer, got);
        done = uint16_t(done + got);
        if (got < want) break;
      }
      r.ax = done;
      r.succeed();
      return;
    }
    case 0x48:
      // Sizes are in 16-byte paragraphs. The sum is formed in 32 bits so that a request of FFFFh,
      // the usual way to ask how much is free, cannot wrap round and seem to fit. The refusal is
      // error 8 with the remaining size in BX.
      if (uint32_t(next_block_) + r.bx > kMemoryTop) { r.bx = uint16_t(kMemoryTop - next_block_); r.fail(8); return; }
      r.ax = next_block_;
      next_block_ = uint16_t(next_block_ + r.bx);
      r.succeed();
      return;
    case 0x49:
    case 0x4A: r.succeed(); return;
    case 0x4C:
      // Flushed before the throw, so that the program's last output is out before control leaves.
      out_.flush();
      throw cobolrt::ProgramEnd{r.al()};
    case 0x62: r.bx = kPspSegment; return;
    default: r.fail(1);
  }
}

void HostDos::int10(pc::Regs& r) {
  // CX carries the cursor's start and end lines; they are only stored for cursor_shape. Other
  // video functions leave everything as it is.
  if (r.ah() == 0x01) cursor_shape_ = r.cx;
}

}  // namespace toolchain
