// MOVE to and from edited items through the host's edit moves (opcode 20,
// whose encoding corun/README.md gives): numeric editing, alphanumeric
// editing and de-editing. An edited item's edit descriptor (flags, the
// currency sign, the pattern's length and the pattern) is a constant.
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr unsigned kNumericEdit = 0xA000, kTextEdit = 0xA001, kDeEdit = 0xA002;
constexpr unsigned kBinaryKind = 14;

bool numeric_edited_item(const Field& f) {
  return f.edited && f.item && f.item->picture && f.item->picture->category == Picture::Category::NumericEdited;
}
bool text_edited_item(const Field& f) {
  return f.edited && f.item && f.item->picture && f.item->picture->category == Picture::Category::AlphanumericEdited;
}

}  // namespace

bool Generator::numeric_edited(const Field& f) const { return numeric_edited_item(f); }

// The pattern of an edited item: its expanded PICTURE with the currency
// sign written "$".
std::string Generator::edit_pattern(const DataItem& item) const {
  std::string pattern = item.picture->expanded;
  const char currency = program_.special.currency;
  if (currency != '$' && item.picture->category == Picture::Category::NumericEdited)
    for (char& c : pattern)
      if (c == currency) c = '$';
  return pattern;
}

std::string Generator::edit_descriptor(const DataItem& item) {
  const std::string pattern = edit_pattern(item);
  std::string d;
  d += char((item.blank_when_zero ? 1 : 0) | (program_.special.decimal_comma ? 2 : 0));
  d += program_.special.currency;
  d += char(pattern.size() >> 8);
  d += char(pattern.size() & 0xFF);
  return constant(d + pattern);
}

// The number a numeric-edited item holds: its digit positions (9 Z *, the
// floating symbols after the first, and P) and decimal places.
Field Generator::edited_number(const Field& f) const {
  const std::string pattern = edit_pattern(*f.item);
  const char point = program_.special.decimal_comma ? ',' : '.';
  int plus = 0, minus = 0, currency = 0;
  for (char c : pattern) {
    plus += c == '+';
    minus += c == '-';
    currency += c == '$';
  }
  const char floating = plus > 1 ? '+' : minus > 1 ? '-' : currency > 1 ? '$' : 0;
  int digits = 0, after_point = 0, p_right = 0;
  bool seen_point = false, seen_floating = false, seen_digit = false;
  for (char c : pattern) {
    bool digit = c == '9' || c == 'Z' || c == '*';
    if (c == floating) {
      digit = seen_floating;
      seen_floating = true;
    }
    if (c == 'P') {
      ++digits;
      if (seen_point || !seen_digit) ++after_point;
      else ++p_right;
      continue;
    }
    if (digit) {
      ++digits;
      seen_digit = true;
      if (seen_point) ++after_point;
    }
    if (c == 'V' || c == point) seen_point = true;
  }
  Field n;
  n.numeric = true;
  n.storage = Storage::Display;
  n.digits = std::min(digits, 31);
  n.scale = p_right ? -p_right : after_point;
  n.is_signed = true;
  return n;
}

void Generator::edit_move(const Field& src_in, const Field& dst, const Location& where) {
  Field src = src_in;
  if (src.item && src.item->is_group()) {
    // A group sends its bytes as they are.
    alphanumeric_move(src, dst);
    return;
  }
  if (text_edited_item(dst)) {
    if (src.figurative) {
      // The figurative character as many times as the item is long.
      std::string ch;
      for (auto& [bytes, at] : constants_)
        if (data_ref(at) == src.ref && bytes.size() == 1) ch = bytes;
      if (ch.empty()) { alphanumeric_move(src, dst); return; }
      src.ref = constant(std::string(size_t(dst.length), ch[0]));
      src.length = dst.length;
    } else if (src.numeric) {
      // A number moves as its unsigned integer digits.
      Field t = temporary(std::max(1, src.digits - src.scale), 0, false);
      numeric_store(src, t);
      src = t;
    }
    if (src.length > 8191) { d_.not_supported(where, "a MOVE of more than 8191 characters to an edited item"); return; }
    emit(".word " + word_text(kTextEdit) + ", " + word_text(unsigned(src.length)) + ", " + src.ref + ", " + dst.ref +
         ", " + edit_descriptor(*dst.item));
    return;
  }
  if (!numeric_edited_item(dst)) {
    d_.not_supported(where, "MOVE to this edited item");
    return;
  }
  if (src.figurative) {
    bool zero = false;
    for (auto& [bytes, at] : constants_)
      if (data_ref(at) == src.ref && bytes == "0") zero = true;
    if (!zero) {
      alphanumeric_move(src, dst);  // SPACE, HIGH-VALUE ... fill the item
      return;
    }
    src = Field{};
    src.numeric = true;
    src.storage = Storage::Display;
    src.digits = 1;
    src.kind = kKindUnsigned;
    src.ref = constant("0");
  } else if (numeric_edited_item(src)) {
    Field t = temporary(std::max(1, edited_number(src).digits), edited_number(src).scale, true);
    de_edit(src, t);
    src = t;
  } else if (!src.numeric) {
    // Characters move as the unsigned integer they spell.
    if (src.length > 31) { d_.not_supported(where, "a MOVE of more than 31 characters to a numeric-edited item"); return; }
    src.numeric = true;
    src.storage = Storage::Display;
    src.digits = src.length;
    src.scale = 0;
    src.kind = kKindUnsigned;
  }
  if (src.scale < -64 || src.scale > 63) { d_.not_supported(where, "a scale past 63 digits in an edited MOVE"); return; }
  const unsigned kind = src.storage == Storage::Binary ? kBinaryKind : unsigned(src.kind);
  const unsigned n = kind << 12 | unsigned(std::min(src.digits, 31)) << 7 | (unsigned(src.scale) & 0x7F);
  emit(".word " + word_text(kNumericEdit) + ", " + word_text(n) + ", " + src.ref + ", " + dst.ref + ", " +
       edit_descriptor(*dst.item));
}

// The number in a numeric-edited item into a numeric one (through a
// temporary when the receiver is binary).
void Generator::de_edit(const Field& src, const Field& dst) {
  if (dst.storage == Storage::Binary) {
    Field t = temporary(std::max(1, dst.digits), dst.scale, true);
    de_edit(src, t);
    numeric_store(t, dst);
    return;
  }
  const unsigned n = unsigned(dst.kind) << 12 | unsigned(std::min(dst.digits, 31)) << 7 | (unsigned(dst.scale) & 0x7F);
  emit(".word " + word_text(kDeEdit) + ", " + word_text(n) + ", " + src.ref + ", " + dst.ref + ", " +
       edit_descriptor(*src.item));
}

}  // namespace cobolc
