// MOVE and the arithmetic statements: alphanumeric and numeric moves,
// binary conversions, and the decimal arithmetic engine's operations on
// display digits with a trailing sign byte (the arithmetic form).
#include <algorithm>
#include <cmath>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr int kMaximumDigits = 31;

// Arithmetic engine operation codes.
enum Operation : unsigned { kAdd = 0, kSubtract = 1, kCompare = 2, kRescale = 3, kMultiply = 4, kDivide = 5 };

int integer_digits(const Field& f) { return std::max(0, f.digits - f.scale); }

}  // namespace

// A direct data reference or a temporary moved on by `by` bytes; "" for an
// indirect one.
std::string Generator::offset_ref(const std::string& ref, int by) const {
  // A temporary's marker names its offset among the temporaries.
  if (ref.size() > 3 && ref.compare(0, 2, "\x01T") == 0 && ref.back() == '\x01')
    return "\x01T" + std::to_string(std::stoi(ref.substr(2)) + by) + "\x01";
  if (ref.rfind("0x", 0) != 0) return "";
  unsigned r = unsigned(std::stoul(ref, nullptr, 16));
  return word_text(r + unsigned(by));
}

// ---- alphanumeric moves -----------------------------------------------------------

void Generator::alphanumeric_move(const Field& src, const Field& dst) {
  if (src.figurative) {
    for (int done = 0; done < dst.length;) {
      int n = std::min(dst.length - done, 1023);
      std::string r = done ? offset_ref(dst.ref, done) : dst.ref;
      if (r.empty()) { d_.not_supported({}, "a fill of a subscripted item longer than 1023 bytes"); return; }
      emit(".word " + word_text(0xB000 | 0x0400 | unsigned(n)) + ", " + src.ref + ", " + r);
      done += n;
    }
    return;
  }
  if (src.length == dst.length && !dst.justified && src.length <= 1023) {
    emit(".word " + word_text(0xB000 | unsigned(src.length)) + ", " + src.ref + ", " + dst.ref);
    return;
  }
  if (src.length <= 4095 && dst.length <= 4095) {
    emit(".word " + word_text(0xB000) + ", " + src.ref + ", " + dst.ref + ", " + word_text(unsigned(src.length)) + ", " +
         word_text((dst.justified ? 0x8000u : 0u) | unsigned(dst.length)));
    return;
  }
  // Longer items go in pieces of 4095 bytes (direct references only).
  int common = std::min(src.length, dst.length);
  for (int done = 0; done < common;) {
    int n = std::min(common - done, 4095);
    std::string s = done ? offset_ref(src.ref, done) : src.ref, r = done ? offset_ref(dst.ref, done) : dst.ref;
    if (s.empty() || r.empty() || dst.justified) {
      d_.not_supported({}, "a MOVE of a subscripted or justified item longer than 4095 bytes");
      return;
    }
    emit(".word " + word_text(0xB000) + ", " + s + ", " + r + ", " + word_text(unsigned(n)) + ", " + word_text(unsigned(n)));
    done += n;
  }
  if (dst.length > common) {
    Field space;
    space.figurative = true;
    space.ref = constant(" ");
    Field rest = dst;
    rest.ref = offset_ref(dst.ref, common);
    rest.length = dst.length - common;
    alphanumeric_move(space, rest);
  }
}

// ---- numeric moves -------------------------------------------------------------------

// The numeric move instruction (display and packed items).
void Generator::numeric_move(const Field& src, const Field& dst) {
  int s = src.scale - dst.scale;
  // The sending kind's packed bit is op bit 0; its sign form is modifier bits 7-5.
  unsigned word = 0x5800 | unsigned(src.kind & 1) << 8 | unsigned((src.kind >> 1) & 7) << 5 | unsigned(src.digits);
  unsigned w = unsigned(s & 0x7F) << 9 | unsigned(dst.kind) << 5 | unsigned(dst.digits);
  emit(".word " + word_text(word) + ", " + word_text(w) + ", " + src.ref + ", " + dst.ref);
}

void Generator::binary_conversion(unsigned a, unsigned b, bool to_cell, const std::string& x, const std::string& y) {
  unsigned word = 0x8800 | (to_cell ? 0x0400u : 0u) | (b & 0x1F) << 5 | (a & 0x1F);
  emit(".word " + word_text(word) + ", " + x + ", " + y);
}

// Any numeric field into any other, with its decimal point aligned; digits
// that do not fit are cut (no rounding).
void Generator::numeric_store(const Field& src_in, const Field& dst) {
  note_read(src_in);
  Field src = src_in;
  if (src.storage == Storage::Binary) {
    if (dst.storage == Storage::Binary && src.scale == dst.scale && dst.digits >= src.digits &&
        (dst.is_signed || !src.is_signed)) {
      binary_conversion(0, 0, false, src.ref, dst.ref);
      return;
    }
    Field t = temporary(5, src.scale, true);
    binary_conversion(0, 5, false, src.ref, t.ref);
    src = t;
  }
  if (dst.storage == Storage::Binary) {
    // An unsigned receiver takes the magnitude.
    Field t = temporary(std::max(1, dst.digits), dst.scale, dst.is_signed);
    numeric_store(src, t);
    binary_conversion(unsigned(t.digits), dst.is_signed ? 0 : 19, false, t.ref, dst.ref);
    return;
  }
  if (dst.storage == Storage::Packed && !dst.is_signed && src.is_signed) {
    // The packed move keeps the sending sign: drop it on the way.
    Field t = temporary(dst.digits, dst.scale, false);
    numeric_store(src, t);
    numeric_move(t, dst);
    return;
  }
  // A packed item is written as digits and a trailing sign byte with its
  // own scale; anything else goes through such a temporary.
  if (src.storage == Storage::Packed &&
      !(dst.storage == Storage::Display && dst.kind == kKindTrailingSeparate && dst.scale == src.scale && dst.digits >= src.digits)) {
    Field t = temporary(src.digits, src.scale, true);
    numeric_move(src, t);
    src = t;
  }
  numeric_move(src, dst);
}

Field Generator::to_arithmetic(const Field& f) {
  if (f.arithmetic_form()) {
    note_read(f);  // the operation reads it where it is
    return f;
  }
  if (const Field* kept = shadow_value(f)) return *kept;
  int digits = f.storage == Storage::Binary ? 5 : f.digits;
  Field t = temporary(digits, f.scale, true);
  numeric_store(f, t);
  return t;
}

void Generator::binary_to_cell(const Field& f, const std::string& cell) {
  if (f.storage == Storage::Binary && f.scale == 0) {
    binary_conversion(0, 0, true, f.ref, cell);
    return;
  }
  Field t = temporary(5, 0, true);
  numeric_store(f, t);
  binary_conversion(5, 0, true, t.ref, cell);
}

void Generator::move(const Field& src_in, const Field& dst_in, const Location& where) {
  Field src = src_in, dst = dst_in;
  if (!current_length(src, where) || !current_length(dst, where)) return;
  if (!src.length_cell.empty() || !dst.length_cell.empty()) {
    // An empty sender moves as spaces; an empty receiver takes nothing.
    unless_empty(dst, where, [&] {
      unless_empty(src, where, [&] { text_move(src, dst, where); }, [&] {
        text_move(literal_field(Literal{where, false, " ", Figurative::Space}, &dst), dst, where);
      });
    }, [] {});
    return;
  }
  const bool dst_group = dst.item && dst.item->is_group();
  if (dst.edited && !dst_group) {
    edit_move(src, dst, where);
    return;
  }
  if (dst.numeric && !dst_group && numeric_edited(src)) {
    de_edit(src, dst);
    return;
  }
  if (dst.numeric && !dst_group) {
    if (src.figurative) {
      alphanumeric_move(src, dst);
      return;
    }
    if (src.numeric) {
      numeric_store(src, dst);
      return;
    }
    if (src.length > kMaximumDigits) {
      d_.not_supported(where, "a MOVE of more than 31 characters to a numeric item");
      return;
    }
    if (!src.item && src.ref.rfind("0x", 0) == 0) {
      // An alphanumeric literal must hold digits only.
      for (auto& [bytes, at] : constants_)
        if (data_ref(at) == src.ref && bytes.find_first_not_of("0123456789") != std::string::npos && int(bytes.size()) == src.length) {
          d_.error(where, "a literal moved to a numeric item must be numeric");
          return;
        }
    }
    Field s = src;
    s.numeric = true;
    s.storage = Storage::Display;
    s.digits = src.length;
    s.scale = 0;
    s.kind = kKindUnsigned;
    numeric_store(s, dst);
    return;
  }
  if (src.numeric && !dst_group && !src.figurative && !(src.item && src.item->is_group())) {
    if (src.scale > 0) {
      // COBOL moves only integers to alphanumeric items.
      d_.error(where, "a number with decimal places cannot be moved to an alphanumeric item");
      return;
    }
    bool raw = src.storage == Storage::Display && src.kind == kKindUnsigned && src.scale == 0;
    if (!raw) {
      // A numeric value moves to an alphanumeric item as its unsigned integer digits.
      Field t = temporary(std::max(1, integer_digits(src)), 0, false);
      numeric_store(src, t);
      alphanumeric_move(t, dst);
      return;
    }
  }
  alphanumeric_move(src, dst);
}

// ---- the arithmetic engine -------------------------------------------------------------

void Generator::arithmetic_instruction(const std::vector<std::string>& words, bool clear) {
  unsigned c = unsigned(words.size());
  unsigned word = 0x5000 | ((c >> 7) & 1) << 8 | (c & 0x7F) << 1 | (clear ? 1u : 0u);
  std::string line = ".word " + word_text(word);
  for (const std::string& w : words) line += ", " + w;
  emit(line);
}

// One operation of the engine on two arithmetic-form fields, its result in
// a new temporary of `digits` digits with `scale` decimal places (for
// COMPARE, nothing is stored).
Field Generator::operation(int op, const Field& a, const Field& b, int scale, int digits, const Location& where) {
  unsigned shift_a = 0, shift_b = 0;
  if (op == kAdd || op == kSubtract || op == kCompare) {
    shift_a = unsigned(scale - a.scale);
    shift_b = unsigned(scale - b.scale);
  } else if (op == kDivide) {
    int e = scale - a.scale + b.scale;
    if (e >= 0) shift_a = unsigned(e);
    else shift_b = unsigned(-e);
  }
  if (a.digits + int(shift_a) > 40 || b.digits + int(shift_b) > 40 || shift_a > 31 || shift_b > 31) {
    d_.not_supported(where, "arithmetic with more than 31 digits");
    statement_ok_ = false;
    return a;
  }
  int natural = op == kMultiply ? a.scale + b.scale : op == kDivide ? scale : scale;
  int drop = natural - scale;  // decimal places of the exact result cut off
  Field result = temporary(std::max(1, std::min(digits, kMaximumDigits)), scale, true);
  std::vector<std::string> words;
  bool w2 = true;
  words.push_back(word_text(unsigned(op) << 13 | (w2 ? 1u : 0u) << 12 | (a.is_signed ? 0u : 1u) << 11 |
                            (b.is_signed ? 0u : 1u) << 10 | unsigned(a.digits) << 5 | unsigned(b.digits)));
  words.push_back(a.ref);
  words.push_back(b.ref);
  bool has_result = op != kCompare;
  words.push_back(word_text((has_result ? 1u : 0u) << 12 | 1u << 11 | 1u << 10 | shift_a << 5 | shift_b));
  if (has_result) {
    words.push_back(word_text(unsigned(result.digits) << 5 | unsigned(std::max(0, drop))));
    words.push_back(result.ref);
  }
  const size_t at = code_.size();
  const bool cleared = pending_clear_;
  arithmetic_instruction(words, pending_clear_);
  pending_clear_ = false;
  if (has_result) last_operation_ = {at, code_.size(), words, cleared, natural, result.ref};
  return result;
}

// The value of an arithmetic expression in an arithmetic-form field.
// `result_scale` is the receiver's scale, which sets how many decimal
// places a division keeps.
Field Generator::evaluate(const Expression& e, int result_scale, bool& ok) {
  using K = Expression::Kind;
  if (!ok) return Field{};
  if (e.kind == K::Value) {
    Field f;
    if (!operand_field(e.value, nullptr, f)) { ok = false; return f; }
    if (!f.numeric) {
      d_.error(e.where, "arithmetic needs numeric operands" + (e.value.ref ? ", not " + e.value.ref->name : std::string()));
      ok = false;
      return f;
    }
    return to_arithmetic(f);
  }
  if (e.kind == K::Negate) {
    Field x = evaluate(*e.left, result_scale, ok);
    if (!ok) return x;
    Field zero = literal_field(Literal{e.where, true, "0"}, nullptr);
    return operation(kSubtract, zero, x, x.scale, x.digits + 1, e.where);
  }
  if (e.kind == K::Power) {
    const Expression& exponent = *e.right;
    if (exponent.kind != K::Value || !exponent.value.is_literal() || !exponent.value.literal.numeric ||
        exponent.value.literal.scale() != 0 || exponent.value.literal.negative() ||
        exponent.value.literal.digits().size() > 2 || std::stoi(exponent.value.literal.digits()) > 31) {
      Field base = evaluate(*e.left, result_scale, ok);
      Field power = evaluate(exponent, 0, ok);
      if (!ok) return base;
      return run_time_power(base, power, result_scale, e.where, ok);
    }
    int n = std::stoi(exponent.value.literal.digits());
    Field base = evaluate(*e.left, result_scale, ok);
    if (!ok) return base;
    if (n == 0) return literal_field(Literal{e.where, true, "1"}, nullptr);
    // An integer literal's powers have a known number of digits.
    double literal_base = 0;
    const Expression& b = *e.left;
    if (b.kind == K::Value && b.value.is_literal() && b.value.literal.numeric && b.value.literal.scale() == 0 &&
        !b.value.literal.negative())
      literal_base = std::stod(b.value.literal.digits());
    Field acc = base;
    for (int k = 1; k < n && ok; ++k) {
      int digits = acc.digits + base.digits, scale = acc.scale + base.scale;
      if (literal_base >= 1) digits = std::min(digits, int(std::floor((k + 1) * std::log10(literal_base) + 1e-9)) + 1);
      int keep = scale;
      if (digits > kMaximumDigits) keep = std::max(0, scale - (digits - kMaximumDigits));
      acc = operation(kMultiply, acc, base, keep, std::min(digits - (scale - keep), kMaximumDigits), e.where);
      ok = statement_ok_;
    }
    return acc;
  }
  Field a = evaluate(*e.left, result_scale, ok);
  Field b = evaluate(*e.right, result_scale, ok);
  if (!ok) return a;
  switch (e.kind) {
    case K::Add:
    case K::Subtract: {
      int scale = std::max(a.scale, b.scale);
      int digits = std::max(integer_digits(a), integer_digits(b)) + 1 + scale;
      if (digits > kMaximumDigits) digits = kMaximumDigits;
      return operation(e.kind == K::Add ? kAdd : kSubtract, a, b, scale, digits, e.where);
    }
    case K::Multiply: {
      int scale = a.scale + b.scale, digits = a.digits + b.digits;
      int keep = scale;
      if (digits > kMaximumDigits) keep = std::max(0, scale - (digits - kMaximumDigits));
      if (digits - (scale - keep) > kMaximumDigits) {
        d_.not_supported(e.where, "arithmetic with more than 31 digits");
        ok = false;
        return a;
      }
      return operation(kMultiply, a, b, keep, std::min(digits - (scale - keep), kMaximumDigits), e.where);
    }
    case K::Divide: {
      int ints = integer_digits(a) + b.scale;
      int scale = std::max({result_scale + 4, a.scale, 2});
      if (ints + scale > kMaximumDigits) scale = std::max(0, kMaximumDigits - ints);
      return operation(kDivide, a, b, scale, std::min(ints + scale, kMaximumDigits), e.where);
    }
    default: break;
  }
  ok = false;
  return a;
}

// Stores an arithmetic-form value into a receiver: rounded or cut to its
// decimal places; with a size-error phrase the receiver keeps its value
// when the result does not fit, and the code goes to `error_label`.
void Generator::store(const Field& value, const Target& t, bool size_error, const std::string& error_label,
                      const Location& where, bool value_used_again) {
  Field dst;
  if (!field(t.ref, dst)) return;
  // A numeric-edited receiver gets the result through a temporary of its digits.
  const bool edited = numeric_edited(dst);
  if (!edited && (!dst.numeric || (dst.item && dst.item->is_group()))) {
    if (dst.edited) d_.not_supported(t.ref.where, "an arithmetic result in an alphanumeric-edited item");
    else d_.error(t.ref.where, "the receiving item " + t.ref.name + " must be numeric");
    return;
  }
  const Field form = edited ? edited_number(dst) : dst;
  // A receiver with a shadow takes the result there, so that the shadow
  // holds its value after the store (not with a size-error phrase, where
  // the receiver may keep its old value).
  Shadow* kept = shadow_receivers_ && !size_error && !edited ? shadow_of(dst) : nullptr;
  Field r = kept ? kept->field
                 : (dst.arithmetic_form() && !size_error) ? dst
                 : temporary(std::max(1, form.digits), form.scale, form.is_signed || dst.storage == Storage::Binary);
  if (r.digits > kMaximumDigits) return;
  // Whichever way the store goes, the receiver changes: shadows of the
  // items it overlaps are stale once it is done (the receiver's own one
  // holds the new value when the result went through it).
  struct Stale {
    Generator& g;
    const Field& dst;
    Shadow* kept;
    ~Stale() {
      g.forget_overlapping(dst);
      if (kept) g.holds_value(*kept);
    }
  } stale{*this, dst, kept};
  int k = value.scale - r.scale;
  // The value is the result of the operation just emitted: that operation
  // stores into the receiver's form itself, rounded or cut, instead of a
  // rescaling MOVE after it.
  if (!value_used_again && last_operation_.end == code_.size() && last_operation_.result == value.ref &&
      r.digits <= kMaximumDigits) {
    int drop = last_operation_.natural_scale - r.scale;
    unsigned shift = 0, zeros = 0, round = 0;
    if (drop > 0) {
      if (t.rounded) { shift = unsigned(drop - 1); round = 1; }
      else shift = unsigned(drop);
    } else if (drop < 0) {
      shift = unsigned(-drop);
      zeros = 1;
    }
    if (shift <= 31) {
      std::vector<std::string> words = last_operation_.words;
      words[words.size() - 2] = word_text(round << 12 | (r.is_signed ? 0u : 1u) << 11 | zeros << 10 |
                                          unsigned(r.digits) << 5 | shift);
      words.back() = r.ref;
      code_.resize(last_operation_.start);
      arithmetic_instruction(words, last_operation_.cleared);
      last_operation_ = {};
      if (size_error) emit("branch 7, " + error_label);
      if (kept) store_from_shadow(*kept, dst);
      else if (edited) edit_move(r, dst, where);
      else if (r.ref != dst.ref) numeric_store(r, dst);
      return;
    }
  }
  unsigned shift_b = 0, flag_b = 0, rounded = 0;
  if (k > 0) {
    if (t.rounded) { shift_b = unsigned(k - 1); rounded = 1; }
    else shift_b = unsigned(k);
  } else if (k < 0) {
    shift_b = unsigned(-k);
    flag_b = 1;
  }
  std::vector<std::string> words;
  words.push_back(word_text(unsigned(kRescale) << 13 | 1u << 12 | (value.is_signed ? 0u : 1u) << 11 |
                            (r.is_signed ? 0u : 1u) << 10 | unsigned(value.digits) << 5 | unsigned(r.digits)));
  words.push_back(value.ref);
  words.push_back(r.ref);
  words.push_back(word_text(rounded << 12 | flag_b << 10 | std::min(shift_b, 31u)));
  arithmetic_instruction(words, pending_clear_);
  pending_clear_ = false;
  if (size_error) emit("branch 7, " + error_label);
  if (kept) store_from_shadow(*kept, dst);
  else if (edited) edit_move(r, dst, where);
  else if (r.ref != dst.ref) numeric_store(r, dst);
}

// ON SIZE ERROR / NOT ON SIZE ERROR after the receivers: `flag` is the
// label the size-error branches of the stores went to.
void Generator::size_error_branches(const Statement& s, const std::string& flag) {
  std::string done = label();
  statements(s.not_on_size_error);
  emit("goto " + done);
  place(flag);
  statements(s.on_size_error);
  place(done);
}

void Generator::arithmetic_statement(const Statement& s) {
  using K = Statement::Kind;
  bool ok = true;
  pending_clear_ = true;
  // Shadows are read and kept within arithmetic statements only; a result
  // goes through its receiver's shadow only when it is the statement's one
  // receiver (several receivers and REMAINDER use operands again after a
  // store, and an operand may be a receiver's shadow).
  struct Shadows {
    Generator& g;
    bool on, receivers;
    ~Shadows() {
      g.shadows_on_ = on;
      g.shadow_receivers_ = receivers;
    }
  } restore{*this, shadows_on_, shadow_receivers_};
  shadows_on_ = true;
  shadow_receivers_ = s.targets.size() == 1 && !s.remainder;
  int result_scale = 0;
  for (const Target& t : s.targets) {
    DataItem* item = t.ref.item ? t.ref.item : layout_.find(t.ref.name);
    if (item) result_scale = std::max(result_scale, scale_of(*item));
  }
  auto value_of = [&](const Operand& o) {
    Expression e;
    e.where = o.where;
    e.value = o;
    return evaluate(e, result_scale, ok);
  };
  // Several receivers with a size-error phrase: each that fails keeps its
  // value, and the phrase runs once after all.
  const bool several = s.has_size_error && s.targets.size() > 1;
  Field flag;
  std::string error_label = label();
  if (several) {
    flag = temporary_bytes(1);
    alphanumeric_move(literal_field(Literal{s.where, false, "0"}, nullptr), flag);
  }
  // `again`: the value is stored into more than this receiver.
  auto store_each = [&](const Field& value, const Target& t, bool first, bool again) {
    if (!first) pending_clear_ = true;
    if (!several) {
      store(value, t, s.has_size_error, error_label, s.where, again);
      return;
    }
    std::string failed = label(), next = label();
    store(value, t, true, failed, s.where, again);
    emit("goto " + next);
    place(failed);
    alphanumeric_move(literal_field(Literal{s.where, false, "1"}, nullptr), flag);
    place(next);
  };
  auto sum_of = [&](size_t from, size_t to) {
    Field acc = value_of(s.sources[from]);
    for (size_t k = from + 1; k < to && ok; ++k) {
      Field b = value_of(s.sources[k]);
      if (!ok) break;
      int scale = std::max(acc.scale, b.scale);
      acc = operation(kAdd, acc, b, scale, std::min(std::max(integer_digits(acc), integer_digits(b)) + 1 + scale, kMaximumDigits), s.where);
    }
    return acc;
  };
  auto combine = [&](int op, const Field& a, const Field& b, int scale) {
    if (op == kAdd || op == kSubtract) {
      int sc = std::max(a.scale, b.scale);
      return operation(op, a, b, sc, std::min(std::max(integer_digits(a), integer_digits(b)) + 1 + sc, kMaximumDigits), s.where);
    }
    if (op == kMultiply) {
      int sc = a.scale + b.scale, digits = a.digits + b.digits, keep = sc;
      if (digits > kMaximumDigits) keep = std::max(0, sc - (digits - kMaximumDigits));
      if (digits - (sc - keep) > kMaximumDigits) {
        d_.not_supported(s.where, "arithmetic with more than 31 digits");
        ok = false;
        return a;
      }
      return operation(kMultiply, a, b, keep, std::min(digits - (sc - keep), kMaximumDigits), s.where);
    }
    int ints = integer_digits(a) + b.scale;
    if (ints + scale > kMaximumDigits) scale = std::max(0, kMaximumDigits - ints);
    return operation(kDivide, a, b, scale, std::min(ints + scale, kMaximumDigits), s.where);
  };
  auto target_value = [&](const Target& t) {
    Operand o;
    o.where = t.ref.where;
    o.ref = t.ref;
    return value_of(o);
  };
  auto quotient_scale = [&](const Target& t) {
    DataItem* item = t.ref.item ? t.ref.item : layout_.find(t.ref.name);
    int sc = item ? scale_of(*item) : 0;
    return sc + (t.rounded ? 1 : 0);
  };
  switch (s.kind) {
    case K::Compute: {
      Field v = evaluate(*s.expression, result_scale, ok);
      for (size_t k = 0; ok && k < s.targets.size(); ++k) store_each(v, s.targets[k], k == 0, s.targets.size() > 1);
      break;
    }
    case K::Add:
    case K::Subtract: {
      if (s.giving) {
        Field v;
        if (s.kind == K::Add) v = sum_of(0, s.sources.size());
        else {
          Field minuend = value_of(s.sources.back());
          Field sum = sum_of(0, s.sources.size() - 1);
          if (ok) v = combine(kSubtract, minuend, sum, 0);
        }
        for (size_t k = 0; ok && k < s.targets.size(); ++k) store_each(v, s.targets[k], k == 0, s.targets.size() > 1);
      } else {
        Field sum = sum_of(0, s.sources.size());
        for (size_t k = 0; ok && k < s.targets.size(); ++k) {
          pending_clear_ = true;
          Field t = target_value(s.targets[k]);
          if (!ok) break;
          Field v = combine(s.kind == K::Add ? kAdd : kSubtract, t, sum, 0);
          store_each(v, s.targets[k], true, false);
        }
      }
      break;
    }
    case K::Multiply: {
      Field x = value_of(s.sources[0]);
      if (s.giving) {
        Field y = value_of(*s.by);
        Field v = ok ? combine(kMultiply, x, y, 0) : x;
        for (size_t k = 0; ok && k < s.targets.size(); ++k) store_each(v, s.targets[k], k == 0, s.targets.size() > 1);
      } else {
        for (size_t k = 0; ok && k < s.targets.size(); ++k) {
          pending_clear_ = true;
          Field t = target_value(s.targets[k]);
          if (!ok) break;
          store_each(combine(kMultiply, t, x, 0), s.targets[k], true, false);
        }
      }
      break;
    }
    case K::Divide: {
      Field first = value_of(s.sources[0]);
      if (!s.giving) {
        // DIVIDE x INTO y: y := y / x.
        for (size_t k = 0; ok && k < s.targets.size(); ++k) {
          pending_clear_ = true;
          Field t = target_value(s.targets[k]);
          if (!ok) break;
          store_each(combine(kDivide, t, first, quotient_scale(s.targets[k])), s.targets[k], true, false);
        }
        break;
      }
      Field second = value_of(*s.by);
      if (!ok) break;
      const Field& dividend = s.divide_into ? second : first;
      const Field& divisor = s.divide_into ? first : second;
      if (s.remainder) {
        // The remainder is dividend - quotient × divisor, with the quotient
        // cut to the GIVING item's decimal places.
        Target exact = s.targets[0];
        exact.rounded = false;
        Field q = combine(kDivide, dividend, divisor, quotient_scale(exact));
        store_each(s.targets[0].rounded ? combine(kDivide, dividend, divisor, quotient_scale(s.targets[0])) : q,
                   s.targets[0], true, true);
        pending_clear_ = true;
        Field product = combine(kMultiply, q, divisor, 0);
        Field rem = combine(kSubtract, dividend, product, 0);
        if (several) store_each(rem, *s.remainder, false, false);
        else store(rem, *s.remainder, s.has_size_error, error_label, s.where);
        break;
      }
      int scale = 0;
      for (const Target& t : s.targets) scale = std::max(scale, quotient_scale(t));
      Field v = combine(kDivide, dividend, divisor, scale);
      for (size_t k = 0; ok && k < s.targets.size(); ++k) store_each(v, s.targets[k], k == 0, s.targets.size() > 1);
      break;
    }
    default:
      break;
  }
  if (!ok) return;
  if (s.has_size_error) {
    if (several) {
      Field one = literal_field(Literal{s.where, false, "1"}, nullptr);
      compare_branch(flag, one, Relation::Equal, true, error_label, s.where);
    }
    size_error_branches(s, error_label);
  }
}

}  // namespace cobolc
