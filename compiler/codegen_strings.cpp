// Reference modification, INSPECT, STRING and UNSTRING. A modified
// reference with a literal start is the item's field moved along; another
// start is one more subscript of element size 1 in the SUBSCRIPT
// instruction (so a start below 1 is the run-time's SUBSCRIPT FAULT). A
// length known only at run time goes into an integer cell, and the moves,
// comparisons and DISPLAYs of such a field, like INSPECT, STRING and
// UNSTRING, are the host's text instructions (opcode 23, whose encoding
// corun/README.md gives).
#include <algorithm>

#include "ast_strings.h"
#include "codegen_internal.h"

namespace cobolc {

namespace {

// Generates code for text whose position or length may be known only at run time, and for INSPECT,
// STRING and UNSTRING. modify() and modified_field() turn a reference modification into a plain
// field, with a length cell where needed, and text_operand() and number_operand() write fields as
// instruction words. The statement generators collect those words in a string and emit it at the
// end, because looking up an operand may emit instructions of its own. dynamic_allowed_ is raised
// while operands are read by code that can handle a length cell, and it must be lowered again on
// each way out.
constexpr unsigned kTextMove = 0xB800, kTextCompare = 0xB801, kTally = 0xB802, kReplace = 0xB803,
                   kConvert = 0xB804, kString = 0xB805, kUnstring = 0xB806;
// Flags in the top three bits of a length word. The length has the 13 bits below, up to 0x1FFF =
// 8191, which is the limit text_operand() enforces.
constexpr unsigned kRepeated = 0x4000, kLengthInCell = 0x8000, kJustified = 0x2000;
constexpr unsigned kBinaryKind = 14;

// A positive integer literal, as written in a reference modification.
bool literal_integer(const Expression& e, long& value) {
  if (e.kind != Expression::Kind::Value || !e.value.is_literal()) return false;
  const Literal& lit = e.value.literal;
  // Zero passes as well, so modify() tests the lower bound itself. When the answer is false, value
  // is left as it was.
  if (!lit.numeric || lit.scale() != 0 || lit.negative()) return false;
  value = lit.integer_value(100000);
  return true;
}

std::string item_name(const DataItem& item) { return item.name.empty() ? "FILLER" : item.name; }

}  // namespace

// ---- reference modification ------------------------------------------------------

bool Generator::modify(const Reference& ref, const DataItem& item, int& offset, std::vector<Variable>& variables,
                       Modified& out) {
  // A literal start is added to offset at once, while any other start is appended to variables for
  // the SUBSCRIPT instruction. The length goes to out, as a number or as a cell. False means an
  // error has been reported.
  const Reference::Modification& m = *ref.modification;
  const int size = item.size;
  long start = 0, length = 0;
  const bool start_known = literal_integer(*m.start, start);
  if (start_known) {
    if (start < 1 || start > size) {
      d_.error(m.where, "reference modification start " + std::to_string(start) + " is outside 1 to " +
                            std::to_string(size) + " of " + item_name(item));
      return false;
    }
    // Positions count from 1 and offsets from 0: a start of 4 moves the field along by 3 bytes.
    offset += int(start) - 1;
  } else {
    Variable v;
    v.where = m.where;
    v.size = 1;
    const Expression& e = *m.start;
    const Expression* name = nullptr;
    long by = 0;
    if (e.kind == Expression::Kind::Value && !e.value.is_literal()) {
      name = &e;
    } else if ((e.kind == Expression::Kind::Add || e.kind == Expression::Kind::Subtract) && e.left->kind == Expression::Kind::Value &&
               !e.left->value.is_literal() && literal_integer(*e.right, by) && by < 1000) {
      name = e.left.get();
      v.adjust = int(e.kind == Expression::Kind::Add ? by : -by);
    }
    if (name) {
      if (!operand_field(name->value, nullptr, v.value)) return false;
    } else {
      bool ok = true;
      Field value = evaluate(e, 0, ok);
      if (!ok) return false;
      // The computed start is put into a signed two-byte binary temporary, so that SUBSCRIPT can
      // read it like an item.
      v.value = temporary_bytes(2);
      v.value.storage = Storage::Binary;
      v.value.numeric = true;
      v.value.digits = 4;
      v.value.is_signed = true;
      numeric_store(value, v.value);
    }
    if (!v.value.numeric || v.value.scale != 0) {
      d_.error(m.where, "the reference modification's start must be an integer");
      return false;
    }
    variables.push_back(v);
  }
  // For a 10-byte item a start of 4 leaves at most 7 bytes. With a start not yet known the whole
  // size is the bound. It stays in out.length even when a cell holds the real length, and
  // text_move() sizes its temporary by it.
  const int most = start_known ? size - int(start) + 1 : size;
  out.length = most;
  if (!m.length) {
    if (start_known) return true;
    // To the end: the item's size + 1 - start.
    Expression e;
    // The difference is built as an expression tree so that evaluate() does the work: a 10-byte
    // item with a start of 4 at run time gives 11 - 4 = 7.
    e.kind = Expression::Kind::Subtract;
    e.where = m.where;
    e.left = std::make_unique<Expression>();
    e.left->where = m.where;
    e.left->value.where = m.where;
    e.left->value.literal.where = m.where;
    e.left->value.literal.numeric = true;
    e.left->value.literal.text = std::to_string(size + 1);
    e.right = clone(*m.start);
    bool ok = true;
    Field value = evaluate(e, 0, ok);
    if (!ok) return false;
    out.length_cell = permanent_cell();
    binary_to_cell(value, out.length_cell);
    length_check(out.length_cell);
    return true;
  }
  if (literal_integer(*m.length, length)) {
    if (length < 1 || length > most) {
      d_.error(m.where, "reference modification length " + std::to_string(length) + " does not fit " + item_name(item) +
                            (start_known ? " from position " + std::to_string(start) : ""));
      return false;
    }
    out.length = int(length);
    return true;
  }
  bool ok = true;
  Field value = evaluate(*m.length, 0, ok);
  if (!ok) return false;
  if (!value.numeric || value.scale != 0) {
    d_.error(m.where, "the reference modification's length must be an integer");
    return false;
  }
  out.length_cell = permanent_cell();
  binary_to_cell(value, out.length_cell);
  length_check(out.length_cell);
  return true;
}

// A length below 1 stops the run with SUBSCRIPT FAULT, as a start below 1
// does: a SUBSCRIPT of the length cell with element size 0.
void Generator::length_check(const std::string& cell) {
  // The index is the position of the entry about to be added, so it must be read before
  // occurs_words_ grows by the entry's three words. The element size of 0 keeps the length out of
  // the computed reference, and the cell that receives the reference is not used again.
  const int index = occurs_words_;
  occurs_ += " .word 0, " + cell_reference(cell) + ", 0\n";
  occurs_words_ += 3;
  emit("subscript " + std::to_string(statement_cell()) + ", " + data_ref(0) + ", 1, " + std::to_string(index));
}

// The modified part is an alphanumeric item of its own.
bool Generator::modified_field(const Modified& m, Field& f, const Location& where) {
  // Starting from an empty field drops the numeric, edited and justified properties and the link
  // to the item, so part of a number is handled as plain characters.
  Field g;
  g.ref = f.ref;
  g.length = m.length;
  g.length_cell = m.length_cell;
  f = g;
  // Statements that did not raise the counter do not look at length_cell and would work with the
  // greatest length, so they are refused here.
  if (!f.length_cell.empty() && dynamic_allowed_ == 0) {
    d_.not_supported(where, "a reference modification of variable length in this statement");
    return false;
  }
  return true;
}

// Where a statement needs a whole item (INITIALIZE, CORRESPONDING, a
// record name, a condition name, USING).
bool Generator::unmodified(const Reference& ref) {
  if (!ref.modification) return true;
  d_.error(ref.modification->where, "reference modification is not allowed here");
  return false;
}

// ---- operands of the text instructions -------------------------------------------

// A data reference and the length word: the length, the repeated
// character of a figurative constant, or the cell that holds the length.
std::string Generator::text_operand(const Field& f, const Location& where) {
  // The figurative test comes first, since such an operand repeats one character and has no length
  // of its own. A length cell is then taken before the fixed length, which is just an upper bound
  // in that case. An empty result means that an error has been reported.
  if (f.figurative) return f.ref + ", " + word_text(kRepeated);
  if (!f.length_cell.empty()) return f.ref + ", " + word_text(kLengthInCell) + " + " + f.length_cell;
  if (f.length < 1 || f.length > 8191) {
    d_.not_supported(where, "an operand of more than 8191 characters");
    return "";
  }
  if (f.numeric && f.storage != Storage::Display) {
    d_.error(where, "a COMP or COMP-3 item cannot be used as characters here");
    return "";
  }
  return f.ref + ", " + word_text(unsigned(f.length));
}

// A numeric descriptor word (kind, digits) and the item's reference.
std::string Generator::number_operand(const Field& f, const Location& where) {
  if (!f.numeric || f.edited || f.scale != 0 || (f.item && f.item->is_group())) {
    d_.error(where, "an integer item expected");
    return "";
  }
  const unsigned kind = f.storage == Storage::Binary ? kBinaryKind : unsigned(f.kind);
  // The kind fills the top four bits and the digit count the five below. The count is held to 31
  // because 32 << 7 would run into the kind. A binary item of 4 digits gives 0xE000 | 0x200 =
  // 0xE200.
  return word_text(kind << 12 | unsigned(std::min(f.digits, 31)) << 7) + ", " + f.ref;
}

// An identifier or literal of INSPECT, STRING or UNSTRING.
bool Generator::text_value(const Operand& o, const Field* other, Field& out, const Location& where) {
  if (!operand_field(o, other, out)) return false;
  if (out.numeric && out.storage != Storage::Display) {
    d_.error(where, "a COMP or COMP-3 item cannot be used as characters here");
    return false;
  }
  return true;
}

// MOVE with a variable length on either side.
void Generator::text_move(const Field& src_in, const Field& dst, const Location& where) {
  Field src = src_in;
  if ((dst.numeric || dst.edited) && !(dst.item && dst.item->is_group())) {
    // The characters as the unsigned integer they spell: moved to the
    // right of a temporary, leading spaces made zeros, then moved as a
    // number of that many digits.
    if (src.length > 31 || src.length_cell.empty() || src.figurative) {
      d_.not_supported(where, "a MOVE of a variable-length reference modification of more than 31 characters to a numeric or edited item");
      return;
    }
    Field digits = temporary_bytes(src.length);
    const std::string from = text_operand(src, where);
    if (from.empty()) return;
    // For an upper bound of 5 and the characters "42", the justified move gives three spaces and
    // 42, the replacement gives 00042, and the last move takes it as a five-digit number.
    emit(".word " + word_text(kTextMove) + ", " + from + ", " + digits.ref + ", " +
         word_text(kJustified | unsigned(digits.length)));
    // This is INSPECT REPLACING LEADING space BY zero written by hand: one clause of kind 2, as
    // kind_bits in inspect() numbers them. Spaces after the first other character stay as they
    // are.
    emit(".word " + word_text(kReplace) + ", " + digits.ref + ", " + word_text(unsigned(digits.length)) + ", 1, 2, " +
         constant(" ") + ", 1, " + constant("0") + ", 1");
    digits.numeric = true;
    digits.storage = Storage::Display;
    digits.digits = digits.length;
    digits.kind = kKindUnsigned;
    move(digits, dst, where);
    return;
  }
  if (src.numeric && !src.figurative && !(src.item && src.item->is_group())) {
    if (src.scale != 0) {
      d_.not_supported(where, "a MOVE of a number with decimal places to a reference modification");
      return;
    }
    // A number moves as its unsigned integer digits.
    Field t = temporary(std::max(1, src.digits), 0, false);
    // The characters are needed as digits, which a binary or packed item does not hold, so the
    // number is first stored in display form.
    numeric_store(src, t);
    src = t;
  }
  const std::string a = text_operand(src, where), b = text_operand(dst, where);
  if (a.empty() || b.empty()) return;
  emit(".word " + word_text(kTextMove) + ", " + a + ", " + b + (dst.justified ? " + " + word_text(kJustified) : ""));
}

void Generator::text_compare(const Field& a, const Field& b, unsigned test, const std::string& target,
                             const Location& where) {
  if (a.figurative && b.figurative) {
    d_.error(where, "two figurative constants cannot be compared");
    return;
  }
  const std::string x = text_operand(a, where), y = text_operand(b, where);
  if (x.empty() || y.empty()) return;
  // The compare leaves its result in the condition register, so the branch has to follow directly.
  emit(".word " + word_text(kTextCompare) + ", " + x + ", " + y);
  emit("branch " + std::to_string(test) + ", " + target);
}

// A permanent cell that holds f's reference, to walk along its bytes.
std::string Generator::walk_from(const Field& f) {
  const std::string walker = permanent_cell();
  // The field's reference: a plain one (slot and offset), or indirect
  // through the cell that SUBSCRIPT filled.
  const unsigned r = unsigned(std::stoul(f.ref, nullptr, 16));
  // An odd value with the top four bits clear is indirect: 0x000B means through cell 5, and the
  // contents of cell 5 are copied to the walker. Any other reference is itself the address and is
  // stored as an immediate value.
  if ((r >> 12) == 0 && (r & 1)) emit("set_store " + std::to_string(r / 2) + ", " + cell_reference(walker));
  else emit("set_store #" + f.ref + ", " + cell_reference(walker));
  return walker;
}

// DISPLAY of a variable-length part: one character at a time through a
// cell that walks along it, while the length cell counts down.
void Generator::dynamic_display(const Field& f, unsigned flags) {
  // The display instruction takes its length as a constant, so each pass shows one byte. The loop
  // uses up the length cell, which no longer holds the length afterwards.
  const std::string walker = walk_from(f);
  const std::string at = cell_reference(walker), left = cell_reference(f.length_cell);
  const std::string top = label(), body = label(), done = label();
  place(top);
  emit("range_branch " + left + ", 0xFFF0, " + done + ", " + body);
  place(body);
  // Twice the cell number plus 1 is the indirect form that walk_from() recognises, so the
  // instruction shows the byte the walker points at.
  emit(".word " + word_text(0x6800 | flags) + ", 1, (" + walker + ") * 2 + 1, 0");
  emit("set_add #1, " + at);
  emit("set_subtract #1, " + left);
  emit("goto " + top);
  place(done);
}

// A class condition on a variable-length part holds when it holds for
// each of its bytes, tested one at a time.
void Generator::dynamic_class_test(const Condition& c, const Field& f, bool sense, const std::string& target) {
  const std::string walker = walk_from(f);
  const std::string at = cell_reference(walker), left = cell_reference(f.length_cell);
  const std::string top = label(), body = label(), holds = label(), fails = label(), after = label();
  place(top);
  emit("range_branch " + left + ", 0xFFF0, " + holds + ", " + body);
  place(body);
  Field byte;
  byte.ref = "(" + walker + ") * 2 + 1";
  byte.length = 1;
  if (c.test == "NUMERIC" || c.test == "ALPHABETIC") {
    // The run-time's class test of one byte, branching away when it fails.
    const unsigned modifier = c.test == "NUMERIC" ? 4u << 3 : 2u;
    // The branch address is part of the instruction and is taken at the first byte that fails.
    emit(".word " + word_text(0xC000 | modifier) + ", " + byte.ref + ", " + word_text(1u << 3 | 1u) + "\n .addr " + fails);
  } else {
    // Other classes go through class_test(), which is given an ordinary one-byte temporary instead
    // of the reference through the walker.
    Field copy = temporary_bytes(1);
    alphanumeric_move(byte, copy);
    class_test(c, copy, false, fails);
  }
  emit("set_add #1, " + at);
  emit("set_subtract #1, " + left);
  emit("goto " + top);
  place(holds);
  // With sense true the jump to target is made when each byte passed, and a failure runs on to
  // after. With sense false the two change places.
  emit("goto " + (sense ? target : after));
  place(fails);
  if (!sense) emit("goto " + target);
  place(after);
}

// ---- INSPECT ----------------------------------------------------------------------

void Generator::inspect(const Statement& s) {
  const TextStatement& t = *s.text;
  ++dynamic_allowed_;
  Field subject;
  if (!field(t.subject, subject)) { --dynamic_allowed_; return; }
  if (subject.figurative || (subject.numeric && subject.storage != Storage::Display)) {
    d_.error(s.where, "INSPECT needs an item of characters");
    --dynamic_allowed_;
    return;
  }
  const std::string subject_operand = text_operand(subject, s.where);
  // BEFORE and AFTER: their delimiters in the order written.
  auto phrases = [&](const InspectClause& c, unsigned& word, std::string& out) {
    Field before, after;
    if (c.before && !text_value(*c.before, nullptr, before, c.where)) return false;
    if (c.after && !text_value(*c.after, nullptr, after, c.where)) return false;
    if (c.before) word |= 0x10;
    if (c.after) word |= 0x20;
    if (c.before && c.after && c.after_first) {
      word |= 0x40;
      out += ", " + text_operand(after, c.where) + ", " + text_operand(before, c.where);
      return true;
    }
    if (c.before) out += ", " + text_operand(before, c.where);
    if (c.after) out += ", " + text_operand(after, c.where);
    return true;
  };
  auto kind_bits = [](InspectClause::Kind k) {
    return k == InspectClause::Kind::Characters ? 0u : k == InspectClause::Kind::All ? 1u
         : k == InspectClause::Kind::Leading ? 2u : 3u;
  };
  bool ok = !subject_operand.empty();
  // Tallying is emitted before replacing, so when both are written the counts are of the text as
  // it was before any replacement.
  if (ok && !t.tallying.empty()) {
    std::string words = ".word " + word_text(kTally) + ", " + subject_operand + ", " + std::to_string(t.tallying.size());
    for (const InspectClause& c : t.tallying) {
      Field counter, pattern;
      if (!field(*c.counter, counter)) { ok = false; break; }
      std::string rest = ", " + number_operand(counter, c.where);
      if (c.pattern) {
        if (!text_value(*c.pattern, nullptr, pattern, c.where)) { ok = false; break; }
        rest += ", " + text_operand(pattern, c.where);
      }
      unsigned word = kind_bits(c.kind);
      if (!phrases(c, word, rest)) { ok = false; break; }
      // The clause word stands before its operands but is complete only after phrases() has run,
      // which is why the operands wait in rest.
      words += ", " + word_text(word) + rest;
    }
    if (ok && t.tallying.size() > 255) d_.not_supported(s.where, "INSPECT with more than 255 TALLYING clauses");
    else if (ok) emit(words);
  }
  if (ok && !t.replacing.empty()) {
    std::string words = ".word " + word_text(kReplace) + ", " + subject_operand + ", " + std::to_string(t.replacing.size());
    for (const InspectClause& c : t.replacing) {
      Field pattern, by;
      std::string rest;
      if (c.pattern) {
        if (!text_value(*c.pattern, nullptr, pattern, c.where)) { ok = false; break; }
        rest += ", " + text_operand(pattern, c.where);
      } else {
        // CHARACTERS has no pattern and replaces one character at a time. The length of 1 makes
        // the check below demand a replacement of one character.
        pattern.length = 1;
      }
      if (!text_value(*c.replacement, &pattern, by, c.where)) { ok = false; break; }
      // Lengths can be compared here only when both are fixed. A figurative constant fits whatever
      // it replaces.
      if (!by.figurative && by.length_cell.empty() && pattern.length_cell.empty() && !pattern.figurative &&
          by.length != pattern.length) {
        d_.error(c.where, "the REPLACING value must be as long as what it replaces");
        ok = false;
        break;
      }
      rest += ", " + text_operand(by, c.where);
      unsigned word = kind_bits(c.kind);
      if (!phrases(c, word, rest)) { ok = false; break; }
      words += ", " + word_text(word) + rest;
    }
    if (ok && t.replacing.size() > 255) d_.not_supported(s.where, "INSPECT with more than 255 REPLACING clauses");
    else if (ok) emit(words);
  }
  if (ok && t.converting) {
    const InspectClause& c = *t.converting;
    Field from, to;
    if (text_value(*c.pattern, nullptr, from, c.where) && text_value(*c.replacement, &from, to, c.where)) {
      if (!to.figurative && !from.figurative && to.length_cell.empty() && from.length_cell.empty() &&
          to.length != from.length) {
        d_.error(c.where, "CONVERTING needs as many characters after TO as before it");
      } else {
        unsigned word = 0;
        std::string rest;
        if (phrases(c, word, rest))
          emit(".word " + word_text(kConvert) + ", " + subject_operand + ", " + word_text(word) + ", " +
               text_operand(from, c.where) + ", " + text_operand(to, c.where) + rest);
      }
    }
  }
  --dynamic_allowed_;
}

// ---- STRING and UNSTRING -----------------------------------------------------------

// ON OVERFLOW after the instruction, which leaves 3 in the condition
// register on overflow.
void Generator::overflow_branches(const Statement& s) {
  const TextStatement& t = *s.text;
  // Without either phrase no branch is emitted, and the program goes on after an overflow as after
  // success. With just one of them, the other list is empty and its path goes straight to done.
  if (!t.has_overflow && !t.has_not_overflow) return;
  const std::string otherwise = label(), done = label();
  emit("branch 3, " + otherwise);  // not an exception
  statements(s.then_branch);
  emit("goto " + done);
  place(otherwise);
  statements(s.else_branch);
  place(done);
}

void Generator::string_statement(const Statement& s) {
  const TextStatement& t = *s.text;
  ++dynamic_allowed_;
  Field into, pointer;
  bool ok = field(t.subject, into);
  if (ok && (into.numeric || into.edited || into.justified)) {
    d_.error(t.subject.where, "STRING needs an unedited alphanumeric receiving item without JUSTIFIED");
    ok = false;
  }
  std::string words;
  // The item count is in the high byte and the pointer flag in bit 0: three items with a pointer
  // give 0x0301. Hence the limit of 255 items.
  if (ok) words = ".word " + word_text(kString) + ", " + text_operand(into, s.where) + ", " +
                  word_text(unsigned(t.sources.size()) << 8 | (t.pointer ? 1u : 0u));
  if (ok && t.pointer) {
    ok = field(*t.pointer, pointer);
    if (ok) words += ", " + number_operand(pointer, t.pointer->where);
  }
  if (ok && t.sources.size() > 255) {
    d_.not_supported(s.where, "STRING of more than 255 items");
    ok = false;
  }
  for (size_t k = 0; ok && k < t.sources.size(); ++k) {
    const StringSource& src = t.sources[k];
    Field value, delimiter;
    if (!text_value(src.value, nullptr, value, src.value.where)) { ok = false; break; }
    words += ", " + text_operand(value, src.value.where);
    if (!src.delimiter) {
      // A 0 says that the item has no delimiter and is taken whole. Otherwise a 1 announces the
      // delimiter operand that follows.
      words += ", 0";
      continue;
    }
    if (!text_value(*src.delimiter, nullptr, delimiter, src.delimiter->where)) { ok = false; break; }
    words += ", 1, " + text_operand(delimiter, src.delimiter->where);
  }
  // Lowered before the ON OVERFLOW statements are generated, or the statements in them would
  // accept variable lengths they cannot handle.
  --dynamic_allowed_;
  if (!ok) return;
  emit(words);
  overflow_branches(s);
}

void Generator::unstring(const Statement& s) {
  const TextStatement& t = *s.text;
  ++dynamic_allowed_;
  Field source;
  bool ok = field(t.subject, source);
  if (ok && (source.numeric && source.storage != Storage::Display)) {
    d_.error(t.subject.where, "UNSTRING needs an item of characters");
    ok = false;
  }
  std::string words;
  if (ok) words = ".word " + word_text(kUnstring) + ", " + text_operand(source, s.where) + ", " +
                  std::to_string(t.delimiters.size());
  if (ok && (t.delimiters.size() > 255 || t.receivers.size() > 255)) {
    d_.not_supported(s.where, "UNSTRING with more than 255 delimiters or receiving items");
    ok = false;
  }
  for (size_t k = 0; ok && k < t.delimiters.size(); ++k) {
    Field d;
    if (!text_value(t.delimiters[k].value, nullptr, d, t.delimiters[k].value.where)) { ok = false; break; }
    // The flag before each delimiter is 1 for ALL, where a run of the delimiter counts as one.
    words += std::string(", ") + (t.delimiters[k].all ? "1" : "0") + ", " + text_operand(d, t.delimiters[k].value.where);
  }
  if (ok) words += ", " + std::to_string(t.receivers.size());
  for (size_t k = 0; ok && k < t.receivers.size(); ++k) {
    const UnstringReceiver& r = t.receivers[k];
    Field into;
    if (!field(r.item, into)) { ok = false; break; }
    // Each receiver begins with a flag word that tells which operands follow: 1 for a number, 4
    // for a justified item, 8 for DELIMITER IN and 16 for COUNT IN. A justified receiver with a
    // count has 4 | 16 = 20. The operands must follow in the order receiver, delimiter, count.
    unsigned flags = 0;
    std::string rest;
    if (into.edited) {
      d_.not_supported(r.item.where, "UNSTRING into an edited item");
      ok = false;
      break;
    }
    if (into.numeric && !(into.item && into.item->is_group())) {
      if (into.scale != 0) {
        d_.not_supported(r.item.where, "UNSTRING into a number with decimal places");
        ok = false;
        break;
      }
      flags |= 1;
      // A number needs its descriptor and its byte length, while a text operand carries the length
      // in its own second word.
      rest = ", " + number_operand(into, r.item.where) + ", " + word_text(unsigned(into.length));
    } else {
      if (into.justified) flags |= 4;
      rest = ", " + text_operand(into, r.item.where);
    }
    if (r.delimiter_in) {
      Field d;
      if (!field(*r.delimiter_in, d)) { ok = false; break; }
      if (d.numeric) {
        d_.error(r.delimiter_in->where, "DELIMITER IN needs an alphanumeric item");
        ok = false;
        break;
      }
      flags |= 8;
      rest += ", " + text_operand(d, r.delimiter_in->where);
    }
    if (r.count_in) {
      Field c;
      if (!field(*r.count_in, c)) { ok = false; break; }
      flags |= 16;
      rest += ", " + number_operand(c, r.count_in->where);
    }
    words += ", " + word_text(flags) + rest;
  }
  if (ok) {
    // Bit 0 announces the pointer and bit 1 the tally. The loop below adds their operands in that
    // same order and leaves out the one not written.
    words += ", " + std::to_string((t.pointer ? 1 : 0) | (t.tallying_in ? 2 : 0));
    for (const std::optional<Reference>* n : {&t.pointer, &t.tallying_in}) {
      if (!*n) continue;
      Field f;
      if (!field(**n, f)) { ok = false; break; }
      words += ", " + number_operand(f, (*n)->where);
    }
  }
  --dynamic_allowed_;
  // Any failed operand drops the whole instruction, so a word list cut short is not emitted, and
  // neither are the overflow branches that depend on its result.
  if (!ok) return;
  emit(words);
  overflow_branches(s);
}

}  // namespace cobolc
