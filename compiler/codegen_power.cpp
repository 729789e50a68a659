// A power whose exponent is known only at run time (`(1 + R) ** N`): a
// loop of multiplications in the decimal engine, counting the exponent's
// magnitude down; a negative exponent is 1 divided by the power, with the
// precision every quotient of a COMPUTE keeps.
//
// The loop's comparisons overwrite the condition register, so a size error
// (before the power, in a multiplication, in the division, or 0 ** 0) is
// kept in a flag byte and set again after the loop by a move that loses a
// digit: a power past the engine's digits is a size error, never wrong
// digits. Decimal places below the accumulator's are cut at every step.
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr int kMaximumDigits = 31, kEngineDigits = 40;
enum Operation : unsigned { kSubtract = 1, kRescale = 3, kMultiply = 4, kDivide = 5 };

unsigned unsigned_bit(const Field& f) { return f.is_signed ? 0u : 1u; }

}  // namespace

// `r := a op b` (SUBTRACT or MULTIPLY, no shifts), decimal places past
// r's cut.
void Generator::engine_into(unsigned op, const Field& a, const Field& b, const Field& r) {
  int natural = op == kMultiply ? a.scale + b.scale : std::max(a.scale, b.scale);
  std::vector<std::string> words{
      word_text(op << 13 | 1u << 12 | unsigned_bit(a) << 11 | unsigned_bit(b) << 10 | unsigned(a.digits) << 5 |
                unsigned(b.digits)),
      a.ref, b.ref, word_text(1u << 12 | 1u << 11 | 1u << 10),
      word_text(unsigned_bit(r) << 11 | unsigned(r.digits) << 5 | unsigned(std::max(0, natural - r.scale))), r.ref};
  arithmetic_instruction(words, pending_clear_);
  pending_clear_ = false;
}

// `to := from`, aligned on the decimal point, surplus decimal places cut.
void Generator::rescale_into(const Field& from, const Field& to) {
  int k = from.scale - to.scale;
  unsigned shift = unsigned(k < 0 ? -k : k), zeros = k < 0 ? 1u : 0u;
  std::vector<std::string> words{
      word_text(unsigned(kRescale) << 13 | 1u << 12 | unsigned_bit(from) << 11 | unsigned_bit(to) << 10 |
                unsigned(from.digits) << 5 | unsigned(to.digits)),
      from.ref, to.ref, word_text(zeros << 10 | shift)};
  arithmetic_instruction(words, pending_clear_);
  pending_clear_ = false;
}

Field Generator::run_time_power(const Field& base, const Field& exponent, int result_scale, const Location& where,
                                bool& ok) {
  if (exponent.scale != 0) {
    d_.not_supported(where, "** with an exponent that has decimal places");
    ok = false;
    return base;
  }
  auto number = [&](const char* digits) { return literal_field(Literal{where, true, digits}, nullptr); };
  auto text = [&](const char* byte) { return literal_field(Literal{where, false, byte}, nullptr); };
  // The accumulator: as many digits as a product with the base leaves the
  // engine; an integer base keeps integers, another base at least 15
  // decimal places (or its own).
  const int digits = std::min(kMaximumDigits, kEngineDigits - base.digits);
  const int scale = base.scale == 0 ? 0 : std::min(digits, std::max(base.scale, digits / 2));
  Field acc = temporary(digits, scale, true);
  Field count = temporary(std::max(1, exponent.digits), 0, false);
  Field failed = temporary_bytes(1);
  alphanumeric_move(text("0"), failed);
  std::string fail = label(), loop = label(), done = label();
  std::string go_on = label();
  // A size error earlier in the expression must outlive the loop.
  if (!pending_clear_) emit("branch 7, " + fail);
  emit("goto " + go_on);
  place(fail);
  alphanumeric_move(text("1"), failed);
  emit("goto " + done);
  place(go_on);
  rescale_into(number("1"), acc);
  rescale_into(exponent, count);  // its magnitude
  // 0 ** 0 is a size error (as GnuCOBOL has it).
  std::string counting = label();
  compare_branch(base, number("0"), Relation::Equal, false, counting, where);
  compare_branch(count, number("0"), Relation::Equal, true, fail, where);
  place(counting);
  place(loop);
  compare_branch(count, number("0"), Relation::Equal, true, done, where);
  engine_into(kMultiply, acc, base, acc);
  emit("branch 7, " + fail);
  compare_branch(acc, number("0"), Relation::Equal, true, done, where);  // stays 0
  engine_into(kSubtract, count, number("1"), count);
  emit("goto " + loop);
  place(done);
  Field result = acc;
  if (exponent.is_signed) {
    // 1 / power for a negative exponent; 0 ** negative divides by zero.
    int ints = 1 + acc.scale;
    int quotient_scale = std::max(result_scale + 4, 2);
    if (ints + quotient_scale > kMaximumDigits) quotient_scale = std::max(0, kMaximumDigits - ints);
    result = temporary(kMaximumDigits, std::max(acc.scale, quotient_scale), true);
    std::string positive = label(), stored = label(), lost = label();
    compare_branch(exponent, number("0"), Relation::Less, false, positive, where);
    Field q = operation(kDivide, number("1"), acc, quotient_scale, std::min(ints + quotient_scale, kMaximumDigits), where);
    emit("branch 7, " + lost);
    rescale_into(q, result);
    emit("branch 7, " + lost);
    emit("goto " + stored);
    place(positive);
    rescale_into(acc, result);
    emit("branch 7, " + lost);
    emit("goto " + stored);
    place(lost);
    rescale_into(number("0"), result);  // a number for the receiver that keeps its value
    alphanumeric_move(text("1"), failed);
    place(stored);
  }
  // The size error, if any, back in the condition register.
  std::string clean = label();
  compare_branch(failed, text("1"), Relation::Equal, false, clean, where);
  rescale_into(number("10"), temporary(1, 0, false));
  place(clean);
  last_operation_ = {};  // the result is no operation's to redirect
  return result;
}

}  // namespace cobolc
