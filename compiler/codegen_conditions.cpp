// Conditions as jumps: each condition is compiled to branches that go to
// a label when it is true (or false) and fall through otherwise. A
// comparison ends with the run-time's conditional branch, whose test code
// names a relation (0 less, 1 equal, 2 greater, 3 exception) and a sense
// (4: branch when the condition register holds that relation; 0: when
// it does not).
#include "codegen_internal.h"

namespace cobolc {

namespace {

// Test code that branches exactly when `r` holds after a comparison.
unsigned test_code(Relation r) {
  // A code without the 4 branches when its relation does not hold, so LessEqual is 2, "not
  // greater": comparing 3 with 5 sets less, greater does not hold, and the branch is taken.
  switch (r) {
    case Relation::Equal: return 4 | 1;
    case Relation::NotEqual: return 1;
    case Relation::Less: return 4 | 0;
    case Relation::Greater: return 4 | 2;
    case Relation::LessEqual: return 2;     // not greater
    case Relation::GreaterEqual: return 0;  // not less
  }
  return 0;
}

// Display sign forms of the class test (numeric kind / 2).
unsigned sign_form(const Field& f) { return f.kind == kKindUnsigned ? 4u : unsigned(f.kind >> 1); }

}  // namespace

// Compares two fields and branches to `target` when `r` holds (when ==
// true) or does not hold (when == false).
void Generator::compare_branch(const Field& a_in, const Field& b_in, Relation r, bool when, const std::string& target,
                               const Location& where) {
  Field a = a_in, b = b_in;
  if (!current_length(a, where) || !current_length(b, where)) return;
  // Turning the relation round here leaves one case for the rest of the function: branch when
  // `wanted` holds, else fall through. "Not less" asked with when == false becomes GreaterEqual.
  Relation wanted = when ? r : negated(r);
  // A group counts as characters even against a number, so one group operand is enough to leave
  // the arithmetic path.
  const bool numeric = a.numeric && b.numeric && !(a.item && a.item->is_group()) && !(b.item && b.item->is_group());
  if (numeric) {
    Field x = to_arithmetic(a), y = to_arithmetic(b);
    // The larger scale keeps the decimals of both sides: 1.5 against 1.25 is compared with two
    // places.
    int scale = std::max(x.scale, y.scale);
    pending_clear_ = false;
    operation(2, x, y, scale, 1, where);
    emit("branch " + std::to_string(test_code(wanted)) + ", " + target);
    return;
  }
  Field left = a, right = b;
  // A numeric operand compared with an alphanumeric one is compared as its
  // unsigned integer digits.
  for (Field* f : {&left, &right}) {
    if (!f->numeric || (f->item && f->item->is_group()) || f->figurative) continue;
    // Such an item already is a plain string of digits and can be compared where it stands.
    if (f->storage == Storage::Display && f->kind == kKindUnsigned && f->scale == 0) continue;
    if (f->scale != 0) {
      d_.error(where, "a number with decimal places cannot be compared with an alphanumeric item");
      return;
    }
    // The temporary has the item's full digit count, so a binary item of 4 digits holding 7
    // compares as "0007", not "7". At least one digit is needed to have something to compare.
    Field t = temporary(std::max(1, f->digits), 0, false);
    numeric_store(*f, t);
    *f = t;
  }
  if (!left.length_cell.empty() || !right.length_cell.empty()) {
    // An empty operand compares as spaces (as one space, which the shorter
    // operand's padding makes as long as the other); two empty ones are equal.
    const unsigned t = test_code(wanted);
    auto spaces = [&] { return literal_field(Literal{where, false, " ", Figurative::None}, nullptr); };
    unless_empty(left, where, [&] {
      unless_empty(right, where, [&] { text_compare(left, right, t, target, where); },
                   [&] { text_compare(left, spaces(), t, target, where); });
    }, [&] {
      unless_empty(right, where, [&] { text_compare(spaces(), right, t, target, where); }, [&] {
        // Neither operand has bytes to compare at this point, so the outcome is known: relations
        // that include equality jump, the others fall through without code.
        if (wanted == Relation::Equal || wanted == Relation::LessEqual || wanted == Relation::GreaterEqual)
          emit("goto " + target);
      });
    });
    return;
  }
  // The instruction below takes the figurative constant as its second operand. Changing sides
  // mirrors the relation and does not negate it: SPACE < X becomes X > SPACE, while Equal and
  // NotEqual stay. The test code must therefore be worked out after this step.
  if (left.figurative && !right.figurative) {
    std::swap(left, right);
    wanted = wanted == Relation::Less ? Relation::Greater : wanted == Relation::Greater ? Relation::Less
           : wanted == Relation::LessEqual ? Relation::GreaterEqual : wanted == Relation::GreaterEqual ? Relation::LessEqual : wanted;
  }
  unsigned t = test_code(wanted);
  if (right.figurative) {
    // The length shares a 16-bit word with the three bits of the test code, which leaves 13 bits,
    // at most 8191. Five bytes tested for equality give 5 << 3 | 5 = 45.
    if (left.length > 8191) { d_.not_supported(where, "a comparison of more than 8191 bytes"); return; }
    emit(".word " + word_text(0x4000 | 0x0400) + ", " + left.ref + ", " + right.ref + ", " +
         word_text(unsigned(left.length) << 3 | t) + "\n .addr " + target);
    return;
  }
  int common = std::min(left.length, right.length);
  if (common > 8191 || std::max(left.length, right.length) - common > 0xFFFF) {
    d_.not_supported(where, "a comparison of more than 8191 bytes");
    return;
  }
  if (left.length == right.length) {
    emit(".word " + word_text(0x4000) + ", " + left.ref + ", " + right.ref + ", " + word_text(unsigned(common) << 3 | t) +
         "\n .addr " + target);
  } else {
    // Only the common part is counted in the last word; the rest of the longer operand goes in a
    // word of its own, and 0x0400 tells that the right one is longer. For lengths 10 and 4, common
    // is 4, extra is 6 and the flag stays off.
    bool b_longer = right.length > left.length;
    unsigned extra = unsigned(std::abs(left.length - right.length));
    emit(".word " + word_text(0x4000 | (b_longer ? 0x0400u : 0u) | 1u) + ", " + word_text(extra) + ", " + left.ref + ", " +
         right.ref + ", " + word_text(unsigned(common) << 3 | t) + "\n .addr " + target);
  }
}

// Turns both sides into fields and leaves the branch to compare_branch. After a message it returns
// without emitting a branch, so callers get no result to test.
void Generator::relation(const Expression& l, Relation r, const Expression& rt, bool when, const std::string& target,
                         const Location& where) {
  auto simple = [](const Expression& e) { return e.kind == Expression::Kind::Value; };
  Field a, b;
  bool ok = true;
  if (simple(l) && simple(rt)) {
    // The other side decides how a figurative constant is written.
    bool la = l.value.is_literal(), ra = rt.value.is_literal();
    // Operands of variable length are accepted only while this count is raised. It must drop again
    // before the return on failure, or later statements would accept them too.
    ++dynamic_allowed_;
    bool found = true;
    if (la && !ra) {
      found = operand_field(rt.value, nullptr, b) && operand_field(l.value, &b, a);
    } else {
      found = operand_field(l.value, nullptr, a) && operand_field(rt.value, &a, b);
    }
    --dynamic_allowed_;
    if (!found) return;
    // ALL "ab" is as long as the other side, which a variable length is not.
    for (const Expression* e : {&l, &rt})
      if (e->value.is_literal() && e->value.literal.figurative == Figurative::All && e->value.literal.text.size() > 1 &&
          (!a.length_cell.empty() || !b.length_cell.empty())) {
        d_.not_supported(where, "ALL with a literal of several characters against a reference modification of variable length");
        return;
      }
  } else {
    // Expressions are evaluated first, because a plain value on the other side is then formed to
    // suit the result.
    a = simple(l) ? Field{} : evaluate(l, 0, ok);
    b = simple(rt) ? Field{} : evaluate(rt, 0, ok);
    if (!ok) return;
    if (simple(l) && !operand_field(l.value, &b, a)) return;
    if (simple(rt) && !operand_field(rt.value, &a, b)) return;
    if (!a.numeric || !b.numeric) {
      d_.error(where, "an arithmetic expression is compared with numeric operands only");
      return;
    }
  }
  // Clearing `numeric` sends compare_branch down its character path, where a numeric partner is
  // first turned into digits.
  if (a.edited || b.edited) {
    // Edited items compare as their characters.
    a.numeric = a.numeric && !a.edited;
    b.numeric = b.numeric && !b.edited;
  }
  compare_branch(a, b, r, when, target, where);
}

// A condition-name: its variable compared with each value or range.
void Generator::condition_name(const Condition& c, bool when, const std::string& target) {
  const Reference& ref = *c.name;
  // Switch status names of SPECIAL-NAMES.
  for (const SwitchName& sw : program_.special.switches) {
    if (ref.name != sw.on_name && ref.name != sw.off_name) continue;
    Field word;
    // Each switch has a 2-byte word, two apart: switch 1 gives 0xF00A, switch 2 gives 0xF00C. The
    // off name tests for "not one", so any value but 1 counts as off.
    word.ref = word_text(unsigned(15 << 12 | (0x0A + 2 * (sw.number - 1))));
    word.length = 2;
    Field one;
    one.ref = constant(std::string("\0\1", 2));
    one.length = 2;
    compare_branch(word, one, ref.name == sw.on_name ? Relation::Equal : Relation::NotEqual, when, target, c.where);
    return;
  }
  DataItem* item = layout_.find(ref.name);
  if (!item && !ref.qualifiers.empty()) item = layout_.resolve(ref, d_);
  if (!item || item->level != 88) {
    // In a condition such as A = 1 OR B, B may be a condition name or short for A = B. Only when
    // no level 88 item is found does the second reading apply.
    if (c.abbreviation) {
      jump(*c.abbreviation, when, target);
      return;
    }
    if (!item) item = layout_.resolve(ref, d_);
    if (item) d_.error(ref.where, ref.name + " is not a condition name");
    return;
  }
  // The first lookup used the bare name, which may belong to another group; qualifiers decide
  // which item is meant.
  if (!ref.qualifiers.empty() || layout_.find(ref.name) == nullptr) item = layout_.resolve(ref, d_);
  if (!item || !unmodified(ref)) return;
  // The copy keeps the subscripts written after the condition name, so the right occurrence of the
  // variable is tested.
  Reference variable = ref;
  variable.item = item->parent;
  variable.name = item->parent->name;
  // OR over the values: jump when one holds (when), or when none holds.
  std::string done = label();
  // With values 1 and 5 THRU 9 and a variable of 7, the test for 1 fails, 7 is not below 5, and 7
  // <= 9 goes to `hit`. When the caller wants the false case, `hit` is `done`, which skips the
  // final goto.
  const std::string& hit = when ? target : done;
  for (const ConditionValue& v : item->conditions) {
    auto left = value_expression(variable, c.where);
    if (!v.thru) {
      relation(*left, Relation::Equal, *literal_expression(v.low), true, hit, c.where);
    } else {
      std::string miss = label();
      // A value below the range only rules out this range, so it goes on to the next value and not
      // to the end.
      relation(*left, Relation::Less, *literal_expression(v.low), true, miss, c.where);
      relation(*left, Relation::LessEqual, *literal_expression(v.high), true, hit, c.where);
      place(miss);
    }
  }
  if (!when) emit("goto " + target);
  place(done);
}

// Walks the condition tree and emits branches that reach `target` when the condition equals
// `when`; otherwise control falls through to whatever the caller emits next. Nested conditions
// rely on that fall-through.
void Generator::jump(const Condition& c, bool when, const std::string& target) {
  using K = Condition::Kind;
  switch (c.kind) {
    case K::And:
      if (!when) {
        jump(*c.a, false, target);
        jump(*c.b, false, target);
      } else {
        // One false side settles an AND, so a false first side jumps past the second, whose code
        // then does not run. OR below is the mirror image.
        std::string skip = label();
        jump(*c.a, false, skip);
        jump(*c.b, true, target);
        place(skip);
      }
      return;
    case K::Or:
      if (when) {
        jump(*c.a, true, target);
        jump(*c.b, true, target);
      } else {
        std::string skip = label();
        jump(*c.a, true, skip);
        jump(*c.b, false, target);
        place(skip);
      }
      return;
    case K::Not:
      // NOT costs no instruction: it only swaps which outcome jumps.
      jump(*c.a, !when, target);
      return;
    case K::Relation:
      relation(*c.left, c.relation, *c.right, when, target, c.where);
      return;
    case K::Name:
      condition_name(c, when, target);
      return;
    case K::Sign: {
      Literal zero{c.where, true, "0"};
      Relation r = c.test == "POSITIVE" ? Relation::Greater : c.test == "NEGATIVE" ? Relation::Less : Relation::Equal;
      auto z = literal_expression(zero);
      bool ok = true;
      Field f = c.left->kind == Expression::Kind::Value ? Field{} : evaluate(*c.left, 0, ok);
      if (!ok) return;
      if (c.left->kind == Expression::Kind::Value && !operand_field(c.left->value, nullptr, f)) return;
      if (!f.numeric) {
        d_.error(c.where, "a sign condition needs a numeric operand");
        return;
      }
      // IS NOT POSITIVE with when == true asks for "greater than zero" to fail, which
      // compare_branch turns into LessEqual.
      compare_branch(f, literal_field(zero, &f), r, c.negated ? !when : when, target, c.where);
      return;
    }
    case K::Class: {
      Field f;
      ++dynamic_allowed_;
      const bool found = c.left->kind == Expression::Kind::Value && operand_field(c.left->value, nullptr, f);
      --dynamic_allowed_;
      if (!found) {
        if (c.left->kind != Expression::Kind::Value) d_.error(c.where, "a class condition needs a data item");
        return;
      }
      bool sense = c.negated ? !when : when;
      // This must come before the tests below, which put a length fixed at compile time into the
      // instruction.
      if (!f.length_cell.empty()) {
        dynamic_class_test(c, f, sense, target);
        return;
      }
      if (c.test != "NUMERIC" && c.test != "ALPHABETIC") {
        class_test(c, f, sense, target);
        return;
      }
      unsigned modifier = 0;
      unsigned length = unsigned(f.length);
      if (c.test == "ALPHABETIC") {
        if (f.numeric) {
          d_.error(c.where, "ALPHABETIC needs an alphanumeric item");
          return;
        }
        modifier = 2;
      } else if (f.numeric && f.storage == Storage::Packed) {
        modifier = 4;
        // Packed and display numbers give their length in digits, not in bytes.
        length = unsigned(f.digits);
      } else if (f.numeric && f.storage == Storage::Display) {
        modifier = sign_form(f) << 3;
        length = unsigned(f.digits);
      } else if (f.numeric) {
        d_.error(c.where, "NUMERIC does not apply to a binary item");
        return;
      } else {
        modifier = 4u << 3;  // unsigned digits
      }
      // The low three bits are a test code as in comparisons: 1 is "equal", standing for "the
      // class holds", and 4 makes the branch follow when it does. Without the 4 it branches when
      // the class fails.
      emit(".word " + word_text(0xC000 | modifier) + ", " + f.ref + ", " + word_text(length << 3 | (sense ? 4u : 0u) | 1u) +
           "\n .addr " + target);
      return;
    }
  }
}

}  // namespace cobolc
