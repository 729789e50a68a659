// The DOS file and printer services that extension modules (the file
// handlers above all) call through the service vector: FCB open, create,
// close and delete, 256-byte records read and written at random, file
// names parsed into FCBs, the file size, and one printed line with its
// advancing. All addresses are data-space offsets; every FCB service
// answers in AL what DOS answered and reports no run-time error.
#include "cobolrt_module.h"

namespace cobolrt {

namespace {

using namespace layout;

constexpr uint16_t kFcbSize = 36;
constexpr uint16_t kFcbRecordSize = 0x0E;
constexpr uint16_t kFcbRandomRecord = 0x21;
constexpr uint16_t kBlockSize = 256;
constexpr uint8_t kFormFeed = 0x0C, kNextPage = 0x7F;

// A name character that is not stored: one of these, or a control character.
bool is_separator(uint8_t ch) {
  static constexpr char kSeparators[] = "*,.:   ;<=>?[]";
  static_assert(sizeof kSeparators == 15);
  if (ch < 0x20) return true;
  for (int i = 0; i < 14; ++i)
    if (ch == uint8_t(kSeparators[i])) return true;
  return false;
}

uint8_t name_character(uint8_t ch) {
  ch &= 0x7F;
  if (ch >= 'a' && ch <= 'z') ch = uint8_t(ch - 'a' + 'A');
  return ch;
}

}  // namespace

namespace {

// The parts of a file name text shared by services 44 and 45: the FCB is
// cleared, the drive taken from a "X:" prefix and the name part stored.
// Returns the offset just past the name part and whether that part ended
// at a space (or a 0 byte: a name item may be shorter than its field).
struct NameScan {
  uint16_t next;
  bool ended_at_space;
  uint8_t drive;
};

NameScan scan_name(Runtime& rt, uint16_t text, uint16_t fcb) {
  for (uint16_t i = 0; i < kFcbSize; ++i) rt.set_d8(uint16_t(fcb + i), 0);
  for (uint16_t i = 1; i <= 11; ++i) rt.set_d8(uint16_t(fcb + i), ' ');
  NameScan s{text, false, 0};
  if (rt.d8(uint16_t(text + 1)) == ':') {
    s.drive = uint8_t(name_character(rt.d8(text)) - 0x40);
    rt.set_d8(fcb, s.drive);
    s.next = uint16_t(text + 2);
  }
  unsigned stored = 0;
  // The scan is bounded: a name item without any end ends with its field.
  for (unsigned looked = 0; stored < 8 && looked < 256; ++looked) {
    const uint8_t ch = rt.d8(s.next);
    if (ch == ' ' || ch == 0) {
      s.ended_at_space = true;
      break;
    }
    s.next = uint16_t(s.next + 1);
    if (ch == '.') break;
    if (is_separator(ch)) continue;
    rt.set_d8(uint16_t(fcb + 1 + stored++), name_character(ch));
  }
  return s;
}

}  // namespace

bool Runtime::file_service(unsigned k, pc::Regs& r) {
  auto fcb_call = [&](uint8_t function, uint16_t fcb) {
    pc::Regs q;
    q.ax = uint16_t(function << 8);
    q.ds = ds_;
    q.dx = fcb;
    dos_.int21(q);
    return q.al();
  };
  auto set_transfer_area = [&](uint16_t buffer) {
    pc::Regs q;
    q.ax = 0x1A00;
    q.ds = ds_;
    q.dx = buffer;
    dos_.int21(q);
  };
  auto set_record_number = [&](uint16_t fcb, uint16_t n) {
    set_d16(uint16_t(fcb + kFcbRandomRecord), n);
    set_d8(uint16_t(fcb + kFcbRandomRecord + 2), 0);
  };
  auto answer = [&](uint8_t al) {
    r.set_al(al);
    r.set_zero(al == 0);
  };
  auto write_record = [&](uint16_t fcb, uint16_t n, uint16_t buffer) {
    set_transfer_area(buffer);
    set_record_number(fcb, n);
    answer(fcb_call(0x22, fcb));
  };
  switch (k) {
    case 26: close_open_files(); return true;
    case 36: case 37:
      if (fcb_call(0x0F, r.bx) == 0) {
        set_d16(uint16_t(r.bx + kFcbRecordSize), kBlockSize);
        answer(0);
      } else {
        answer(2);
      }
      return true;
    case 38:
      if (fcb_call(0x16, r.bx) == 0) {
        set_d16(uint16_t(r.bx + kFcbRecordSize), kBlockSize);
        answer(0);
      } else {
        answer(3);
      }
      return true;
    case 39: answer(fcb_call(0x10, r.bx)); return true;
    case 40: answer(fcb_call(0x13, r.bx) == 0 ? 0 : 2); return true;
    case 41:
      for (uint16_t i = 0; i < kBlockSize; ++i) set_d8(uint16_t(kBlockBuffer + i), 0);
      write_record(r.bx, r.cx, kBlockBuffer);
      return true;
    case 42: {
      set_transfer_area(r.dx);
      set_record_number(r.bx, r.cx);
      const uint8_t al = fcb_call(0x21, r.bx);
      answer(al == 3 ? 0 : al);  // a partial last record comes zero-filled
      return true;
    }
    case 43: write_record(r.bx, r.cx, r.dx); return true;
    case 44: {
      NameScan s = scan_name(*this, r.dx, r.bx);
      if (s.drive > 26) {
        r.set_al(1);
        return true;
      }
      if (!s.ended_at_space) {
        unsigned stored = 0;
        for (unsigned looked = 0; stored < 3 && looked < 256; ++looked) {
          const uint8_t ch = d8(s.next);
          if (ch == ' ' || ch == 0) break;
          s.next = uint16_t(s.next + 1);
          if (is_separator(ch)) continue;
          set_d8(uint16_t(r.bx + 9 + stored++), name_character(ch));
        }
      }
      r.set_al(0);
      return true;
    }
    case 45: {
      scan_name(*this, r.bx, r.dx);
      const unsigned n = r.al() < 3 ? r.al() : 3;
      for (unsigned i = 0; i < n; ++i) set_d8(uint16_t(r.dx + 9 + i), d8(uint16_t(r.cx + i)));
      return true;
    }
    case 47: {
      // DOS counts the records of the FCB's record size: 256 for the answer.
      const uint16_t kept = d16(uint16_t(r.bx + kFcbRecordSize));
      set_d16(uint16_t(r.bx + kFcbRecordSize), kBlockSize);
      const uint8_t al = fcb_call(0x23, r.bx);
      set_d16(uint16_t(r.bx + kFcbRecordSize), kept);
      if (al != 0) {
        r.cx = 0;
        answer(1);
      } else {
        r.cx = uint16_t(d16(uint16_t(r.bx + kFcbRandomRecord)) - 1);
        answer(0);
      }
      return true;
    }
    case 48: print_line(r.bx, r.ch(), r.al()); return true;
    default: return false;
  }
}

// Service 48: the text without its trailing spaces, then a carriage
// return; the advancing byte's low 7 bits are line feeds (0x7F a form
// feed, 0 none), sent before the text when bit 7 is set, else after it.
// A printer that cannot be reached fails the first character: the rest
// of the line is not sent.
void Runtime::print_line(uint16_t text, uint8_t length, uint8_t advancing) {
  bool failed = false;
  auto put = [&](uint8_t ch) {
    if (failed) return;
    pc::Regs q;
    q.ax = 0x0500;
    q.set_dl(ch);
    dos_.int21(q);
    failed = q.carry();
  };
  auto advance = [&](uint8_t n) {
    if (n == kNextPage) put(kFormFeed);
    else
      for (uint8_t i = 0; i < n; ++i) put('\n');
  };
  while (length > 0 && d8(uint16_t(text + length - 1)) == ' ') --length;
  if (advancing & 0x80) advance(advancing & 0x7F);
  for (uint8_t i = 0; i < length; ++i) put(d8(uint16_t(text + i)));
  put('\r');
  if (!(advancing & 0x80)) advance(advancing);
}

}  // namespace cobolrt
