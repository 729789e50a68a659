// Opcode 20: the edit moves (extension_instructions.h, corun/README.md).
#include "extension_instructions.h"

#include <string>

#include "data_access.h"
#include "numeric_editing.h"

namespace toolchain {

namespace {

constexpr uint8_t kObjectCodeError = 13;
constexpr unsigned kEditHook = 16;

// A numeric descriptor word: kind (bits 15-12), digits (11-7), scale (6-0, signed).
struct NumericWord {
  unsigned kind, digits;
  int scale;
};
NumericWord numeric_word(uint16_t w) {
  const int scale = int(w & 0x7F);
  return {unsigned(w >> 12), unsigned(w >> 7) & 31, scale >= 64 ? scale - 128 : scale};
}

}  // namespace

void ExtensionInstructions::install() {
  rt_.set_hook(kEditHook, rt_.add_native([this](pc::Regs& r) { opcode20(r); }));
  strings_.install();
}

// CX = the instruction word, ES:SI at its four operand words: a
// descriptor word (numeric, or the sending length), the sending item, the
// receiving item and the edit descriptor.
void ExtensionInstructions::opcode20(pc::Regs& r) {
  cobolrt::Runtime& rt = rt_;
  const unsigned form = r.cx & 0xFF;
  if ((r.cx >> 8) != 0xA0 || form > kDayOfWeek) rt.error(kObjectCodeError);
  if (form == kDayOfWeek) {
    day_of_week(r);
    return;
  }
  uint16_t words[4];
  for (uint16_t& w : words) {
    w = rt.code_be(r.es, r.si);
    r.si = uint16_t(r.si + 2);
  }
  const uint16_t from = rt.resolve(words[1]), to = rt.resolve(words[2]), descriptor = rt.resolve(words[3]);
  // The edit descriptor: flags, the currency sign, the pattern's length
  // (big-endian) and the pattern.
  const uint8_t flags = rt.d8(descriptor);
  NumericPicture picture;
  picture.blank_when_zero = flags & 1;
  picture.decimal_comma = flags & 2;
  picture.currency = char(rt.d8(uint16_t(descriptor + 1)));
  const unsigned length = rt.dbe(uint16_t(descriptor + 2));
  if ((flags & ~3u) != 0 || length == 0 || length >= cobolrt::kMaxItem) rt.error(kObjectCodeError);
  picture.symbols.resize(length);
  cobolrt::read_data(rt, uint16_t(descriptor + 4), reinterpret_cast<uint8_t*>(picture.symbols.data()), length);
  const size_t size = edited_size(picture.symbols);

  std::optional<std::string> shown;
  if (form == kTextEdit) {
    std::string text(words[0] & 0x1FFF, ' ');
    cobolrt::read_data(rt, from, reinterpret_cast<uint8_t*>(text.data()), unsigned(text.size()));
    shown = edit_text(picture.symbols, text);
  } else if (form == kNumericEdit) {
    const NumericWord w = numeric_word(words[0]);
    cobolrt::Digits value;
    if (w.kind == kBinaryKind) {
      const int16_t v = int16_t(rt.dbe(from));
      unsigned magnitude = v < 0 ? unsigned(-int32_t(v)) : unsigned(v);
      value.count = 5;
      value.negative = v < 0;
      for (int i = 4; i >= 0; --i, magnitude /= 10) value.digit[i] = uint8_t('0' + magnitude % 10);
    } else if (w.kind <= 12) {
      value = cobolrt::read_numeric(rt, {from, w.kind, w.digits});
    } else {
      rt.error(kObjectCodeError);
    }
    shown = edit_number(picture, value, w.scale);
  } else {
    const NumericWord w = numeric_word(words[0]);
    if (w.kind > 12) rt.error(kObjectCodeError);
    std::string text(size, ' ');
    cobolrt::read_data(rt, from, reinterpret_cast<uint8_t*>(text.data()), unsigned(size));
    const std::optional<cobolrt::Digits> value = de_edit(picture, text, w.digits, w.scale);
    if (!value) rt.error(kObjectCodeError);
    cobolrt::write_numeric(rt, {to, w.kind, w.digits}, *value);
    return;
  }
  if (!shown) rt.error(kObjectCodeError);
  cobolrt::write_data(rt, to, reinterpret_cast<const uint8_t*>(shown->data()), unsigned(shown->size()));
}

// 0xA003 R: ACCEPT FROM DAY-OF-WEEK, one digit at R, 1 for Monday to 7
// for Sunday, from DOS's date (function 2Ah, AL 0 for Sunday).
void ExtensionInstructions::day_of_week(pc::Regs& r) {
  cobolrt::Runtime& rt = rt_;
  const uint16_t to = rt.resolve(rt.code_be(r.es, r.si));
  r.si = uint16_t(r.si + 2);
  pc::Regs q;
  q.ax = 0x2A00;
  rt.dos().int21(q);
  const unsigned day = q.al() % 7;
  rt.set_d8(to, uint8_t('0' + (day == 0 ? 7 : day)));
}

}  // namespace toolchain
