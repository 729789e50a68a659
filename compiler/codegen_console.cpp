// ACCEPT: FROM DATE, DAY and TIME (the run-time's ACCEPT FROM; DATE
// YYYYMMDD and DAY YYYYDDD with the century put in front), FROM ESCAPE KEY
// (the terminator code of the last screen ACCEPT), FROM
// DAY-OF-WEEK (the host's extension instruction 0xA003), and from the
// keyboard: the run-time's line-mode ACCEPT, which reads a typed line
// (under corun on a pipe, a line of standard input).
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr unsigned kAcceptFrom = 0x0480, kScreenAccept = 0x4800, kDayOfWeek = 0xA003;
// The ACCEPT flags word's first byte: bit 6 a numeric field; second byte:
// bit 0 JUSTIFIED RIGHT (alphanumeric).
constexpr unsigned kNumericField = 0x4000, kJustifiedField = 0x0001, kUpdateField = 0x0010;
// Decimal places 16-31 in the size word: an integer field entered from the right.
constexpr int kEnteredFromTheRight = 16;
// The size word's 11 bits (the line itself holds at most 80 characters).
constexpr int kLongestField = 2047;

}  // namespace

void Generator::accept(const Statement& s) {
  if (s.screen) return screen_accept(s);
  Field dst;
  if (!field(s.targets[0].ref, dst)) return;
  std::string device = s.from;
  auto m = program_.special.mnemonics.find(s.from);
  if (m != program_.special.mnemonics.end()) device = m->second;
  if (device.empty() || device == "CONSOLE" || device == "SYSIN") {
    keyboard_accept(dst, s.where);
    return;
  }
  if (device == "DAY-OF-WEEK") {
    Field t = temporary(1, 0, false);
    emit(".word " + word_text(kDayOfWeek) + ", " + t.ref);
    move(t, dst, s.where);
    return;
  }
  if (device == "DATE YYYYMMDD" || device == "DAY YYYYDDD") {
    // The run-time's two-digit year, and the century of DOS's years
    // 1980-2099: 19 from 80 on, else 20.
    const bool date = device == "DATE YYYYMMDD";
    Field t = temporary(date ? 8 : 7, 0, false);
    Field year = temporary_bytes(2), century = temporary_bytes(2);
    year.ref = sub_ref(t.ref, 2);
    century.ref = t.ref;
    emit(".word " + word_text(kAcceptFrom | (date ? 1u : 2u)) + ", " + year.ref);
    const std::string twenty = label(), done = label();
    Field eighty;
    eighty.ref = constant("80");
    eighty.length = 2;
    compare_branch(year, eighty, Relation::Less, true, twenty, s.where);
    Field nineteen_text;
    nineteen_text.ref = constant("19");
    nineteen_text.length = 2;
    alphanumeric_move(nineteen_text, century);
    emit("goto " + done);
    place(twenty);
    Field twenty_text = nineteen_text;
    twenty_text.ref = constant("20");
    alphanumeric_move(twenty_text, century);
    place(done);
    move(t, dst, s.where);
    return;
  }
  // ESCAPE KEY: the two digits of how the last screen ACCEPT ended.
  unsigned form = device == "DATE" ? 1 : device == "DAY" ? 2 : device == "TIME" ? 3 : device == "ESCAPE KEY" ? 5 : 0;
  if (!form) {
    if (m != program_.special.mnemonics.end()) d_.error(s.where, "ACCEPT FROM " + s.from + ": not CONSOLE or SYSIN");
    else d_.not_supported(s.where, "ACCEPT FROM " + s.from);
    return;
  }
  const int length = form == 1 ? 6 : form == 2 ? 5 : form == 5 ? 2 : 8;
  Field t = temporary(length, 0, false);
  emit(".word " + word_text(kAcceptFrom | form) + ", " + t.ref);
  move(t, dst, s.where);
}

// The ACCEPT instruction: the size word, the flags word, the receiving
// item and a position word (unused in line mode). An alphanumeric item
// takes the typed characters as they are; a numeric one takes digits, a
// decimal point and a sign, and the run-time asks again after anything
// else. A numeric item that is not display digits with a trailing sign
// byte (or unsigned) gets the number through such a temporary, which a
// screen field with UPDATE starts from the item's value. `screen` gives a
// screen field's flags and position; its integer fields are entered from
// the right, calculator fashion.
void Generator::keyboard_accept(const Field& dst, const Location& where, const ScreenField* screen) {
  const bool group = dst.item && dst.item->is_group();
  if (dst.edited && !group) {
    d_.not_supported(where, "ACCEPT of an edited item from the keyboard");
    return;
  }
  if (!dst.numeric || group) {
    if (dst.length > kLongestField) {
      d_.not_supported(where, "ACCEPT of an item longer than 2047 bytes from the keyboard");
      return;
    }
    const unsigned flags = screen ? screen->flags : dst.justified && !group ? kJustifiedField : 0u;
    emit(".word " + word_text(kScreenAccept | unsigned(dst.length)) + ", " + word_text(flags) + ", " + dst.ref + ", " +
         (screen ? screen->position : "0"));
    return;
  }
  const int digits = dst.storage == Storage::Binary ? std::max(1, dst.digits) : dst.digits;
  if (dst.scale < 0 || dst.scale > 15 || dst.scale > digits || digits > 31) {
    d_.not_supported(where, "ACCEPT from the keyboard of a numeric item with P positions or more than 15 decimal places");
    return;
  }
  Field typed = dst.arithmetic_form() ? dst : temporary(digits, dst.scale, dst.is_signed);
  const int places = screen && typed.scale == 0 ? kEnteredFromTheRight : typed.scale;
  unsigned size = unsigned(typed.digits) | (typed.is_signed ? 0x20u : 0u) | unsigned(places) << 6;
  if (screen && (screen->flags & kUpdateField) && typed.ref != dst.ref) numeric_store(dst, typed);
  emit(".word " + word_text(kScreenAccept | size) + ", " + word_text(kNumericField | (screen ? screen->flags : 0u)) + ", " +
       typed.ref + ", " + (screen ? screen->position : "0"));
  if (typed.ref != dst.ref) numeric_store(typed, dst);
}

}  // namespace cobolc
