// The statements of the PROCEDURE DIVISION as object code.
#include <algorithm>
#include <functional>

#include "codegen_internal.h"

namespace cobolc {

// Turns parsed PROCEDURE DIVISION statements into assembler lines, written in program order
// through emit() and place(). statement() picks the generator for each kind, and IF, PERFORM,
// EVALUATE and the like call statements() again for the lists they hold, so nesting in the source
// becomes recursion here. Control flow is built from fresh labels and jump(), which goes to its
// label when the condition has the truth value passed to it. Temporaries, subscript cells, shadows
// and the sentence-end label are state of the whole generator, so statement() resets them around
// the work it hands out. An operand that cannot be used is reported through d_, and its generator
// gives up early.
void Generator::statements(const Statements& list) {
  for (const Statement& s : list) statement(s);
}

void Generator::statement(const Statement& s) {
  using K = Statement::Kind;
  // Each statement's temporaries and subscript cells are its own.
  const int temp_mark = temp_top_, cell_mark = cell_top_;
  statement_ok_ = true;
  // A sentence end makes no instruction of its own, just a label, so it gets no line number.
  if (s.kind != K::SentenceEnd) line_number(s.where);
  // Any statement but an arithmetic one may change any item.
  const bool arithmetic = s.kind == K::Add || s.kind == K::Subtract || s.kind == K::Multiply || s.kind == K::Divide ||
                          s.kind == K::Compute;
  // Dropped here and again after the switch, so shadows last only through a run of consecutive
  // arithmetic statements. The second call matters for IF and PERFORM: arithmetic nested in one
  // branch may leave shadows that do not hold when control came by another path.
  if (!arithmetic) forget_shadows();
  switch (s.kind) {
    case K::Move: {
      if (s.corresponding) {
        move_corresponding(s);
        break;
      }
      Field dst0;
      ++dynamic_allowed_;
      for (const Target& t : s.targets) {
        Field dst, src;
        if (!field(t.ref, dst)) continue;
        // The source is built anew for each target, because a literal or figurative constant may
        // take its shape from the receiving field. A bad target is skipped so that the others are
        // still checked, but a bad source ends the loop, since it would fail for the next target
        // too.
        if (!operand_field(s.sources[0], &dst, src)) break;
        move(src, dst, s.where);
      }
      --dynamic_allowed_;
      (void)dst0;
      break;
    }
    case K::Add: case K::Subtract: case K::Multiply: case K::Divide: case K::Compute:
      if (s.corresponding) arithmetic_corresponding(s);
      else arithmetic_statement(s);
      break;
    case K::If: {
      std::string otherwise = label(), done = label();
      // The condition jumps away when false, so the THEN statements follow by falling through.
      // Without an ELSE the goto is left out, and both labels then mark the same place.
      jump(*s.condition, false, otherwise);
      statements(s.then_branch);
      if (!s.else_branch.empty()) emit("goto " + done);
      place(otherwise);
      statements(s.else_branch);
      place(done);
      break;
    }
    case K::Evaluate: evaluate_statement(s); break;
    case K::Perform: perform(s); break;
    case K::GoTo: go_to(s); break;
    case K::Alter: alter(s); break;
    case K::Exit: case K::Continue:
      if (s.verb == "READY TRACE") emit("trace on");
      else if (s.verb == "RESET TRACE") emit("trace off");
      break;
    case K::ExitProgram:
      emit("exit");
      // The stop is reached when exit does not leave the program, as in a main program that nobody
      // called, so GOBACK then ends the run. A plain EXIT PROGRAM simply continues with the next
      // statement.
      if (s.verb == "GOBACK") emit("stop");
      break;
    case K::StopRun: emit("stop"); break;
    case K::StopLiteral: {
      const Literal& lit = s.sources[0].literal;
      std::string text = lit.numeric ? lit.text : lit.text;
      if (text.size() > 511) { d_.not_supported(s.where, "STOP with a literal longer than 511 characters"); break; }
      // The length is shifted into bits 2 to 10 of the instruction word: 5 characters give 0x6800
      // | 20 | 2 = 0x6816. The limit of 511 comes from this, as 512 << 2 is 0x800, a bit that
      // 0x6800 already has set, and the length would be lost.
      emit(".word " + word_text(0x6800 | unsigned(text.size()) << 2 | 2) + ", " + constant(text));
      break;
    }
    case K::Display: display(s); break;
    case K::Accept: accept(s); break;
    case K::Set: set(s); break;
    case K::Initialize: initialize(s); break;
    case K::Call: call(s); break;
    case K::Cancel: cancel(s); break;
    // A forward jump: the label is not placed until the next SentenceEnd is generated.
    case K::NextSentence: emit("goto " + sentence_end_); break;
    case K::SentenceEnd:
      place(sentence_end_);
      // The old label has now been placed, so the sentence that follows needs a new one. Keeping
      // the old would send its NEXT SENTENCE jumps backward.
      sentence_end_ = label();
      break;
    case K::Open: case K::Close: case K::Read: case K::Write: case K::Rewrite: case K::Delete: case K::Start:
      file_statement(s);
      break;
    case K::Inspect: inspect(s); break;
    case K::String: string_statement(s); break;
    case K::Unstring: unstring(s); break;
    case K::Search: search(s); break;
    case K::Unsupported: break;
  }
  if (!arithmetic) forget_shadows();
  // Marks nest like a stack. An inner statement gives back what it took itself and leaves the
  // temporaries of the statement around it in place.
  temp_top_ = temp_mark;
  cell_top_ = cell_mark;
}

// ---- PERFORM -------------------------------------------------------------------------

// Runs the range once: an out-of-line procedure, or the inline statements
// placed as a range of their own behind a jump.
void Generator::perform_body(const Statement& s, const std::string& start, const std::string& end) {
  (void)s;
  range_segment(start);
  emit("perform " + start + ", " + end);
  forget_shadows();  // the range may change any item
}

// PERFORM VARYING ... AFTER ...: each variable is set to its FROM value as
// its loop starts; when a variable has been stepped, the variable of the
// loop just inside it is set to its FROM value again before the condition
// is tested (so it ends at that value, as GnuCOBOL leaves it), and an inner
// FROM may name an outer variable.
bool Generator::varying_start(const Statement& s, size_t level) {
  const Varying& v = s.varying[level];
  Field var, from;
  if (!field(v.variable, var)) return false;
  if (!var.numeric) {
    d_.error(v.variable.where, "VARYING needs a numeric item");
    return false;
  }
  if (!operand_field(v.from, &var, from)) return false;
  move(from, var, s.where);
  return true;
}

void Generator::varying(const Statement& s, size_t level, const std::string& start, const std::string& end) {
  const Varying& v = s.varying[level];
  if (!varying_start(s, level)) return;
  Field var, by;
  if (!field(v.variable, var) || !operand_field(v.by, &var, by)) return;
  std::string top = label(), exit = label();
  place(top);
  if (!s.test_after) jump(*v.until, true, exit);
  if (level + 1 < s.varying.size()) varying(s, level + 1, start, end);
  else perform_body(s, start, end);
  if (s.test_after) jump(*v.until, true, exit);
  // variable := variable + BY
  Statement add;
  // The step is an ADD built here, so that sizes, signs and scales are handled as in a written
  // one. It goes straight to arithmetic_statement(), past the clean-up in statement(), which is
  // why its temporaries are given back by hand.
  add.kind = Statement::Kind::Add;
  add.where = s.where;
  add.sources.push_back(v.by);
  add.targets.push_back({v.variable, false});
  const int temp_mark = temp_top_;
  arithmetic_statement(add);
  temp_top_ = temp_mark;
  // Must come after the step and before the jump to the top, where the outer condition is tested.
  // The inner loop's own start sets the variable once more on the next pass, and both settings see
  // the stepped outer value.
  if (level + 1 < s.varying.size() && !varying_start(s, level + 1)) return;
  emit("goto " + top);
  place(exit);
}

void Generator::perform(const Statement& s) {
  std::string start, end, after;
  if (!s.procedure.empty()) {
    std::string first_end, last_start;
    if (!find_procedure(s.procedure, s.procedure_where, start, first_end)) return;
    // Without THRU the range ends where the first procedure ends. With THRU the second lookup
    // overwrites the end, while the start stays that of the first procedure.
    end = first_end;
    if (!s.thru.empty() && !find_procedure(s.thru, s.thru_where, last_start, end)) return;
    if (!perform_range_ok(s, start, end)) return;
  } else {
    // The inline statements become a range of their own, jumped over.
    start = label();
    end = label();
    after = label();
    // Control reaches the inline body through the perform instruction alone, so the straight path
    // must jump past it. The end label and end_range close the range as a written paragraph would,
    // and the loop code that follows can treat both forms alike.
    emit("goto " + after);
    place(start);
    std::string outer = sentence_end_;
    statements(s.body);
    // Whatever the body did to the label is undone, so a NEXT SENTENCE after the loop still goes
    // to the end of the sentence that holds the PERFORM.
    sentence_end_ = outer;
    place(end);
    emit("end_range");
    place(after);
  }
  if (s.times) {
    Field count;
    if (!operand_field(*s.times, nullptr, count)) return;
    if (!count.numeric || count.scale) {
      d_.error(s.times->where, "PERFORM ... TIMES needs an integer");
      return;
    }
    std::string cell = permanent_cell();
    if (s.times->is_literal()) {
      // A literal count is stored into the cell directly.
      long n = s.times->literal.integer_value(32767);
      // A negative count means no passes, as zero does. Larger counts are held to 32767, the
      // highest value stored here.
      if (s.times->literal.negative()) n = 0;
      emit("set_store #" + std::to_string(std::min(n, 32767L)) + ", " + cell_reference(cell));
    } else {
      binary_to_cell(count, cell);
    }
    range_segment(start);
    // The count cell is a third operand of perform, so the repetition is left to that instruction
    // and no loop is emitted. This path does not go through perform_body(), and the shadows are
    // forgotten when statement() finishes.
    emit("perform " + start + ", " + end + ", " + cell);
    range_segment_back(start);
    return;
  }
  if (s.condition) {
    std::string top = label(), exit = label();
    place(top);
    // Testing first leaves the loop on a true condition, possibly with no pass made, and needs a
    // goto back to the top. Testing after jumps back while the condition is false, so the range
    // runs at least once.
    if (!s.test_after) jump(*s.condition, true, exit);
    perform_body(s, start, end);
    if (s.test_after) jump(*s.condition, false, top);
    else emit("goto " + top);
    place(exit);
    return;
  }
  if (!s.varying.empty()) {
    varying(s, 0, start, end);
    return;
  }
  perform_body(s, start, end);
}

// ---- EVALUATE -----------------------------------------------------------------------

void Generator::evaluate_statement(const Statement& s) {
  std::string done = label();
  // A subject that is a bare condition-name is a condition ("EVALUATE
  // FLAG-ON ALSO ..."), though it parses as an identifier.
  std::vector<std::unique_ptr<Condition>> named(s.subjects.size());
  // Conditions for such subjects are built once, before the WHENs, and a null entry means an
  // ordinary subject. Level 88 is what marks an item as a condition-name.
  for (size_t k = 0; k < s.subjects.size(); ++k) {
    const EvaluateSubject& subject = s.subjects[k];
    if (subject.kind != EvaluateSubject::Kind::Value || subject.value->kind != Expression::Kind::Value ||
        !subject.value->value.ref)
      continue;
    const DataItem* item = layout_.resolve(*subject.value->value.ref, d_);
    if (!item || item->level != 88) continue;
    named[k] = std::make_unique<Condition>();
    named[k]->kind = Condition::Kind::Name;
    named[k]->where = subject.where;
    named[k]->name = subject.value->value.ref;
  }
  for (const WhenClause& w : s.whens) {
    std::string body = label(), next = label();
    // Within one alternative each subject must match its object, and the first mismatch jumps to
    // fail, where the next alternative starts. One that survives goes to the body. When the last
    // has failed, control runs on to the goto that skips to the next WHEN.
    for (const std::vector<WhenObject>& alternative : w.alternatives) {
      std::string fail = label();
      for (size_t k = 0; k < alternative.size() && k < s.subjects.size(); ++k) {
        const EvaluateSubject& subject = s.subjects[k];
        const WhenObject& o = alternative[k];
        using O = WhenObject::Kind;
        using S = EvaluateSubject::Kind;
        if (o.kind == O::Any) continue;
        if (named[k]) {
          if (o.kind != O::True && o.kind != O::False) {
            d_.error(o.where, "WHEN needs TRUE, FALSE or ANY for a condition subject");
            continue;
          }
          // The sense is turned round because the jump is taken on a mismatch: WHEN TRUE leaves
          // for fail when the condition is false, WHEN FALSE when it is true.
          jump(*named[k], o.kind != O::True, fail);
          continue;
        }
        if (subject.kind == S::Value) {
          if (o.kind != O::Value) {
            d_.error(o.where, "WHEN needs a value for this subject");
            continue;
          }
          if (!o.thru) {
            relation(*subject.value, o.negated ? Relation::NotEqual : Relation::Equal, *o.value, false, fail, o.where);
          } else {
            // value THRU value: in range, or (NOT) out of it.
            Condition range;
            // The range is built as subject >= low AND subject <= high, with cloned operands
            // because the condition owns its expressions and the WHEN keeps its own. For 3 THRU 7,
            // a subject of 5 matches; with NOT the jump to fail is taken when the range holds, so
            // 5 then fails.
            range.kind = Condition::Kind::And;
            range.where = o.where;
            range.a = std::make_unique<Condition>();
            range.a->kind = Condition::Kind::Relation;
            range.a->where = o.where;
            range.a->left = clone(*subject.value);
            range.a->relation = Relation::GreaterEqual;
            range.a->right = clone(*o.value);
            range.b = std::make_unique<Condition>();
            range.b->kind = Condition::Kind::Relation;
            range.b->where = o.where;
            range.b->left = clone(*subject.value);
            range.b->relation = Relation::LessEqual;
            range.b->right = clone(*o.thru);
            jump(range, o.negated, fail);
          }
          continue;
        }
        // Subjects TRUE, FALSE or a condition meet objects TRUE, FALSE or conditions.
        bool subject_true = subject.kind != S::False;
        if (subject.kind == S::Condition) {
          if (o.kind == O::Condition || o.kind == O::Value) {
            d_.error(o.where, "WHEN needs TRUE, FALSE or ANY for a condition subject");
            continue;
          }
          jump(*subject.condition, o.kind == O::True ? false : true, fail);
          continue;
        }
        if (o.kind == O::True || o.kind == O::False) {
          // Both sides are constants, so the outcome is known now: equal ones need no code, and
          // unequal ones become a plain jump.
          if ((o.kind == O::True) != subject_true) emit("goto " + fail);
          continue;
        }
        if (!o.condition) {
          d_.error(o.where, "WHEN needs a condition for a TRUE or FALSE subject");
          continue;
        }
        jump(*o.condition, !subject_true, fail);
      }
      emit("goto " + body);
      place(fail);
    }
    emit("goto " + next);
    place(body);
    statements(w.body);
    emit("goto " + done);
    place(next);
  }
  statements(s.when_other);
  place(done);
}

// ---- GO TO and ALTER ---------------------------------------------------------------

void Generator::go_to(const Statement& s) {
  std::vector<std::string> targets;
  for (size_t k = 0; k < s.procedures.size(); ++k) {
    std::string start, end;
    // Each name is looked up before any code goes out, so an unknown procedure leaves no partial
    // transfer behind.
    if (!find_procedure(s.procedures[k], s.procedure_places[k], start, end)) return;
    targets.push_back(start);
  }
  if (!s.depending) {
    transfer(targets[0]);
    return;
  }
  if (targets.size() > 127) {
    d_.error(s.where, "GO TO DEPENDING ON with more than 127 procedures");
    return;
  }
  Field value;
  if (!field(*s.depending, value)) return;
  if (!value.numeric || value.scale) {
    d_.error(s.depending->where, "DEPENDING ON needs an integer item");
    return;
  }
  std::string cell = permanent_cell();
  binary_to_cell(value, cell);
  emit(depending_instruction(cell, targets));
}

void Generator::alter(const Statement& s) {
  // The procedures come in pairs, the altered paragraph and then its new target. A pair with an
  // error is passed over and the rest are still handled.
  for (size_t k = 0; k + 1 < s.procedures.size(); k += 2) {
    std::string p_start, p_end, t_start, t_end;
    if (!find_procedure(s.procedures[k], s.procedure_places[k], p_start, p_end)) continue;
    if (!find_procedure(s.procedures[k + 1], s.procedure_places[k + 1], t_start, t_end)) continue;
    if (p_start[0] == 'S') {
      d_.error(s.procedure_places[k], "ALTER names a paragraph, not the section " + s.procedures[k]);
      continue;
    }
    alter_instruction(s.procedure_places[k], s.procedures[k], p_start, t_start);
  }
}

// ---- DISPLAY -------------------------------------------------------------------------

// The fields that show one DISPLAY operand: binary and packed items as
// their digits after a sign (and a decimal point), the rest as stored.
bool Generator::display_operand(const Operand& o, unsigned flags, std::vector<Field>& parts) {
  Field f;
  // A counter rather than a flag, so that nested uses do not switch each other off. It lets
  // modified_field() accept a length known only at run time, and it must be lowered before any
  // return.
  ++dynamic_allowed_;
  const bool found = operand_field(o, nullptr, f);
  --dynamic_allowed_;
  if (!found) return false;
  if ((flags & 1) && variable_length(f)) {
    d_.not_supported(o.where, "DISPLAY UPON PRINTER of a group holding OCCURS DEPENDING ON");
    return false;
  }
  if (!current_length(f, o.where)) return false;
  if (!f.length_cell.empty() && (flags & 1)) {
    d_.not_supported(o.where, "DISPLAY UPON PRINTER of a reference modification of variable length");
    return false;
  }
  if (f.figurative) {
    f.length = 1;
  } else if (f.numeric && o.is_literal()) {
    // A numeric literal shows as written.
    f.ref = constant(o.literal.text);
    f.length = int(o.literal.text.size());
  } else if (f.numeric && (f.storage == Storage::Binary || f.storage == Storage::Packed)) {
    // Binary and packed items show their digits, after a sign when signed.
    Field t = temporary(f.storage == Storage::Binary ? std::max(1, f.digits) : f.digits, f.scale, f.is_signed);
    if (f.is_signed) t.kind = kKindLeadingSeparate;
    numeric_store(f, t);
    if (f.scale > 0 && f.scale <= f.digits) {
      // Decimal places show after a decimal point, as GnuCOBOL shows them.
      Field whole = t, point = t, fraction = t;
      // An unsigned item of 5 digits with scale 2 that holds 123.45 is stored as 12345 and shown
      // as three parts: 123, the point and 45. With as many decimal places as digits and no sign,
      // the whole part is empty and left out.
      whole.length = t.length - f.scale;
      point.ref = constant(program_.special.decimal_comma ? "," : ".");
      point.length = 1;
      fraction.ref = offset_ref(t.ref, whole.length);
      fraction.length = f.scale;
      if (whole.length > 0) parts.push_back(whole);
      parts.push_back(point);
      parts.push_back(fraction);
      return true;
    }
    f = t;
  }
  parts.push_back(f);
  return true;
}

void Generator::display(const Statement& s) {
  if (s.screen) return screen_display(s);
  unsigned flags = 0;
  if (!s.upon.empty()) {
    std::string device = s.upon;
    auto m = program_.special.mnemonics.find(s.upon);
    if (m != program_.special.mnemonics.end()) device = m->second;
    if (device == "PRINTER" || device == "SYSLIST") flags |= 1;
    else if (device != "CONSOLE" && device != "SYSOUT" && device != "SYSERR") {
      d_.error(s.where, "DISPLAY UPON " + s.upon + ": not CONSOLE, SYSOUT or PRINTER");
      return;
    }
  }
  // The operands are turned into parts before any is shown, because only the last part may end the
  // line and one operand can give three parts.
  std::vector<Field> parts;
  for (const Operand& o : s.sources)
    if (!display_operand(o, flags, parts)) return;
  for (size_t k = 0; k < parts.size(); ++k) {
    bool last = k + 1 == parts.size();
    if (!parts[k].length_cell.empty()) {
      const Field& f = parts[k];
      unless_empty(f, s.where, [&] { dynamic_display(f, flags); }, [] {});
      // How many characters the loop shows is not known here, so none of them can carry the end of
      // line. A separate display of length 0 ends it, whether or not the part was empty.
      if (last && !s.no_advancing) emit(".word " + word_text(0x6800 | flags | 0x10u) + ", 0, " + f.ref + ", 0");
      continue;
    }
    const Field& f = parts[k];
    // Long fields go out in pieces of at most 2047 bytes: 5000 bytes become 2047, 2047 and 906,
    // with the end of line on the last. A field of length 0 still gets one instruction, or its end
    // of line would be missing.
    for (int done = 0; done < f.length || (f.length == 0 && done == 0);) {
      int n = std::min(f.length - done, 2047);
      std::string r = done ? offset_ref(f.ref, done) : f.ref;
      if (r.empty()) { d_.not_supported(s.where, "DISPLAY of a subscripted item longer than 2047 bytes"); return; }
      bool end_line = last && done + n >= f.length && !s.no_advancing;
      emit(".word " + word_text(0x6800 | flags | (end_line ? 0x10u : 0u)) + ", " + word_text(unsigned(n)) + ", " + r +
           ", 0");
      done += n;
      if (n == 0) break;
    }
  }
}

// ---- SET ------------------------------------------------------------------------------

void Generator::set(const Statement& s) {
  if (s.set_mode == "TRUE") {
    for (const Target& t : s.targets) {
      DataItem* item = unmodified(t.ref) ? layout_.resolve(t.ref, d_) : nullptr;
      if (!item) continue;
      if (item->level != 88) {
        d_.error(t.ref.where, t.ref.name + " is not a condition name");
        continue;
      }
      // The copy keeps the subscripts written after the condition-name, so the right occurrence of
      // its parent item is set. The value moved is the low end of the first VALUE entry: for
      // VALUES 5 THRU 9 the item becomes 5.
      Reference variable = t.ref;
      variable.item = item->parent;
      Field dst, src;
      if (!field(variable, dst)) continue;
      src = literal_field(item->conditions.front().low, &dst);
      move(src, dst, s.where);
    }
    return;
  }
  const Operand& value = s.sources[0];
  std::vector<Field> binary_targets;
  for (const Target& t : s.targets) {
    Field dst;
    if (!field(t.ref, dst)) return;
    if (!dst.numeric) {
      d_.error(t.ref.where, "SET needs an index or a numeric item");
      return;
    }
    // Binary integers are gathered for one instruction that stores to them all. Other numeric
    // items are moved to at once, and only SET TO is open to them.
    if (dst.storage == Storage::Binary && dst.scale == 0) {
      binary_targets.push_back(dst);
      continue;
    }
    if (s.set_mode != "TO") {
      d_.error(t.ref.where, "SET UP BY and DOWN BY need an index");
      return;
    }
    Field src;
    if (!operand_field(value, &dst, src)) return;
    move(src, dst, s.where);
  }
  if (binary_targets.empty()) return;
  std::string v;
  if (value.is_literal()) {
    if (!value.literal.numeric || value.literal.scale() != 0) {
      d_.error(value.where, "SET needs an integer value");
      return;
    }
    long n = value.literal.integer_value(100000) * (value.literal.negative() ? -1 : 1);
    // The bounds take in both readings of a 16-bit word, signed from -32768 and unsigned up to
    // 65535.
    if (n < -32768 || n > 65535) {
      d_.error(value.where, "SET value does not fit a 16-bit index");
      return;
    }
    v = "#" + std::to_string(n);
  } else {
    Field src;
    if (!operand_field(value, nullptr, src)) return;
    if (!src.numeric || src.scale) {
      d_.error(value.where, "SET needs an integer value");
      return;
    }
    v = permanent_cell();
    binary_to_cell(src, v);
  }
  std::string op = s.set_mode == "TO" ? "set_store" : s.set_mode == "UP" ? "set_add" : "set_subtract";
  std::string line = op + " " + v;
  for (const Field& f : binary_targets) line += ", " + f.ref;
  emit(line);
}

}  // namespace cobolc
