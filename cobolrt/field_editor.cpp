// The screen field editor: a positioned ACCEPT (F bit 4 set). The field is
// laid out at its position and shown; keys are classified and taken or
// refused (with the bell) by the editor's state; numeric fields with
// decimal places take their integer digits calculator fashion from the
// right; the entry ends on a terminator or function key, whose code ACCEPT
// FROM form 5 then reads.
//
// Flags F: 0-3 position, 5 REQUIRED, 6 numeric, 7 JUSTIFIED RIGHT (signed
// numeric: trailing sign). G: 0 bell at the start, 1 SECURE, 2 FULL, 3
// AUTO-SKIP, 4 UPDATE, 5 blank the untyped rest, 6 space fill (and a
// floating sign), 7 PROMPT.
#include <algorithm>
#include <vector>

#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

namespace {

constexpr uint8_t kRequired = 0x20, kNumeric = 0x40, kJustified = 0x80;
constexpr uint8_t kBell = 0x01, kSecure = 0x02, kFull = 0x04, kAutoSkip = 0x08, kUpdate = 0x10, kBlankRest = 0x20,
                  kSpaceFill = 0x40, kPrompt = 0x80;
constexpr uint8_t kActionRestart = 0x15, kActionDelete = 0x7F, kActionRight = 0x06, kActionLeft = 0x08;
constexpr unsigned kEditPlusIndex = 4;

// kInteger takes integer digits from the right, and kWaitPoint follows when that part is full and
// decimal places remain. kLeftToRight takes text, fractions and numeric fields without calculator
// entry. kFieldFull takes no more data. accepted() turns the state into the key classes let
// through.
enum class State { kInteger, kLeftToRight, kWaitPoint, kFieldFull };
enum Class : unsigned { kDigit = 1, kPoint = 2, kTerminator = 4, kEditing = 8, kOther = 16 };

// Edits one field during one run(). The entry is kept in the item itself as keys arrive:
// characters or digits from item_ on and, for a signed numeric field, '+' or '-' in the byte after
// the last digit.
class FieldEditor {
public:
  FieldEditor(Runtime& rt, uint16_t item, unsigned size, uint8_t f, uint8_t g, uint16_t given)
      : rt_(rt), item_(item), f_(f), g_(g), numeric_(f & kNumeric) {
    point_char_ = rt.d8(kDecimalComma) ? ',' : '.';
    if (numeric_) {
      // A numeric size packs the digit count in bits 0-4, the sign in bit 5 and the decimal places
      // in bits 6-10: 0xA5 is five digits, signed, with two places.
      digits_ = size & 31;
      signed_ = size & 0x20;
      const unsigned d0 = size >> 6 & 31;
      decimals_field_ = d0 > 0 && d0 < 16;
      // Calculator entry needs an integer part. A places value of 16 or more means no places but
      // still selects it; one that reaches the digit count leaves only a fraction, typed left to
      // right.
      calculator_ = d0 >= 16 || (d0 > 0 && d0 < digits_);
      places_ = d0 >= 16 ? 0 : std::min(d0, digits_);
      const bool leading = signed_ && !(f & kJustified);
      // With size 0xA5, a leading sign and position 100, the sign is at 100, the integer digits at
      // 101-103, the point at 104 and the fraction at 105-106; end_ is 107.
      first_ = uint16_t(given + (leading ? 1 : 0) + (calculator_ ? 0 : 1));
      last_ = uint16_t(first_ + digits_ - 1 + (decimals_field_ && calculator_ ? 1 : 0));
      point_ = uint16_t(last_ - places_ + (decimals_field_ ? 0 : 1));
      sign_ = leading ? given : uint16_t(last_ + 1);
      // The digits' screen positions: the integer part from the first
      // position, the fraction after the decimal point.
      for (unsigned i = 0; i < digits_ - places_; ++i) slots_.push_back(uint16_t(first_ + i));
      for (unsigned i = 0; i < places_; ++i) slots_.push_back(uint16_t(point_ + 1 + i));
      end_ = uint16_t(std::max(last_, signed_ && !leading ? sign_ : last_) + 1);
    } else {
      digits_ = size;
      first_ = given;
      last_ = uint16_t(given + size - 1);
      for (unsigned i = 0; i < size; ++i) slots_.push_back(uint16_t(given + i));
      end_ = uint16_t(last_ + 1);
    }
    integer_slots_ = unsigned(slots_.size()) - places_;
    fill_ = (g & kSpaceFill) ? ' ' : '0';
  }

  void run();

private:
  unsigned slot_count() const { return unsigned(slots_.size()); }
  // A field shown with its old value may be ended at once, so UPDATE suspends FULL until a restart
  // drops UPDATE from g_.
  bool full_option() const { return (g_ & kFull) && !(g_ & kUpdate); }
  uint8_t prompt_char() const { return (g_ & kPrompt) ? (numeric_ ? '0' : '.') : ' '; }
  uint8_t shown(uint8_t ch) const { return (g_ & kSecure) && ch != fill_ ? '*' : ch; }
  void show(uint16_t position, uint8_t ch) {
    rt_.set_d16(kCurrentPosition, position);
    rt_.cursor_to_current();
    rt_.put_char(ch);
  }
  void show_sign() {
    if (signed_) show(sign_, rt_.d8(uint16_t(item_ + digits_)) == '-' ? '-' : ' ');
  }
  // The integer part of a calculator field: its entered digits right-aligned.
  void show_integer_part() {
    for (unsigned i = 0; i < integer_slots_; ++i) {
      const bool entered = i >= integer_slots_ - entered_integer_;
      show(slots_[i], entered ? shown(rt_.d8(uint16_t(item_ + i))) : prompt_char());
    }
  }
  void place_cursor() {
    uint16_t at = end_;
    if (state_ == State::kInteger || state_ == State::kWaitPoint)
      at = integer_slots_ ? uint16_t(slots_[integer_slots_ - 1] + 1) : first_;
    else if (edit_ < slot_count()) at = slots_[edit_];
    else if (!slots_.empty()) at = uint16_t(slots_.back() + 1);
    rt_.set_d16(kCurrentPosition, at);
    rt_.cursor_to_current();
  }
  void set_up(bool restart);
  uint8_t next_key();
  unsigned classify(uint8_t key, uint8_t& action);
  unsigned accepted() const;
  void terminator_code(uint8_t key);
  bool finish();  // false: restarted (REQUIRED)
  void digit_in_integer(uint8_t key);
  void to_fraction();
  void character(uint8_t key);
  void edit_action(uint8_t action);
  bool became_full();

  Runtime& rt_;
  const uint16_t item_;
  const uint8_t f_;
  uint8_t g_;
  const bool numeric_;
  uint8_t point_char_ = '.';
  unsigned digits_ = 0, places_ = 0, integer_slots_ = 0;
  bool signed_ = false, decimals_field_ = false, calculator_ = false;
  uint16_t first_ = 0, last_ = 0, point_ = 0, sign_ = 0, end_ = 0;
  // Screen position of each data byte: slots_[i] belongs to the byte at item_ + i. The decimal
  // point has a screen position but neither a slot nor a byte in the item.
  std::vector<uint16_t> slots_;
  uint8_t fill_ = '0';
  State state_ = State::kLeftToRight;
  unsigned edit_ = 0;             // slot of the next character (left-to-right)
  unsigned start_ = 0;            // first slot of the entered text
  unsigned high_ = 0;             // slots entered (the high-water mark)
  unsigned entered_integer_ = 0;  // digits in a calculator field's integer part
  bool updating_ = false;         // a numeric field that started with UPDATE, no key taken yet
  int pushed_back_ = -1;
};

// With UPDATE the item's value is shown and kept; without it the item is cleared to fill
// characters and '+'. Callers that restart drop UPDATE first, so a restart discards the entry. The
// restart argument only holds back the opening bell.
void FieldEditor::set_up(bool restart) {
  const bool update = g_ & kUpdate;
  edit_ = start_ = high_ = entered_integer_ = 0;
  updating_ = false;
  if (update) {
    for (unsigned i = 0; i < slot_count(); ++i) show(slots_[i], shown(rt_.d8(uint16_t(item_ + i))));
    if (numeric_ && (decimals_field_ || !calculator_)) show(point_, point_char_);
    show_sign();
    // A signed numeric value shown by UPDATE counts as typed, so REQUIRED lets it through
    // unchanged.
    if (numeric_ && signed_) rt_.set_d8(kTypedKey, 1);
    if (numeric_) updating_ = true;
    high_ = slot_count();
    edit_ = numeric_ ? slot_count() : 0;
    if (numeric_ && calculator_) {
      unsigned lead = 0;
      // Leading zeros become fill characters and do not count as entered: 00123 in five integer
      // slots gives entered_integer_ = 3. finish() turns the fill back into zeros.
      while (lead < integer_slots_ && rt_.d8(uint16_t(item_ + lead)) == '0') {
        rt_.set_d8(uint16_t(item_ + lead), fill_);
        ++lead;
      }
      entered_integer_ = integer_slots_ - lead;
    }
  } else {
    if (signed_) show(sign_, ' ');
    if (g_ & kPrompt) {
      for (uint16_t p : slots_) show(p, prompt_char());
      if (numeric_ && (decimals_field_ || !calculator_)) show(point_, point_char_);
    } else if (numeric_ && !calculator_) {
      show(point_, point_char_);
    }
    for (unsigned i = 0; i < digits_; ++i) rt_.set_d8(uint16_t(item_ + i), fill_);
    if (signed_) rt_.set_d8(uint16_t(item_ + digits_), '+');
  }
  state_ = numeric_ && calculator_ ? State::kInteger : State::kLeftToRight;
  // An old value that fills the integer part leaves no room for another digit, so the entry begins
  // as if its last digit had just been typed.
  if (state_ == State::kInteger && entered_integer_ == integer_slots_ && update)
    state_ = places_ ? State::kWaitPoint : State::kFieldFull;
  place_cursor();
  if (!restart && (g_ & kBell)) rt_.bell();
}

uint8_t FieldEditor::next_key() {
  if (pushed_back_ >= 0) {
    const uint8_t k = uint8_t(pushed_back_);
    pushed_back_ = -1;
    return k;
  }
  return rt_.read_key();
}

// The point and the digits are tested first, so in a numeric field they stay data even if a key
// table lists them. Each table ends at a zero byte, and action is set only for an editing key.
unsigned FieldEditor::classify(uint8_t key, uint8_t& action) {
  if (numeric_ && decimals_field_ && key == point_char_) return kPoint;
  if (numeric_ && key >= '0' && key <= '9') return kDigit;
  for (uint16_t at = rt_.d16(kTerminatorKeysPointer); rt_.d8(at) != 0; ++at)
    if (rt_.d8(at) == key) return kTerminator;
  for (uint16_t at = rt_.d16(kFunctionKeysPointer); rt_.d8(at) != 0; ++at)
    if (rt_.d8(at) == key) return kTerminator;
  const uint16_t keys = rt_.d16(kEditKeysPointer);
  for (unsigned i = 0; rt_.d8(uint16_t(keys + i)) != 0; ++i)
    if (rt_.d8(uint16_t(keys + i)) == key) {
      action = rt_.d8(uint16_t(kEditActions + i));
      return kEditing;
    }
  return kOther;
}

// With FULL in force, terminators are refused until the state is kFieldFull, and so is a point
// typed before the integer part is full.
unsigned FieldEditor::accepted() const {
  const bool full = full_option();
  switch (state_) {
    case State::kInteger: return full ? kDigit | kEditing : kDigit | kPoint | kTerminator | kEditing;
    case State::kLeftToRight: {
      const unsigned data = numeric_ ? kDigit : kOther;
      return full ? data | kEditing : data | kTerminator | kEditing;
    }
    case State::kWaitPoint: return full ? kPoint | kEditing : kPoint | kTerminator | kEditing;
    case State::kFieldFull: return kTerminator | kEditing;
  }
  return 0;
}

// "99" for the first terminator key, "01" for the second, "00" for the
// others; "02"-"11" for the function keys.
void FieldEditor::terminator_code(uint8_t key) {
  // The function keys are searched last and their match wins. Only the first ten have codes, the
  // tenth being 2 + 9 = 11; a later one leaves "00".
  unsigned code = 0;
  const uint16_t terminators = rt_.d16(kTerminatorKeysPointer);
  if (rt_.d8(terminators) == key) code = 99;
  else if (rt_.d8(terminators) != 0 && rt_.d8(uint16_t(terminators + 1)) == key) code = 1;
  const uint16_t functions = rt_.d16(kFunctionKeysPointer);
  for (unsigned i = 0; i < 10 && rt_.d8(uint16_t(functions + i)) != 0; ++i)
    if (rt_.d8(uint16_t(functions + i)) == key) code = 2 + i;
  rt_.set_d8(kTerminatorCode, uint8_t('0' + code / 10));
  rt_.set_d8(kTerminatorCode + 1, uint8_t('0' + code % 10));
}

bool FieldEditor::became_full() {
  if (g_ & kAutoSkip) return true;
  state_ = State::kFieldFull;
  return false;
}

void FieldEditor::digit_in_integer(uint8_t key) {
  // The digits move one slot left and the key enters at the right: 0,0,1 and key 2 give 0,1,2.
  // Copying from slot 0 upward reads each byte before it is overwritten.
  for (unsigned i = 0; i + 1 < integer_slots_; ++i) rt_.set_d8(uint16_t(item_ + i), rt_.d8(uint16_t(item_ + i + 1)));
  if (integer_slots_) rt_.set_d8(uint16_t(item_ + integer_slots_ - 1), key);
  entered_integer_ = std::min(entered_integer_ + 1, integer_slots_);
  show_integer_part();
}

void FieldEditor::to_fraction() {
  show(point_, point_char_);
  state_ = State::kLeftToRight;
  // start_ fences off the integer part: the left and delete keys stop at the first decimal place.
  start_ = edit_ = high_ = integer_slots_;
}

void FieldEditor::character(uint8_t key) {
  if (edit_ >= slot_count()) return;
  rt_.set_d8(uint16_t(item_ + edit_), key);
  show(slots_[edit_], shown(key));
  ++edit_;
  high_ = std::max(high_, edit_);
}

void FieldEditor::edit_action(uint8_t action) {
  switch (action) {
    case '+':
    case '-':
      if (signed_) {
        rt_.set_d8(uint16_t(item_ + digits_), action);
        show_sign();
      }
      return;
    case kActionRight:
      if (state_ == State::kLeftToRight && edit_ < high_) ++edit_;
      else rt_.bell();
      return;
    case kActionLeft:
      if (state_ == State::kLeftToRight && edit_ > start_) --edit_;
      else rt_.bell();
      return;
    case kActionDelete:
      // Delete in the integer part reverses digit_in_integer(): the digits move one slot right,
      // copied from the right end so that none is lost, and a fill character enters at slot 0. A
      // slot is then free, so the state returns to kInteger.
      if (state_ == State::kInteger || state_ == State::kWaitPoint ||
          (state_ == State::kFieldFull && calculator_ && !places_)) {
        if (entered_integer_ == 0) {
          rt_.bell();
          return;
        }
        for (unsigned i = integer_slots_; i-- > 1;) rt_.set_d8(uint16_t(item_ + i), rt_.d8(uint16_t(item_ + i - 1)));
        rt_.set_d8(item_, fill_);
        --entered_integer_;
        show_integer_part();
        state_ = State::kInteger;
        return;
      }
      // Elsewhere only the last entered character can be deleted, so the cursor must stand at the
      // end of the text and beyond start_.
      if (edit_ != high_ || edit_ <= start_) {
        rt_.bell();
        return;
      }
      --edit_;
      high_ = edit_;
      rt_.set_d8(uint16_t(item_ + edit_), fill_);
      show(slots_[edit_], prompt_char());
      state_ = State::kLeftToRight;
      return;
  }
}

bool FieldEditor::finish() {
  // Only a terminator can lead to this restart: run() sets kTypedKey before it calls finish() for
  // a field that has become full.
  if ((f_ & kRequired) && !rt_.d8(kTypedKey)) {
    rt_.bell();
    g_ = uint8_t((g_ & ~kUpdate) | kPrompt);
    set_up(true);
    return false;
  }
  if (numeric_) {
    const bool leading = signed_ && !(f_ & kJustified);
    // The sign leaves its own position for the one left of the first significant digit. With the
    // sign at 100, slots from 101 and two leading spaces, the digit is at 103 and the sign goes to
    // 102.
    if ((g_ & kSpaceFill) && leading) {
      unsigned first_digit = 0;
      while (first_digit < integer_slots_ && rt_.d8(uint16_t(item_ + first_digit)) == fill_) ++first_digit;
      show(sign_, ' ');
      if (first_digit < slot_count() && slots_[first_digit] > sign_)
        show(uint16_t(slots_[first_digit] - 1), rt_.d8(uint16_t(item_ + digits_)) == '-' ? '-' : ' ');
    }
    // Fill characters must not stay in a numeric item. This comes after the sign has been placed,
    // because that search needs the fill still there.
    for (unsigned i = 0; i < digits_; ++i) {
      const uint8_t c = rt_.d8(uint16_t(item_ + i));
      if (c < '0' || c > '9') rt_.set_d8(uint16_t(item_ + i), '0');
    }
  } else {
    const unsigned typed = std::min(high_, slot_count());
    if (g_ & kBlankRest) {
      for (unsigned i = typed; i < slot_count(); ++i) show(slots_[i], fill_);
    } else {
      const unsigned shift = slot_count() - typed;
      // The text is shown at the right end of the field, after fill characters. It must be read
      // before the move below changes the item.
      for (unsigned i = 0; i < slot_count(); ++i)
        show(slots_[i], i < shift ? fill_ : shown(rt_.d8(uint16_t(item_ + i - shift))));
    }
    if ((f_ & kJustified) && typed < slot_count()) {
      const unsigned shift = slot_count() - typed;
      // Copying from the last character down keeps overlapping bytes intact: AB in five slots goes
      // to slots 3 and 4, and then slots 0-2 are filled.
      for (unsigned i = typed; i-- > 0;) rt_.set_d8(uint16_t(item_ + i + shift), rt_.d8(uint16_t(item_ + i)));
      for (unsigned i = 0; i < shift; ++i) rt_.set_d8(uint16_t(item_ + i), fill_);
    }
  }
  rt_.set_d16(kCurrentPosition, end_);
  rt_.cursor_to_current();
  rt_.show_cursor(false);
  return true;
}

void FieldEditor::run() {
  rt_.set_d8(kTerminatorCode, '0');
  rt_.set_d8(kTerminatorCode + 1, '0');
  rt_.set_d8(kTypedKey, 0);
  // The sign keys edit only signed numeric fields.
  const uint16_t edit_keys = rt_.d16(kEditKeysPointer);
  // A zero here ends the table for classify(), hiding the plus key and every entry after it. The
  // kept key is put back for a signed field because an earlier field may have hidden it.
  rt_.set_d8(uint16_t(edit_keys + kEditPlusIndex), numeric_ && signed_ ? rt_.d8(kKeptPlusKey) : 0);
  rt_.show_cursor(true);
  set_up(false);
  for (;;) {
    const uint8_t key = next_key();
    uint8_t action = 0;
    const unsigned c = classify(key, action);
    if (!(accepted() & c)) {
      rt_.bell();
      continue;
    }
    // Terminators are handled before updating_ is tested, so ending an UPDATE field at once keeps
    // its old value.
    if (c == kTerminator) {
      terminator_code(key);
      if (finish()) return;
      continue;
    }
    rt_.set_d8(kTypedKey, 1);
    if (updating_) {
      // The first key of an updated numeric field starts a fresh entry.
      updating_ = false;
      g_ = uint8_t((g_ & ~kUpdate) | kPrompt);
      set_up(true);
      rt_.set_d8(kTypedKey, 1);
      // A key that carries data is put back and becomes the first key of the cleared field; any
      // other editing key has done its work by clearing it.
      if (c == kDigit || c == kPoint || action == '+' || action == '-') pushed_back_ = key;
      continue;
    }
    if (c == kEditing) {
      if (action == kActionRestart) {
        g_ = uint8_t((g_ & ~kUpdate) | kPrompt);
        set_up(true);
      } else {
        edit_action(action);
      }
    } else if (c == kPoint) {
      to_fraction();
    } else if (state_ == State::kInteger) {
      digit_in_integer(key);
      // Without decimal places the field is now complete. With them, AUTO-SKIP goes straight on to
      // the fraction; otherwise kWaitPoint refuses further digits until the point is typed.
      if (entered_integer_ == integer_slots_) {
        if (places_ == 0) {
          if (became_full() && finish()) return;
        } else if (g_ & kAutoSkip) {
          to_fraction();
        } else {
          state_ = State::kWaitPoint;
        }
      }
    } else {
      character(key);
      if (edit_ >= slot_count() && became_full() && finish()) return;
    }
    place_cursor();
  }
}

}  // namespace

// The low four bits of F decide how the given position is turned into a screen position. The
// editor object lasts for this one call.
void Runtime::field_editor(uint16_t item, unsigned size, uint8_t f, uint8_t g, uint16_t position) {
  FieldEditor(*this, item, size, f, g, field_position(f & 0x0F, position)).run();
}

}  // namespace cobolrt
