// The parser's rules for the PROCEDURE DIVISION: sections, paragraphs,
// sentences and the statements.
#include <set>

#include "parser_internal.h"

namespace cobolc {

namespace {

// Holds words that divide or close a statement (ELSE, WHEN, END-IF) beside those that begin one.
// at_verb filters these out again, but at_paragraph_header needs them: in a set without END-IF, an
// "END-IF." standing alone after a period would be read as a paragraph name.
const std::set<std::string>& verbs() {
  static const std::set<std::string> kVerbs = {
      "ACCEPT", "ADD", "ALTER", "CALL", "CANCEL", "CLOSE", "COMPUTE", "CONTINUE", "DELETE", "DISPLAY", "DIVIDE",
      "ELSE", "END-IF", "ENTER", "EVALUATE", "EXIT", "GO", "GOBACK", "IF", "INITIALIZE", "INSPECT", "MERGE",
      "MOVE", "MULTIPLY", "NEXT", "OPEN", "PERFORM", "READ", "RELEASE", "RETURN", "REWRITE", "SEARCH", "SET",
      "SORT", "START", "STOP", "STRING", "SUBTRACT", "UNSTRING", "USE", "WRITE", "EXHIBIT", "READY", "RESET",
      "END-EVALUATE", "END-PERFORM", "WHEN"};
  return kVerbs;
}

// Verbs the compiler reads but does not translate yet; each is skipped to
// its END- word or the end of the sentence.
const std::set<std::string>& unsupported_verbs() {
  // Each name here must also be in verbs(), or operand lists and recover() would run past it as if
  // it were a data name. USE lands here when it is met as an ordinary statement; the USE that
  // follows a section header in the declaratives is read by use_sentence.
  static const std::set<std::string> kVerbs = {"SORT", "MERGE", "RELEASE", "RETURN", "ENTER", "USE", "EXHIBIT"};
  return kVerbs;
}

}  // namespace

// Tells operand lists, which have no separator of their own, where the next statement begins: in
// "MOVE A TO B C DISPLAY D" the targets stop at DISPLAY. The words left out end a list through
// at_statement_end instead.
bool Parser::at_verb() const { return at(TokenKind::Word) && verbs().count(peek().text) && !at("WHEN") && !at("ELSE") && !at("END-IF") && !at("END-EVALUATE") && !at("END-PERFORM"); }

// A paragraph or section header: a name in area A followed by a period or
// by SECTION.
bool Parser::at_paragraph_header() const {
  // Paragraph names may be all digits, so a number token can be a header too.
  if (!at(TokenKind::Word) && !at(TokenKind::Number)) return false;
  if (at("SECTION", 1)) return true;
  if (!at(TokenKind::Period, 1)) return false;
  // In area A, or (written further right) a name that is not a verb and
  // starts a sentence.
  if (peek().in_area_a) return true;
  // In "MOVE A TO B. NEXT-STEP." the word NEXT-STEP has a period on both sides and is a header,
  // while B follows TO and is not. "GOBACK." after a period stays a statement because it is in
  // verbs(). The test on i_ keeps the look back inside the token list.
  return i_ > 0 && t_[i_ - 1].kind == TokenKind::Period && !verbs().count(peek().text);
}

// Whether the statements of a branch end here.
bool Parser::at_statement_end() const {
  // Nothing is consumed here: whoever opened the branch looks at the token that ended it and takes
  // it or leaves it to the statement further out.
  if (at(TokenKind::Period) || at_end_of_text()) return true;
  const Token& tok = peek();
  // A number or literal that is not a header does not end the branch; statement() then reports it.
  if (tok.kind != TokenKind::Word) return at_paragraph_header();
  // Any END- word ends every open branch, not just its own. In "IF A = B READ F AT END MOVE 1 TO E
  // END-IF" the AT END branch stops at END-IF, the READ does not find its END-READ and leaves the
  // word, and the IF takes it.
  if (tok.text.rfind("END-", 0) == 0 || at_end_of_declaratives()) return true;
  if (tok.is("ELSE") || tok.is("WHEN") || tok.is("INVALID") || tok.is("EXCEPTION") || tok.is("OVERFLOW")) return true;
  // ON, SIZE, NOT and AT have other uses inside statements, so the word after them decides whether
  // an exception phrase starts here.
  if (tok.is("ON") && (at("SIZE", 1) || at("EXCEPTION", 1) || at("OVERFLOW", 1))) return true;
  if (tok.is("SIZE") && at("ERROR", 1)) return true;
  if (tok.is("NOT") && (at("ON", 1) || at("SIZE", 1) || at("AT", 1) || at("INVALID", 1) || at("EXCEPTION", 1) ||
                          at("OVERFLOW", 1))) return true;
  if (tok.is("AT") && (at("END", 1) || at("END-OF-PAGE", 1) || at("EOP", 1))) return true;
  return at_paragraph_header();
}

// Skips to the next verb or past the next period, so that one mistake gives one message.
void Parser::recover() {
  // A period is consumed, since it closes the broken sentence, but a verb or header is left in
  // place so that the caller parses it next.
  while (!at_end_of_text()) {
    if (at(TokenKind::Period)) {
      next();
      return;
    }
    if (at_verb() || at_paragraph_header()) return;
    next();
  }
}

// PROCEDURE DIVISION [USING name...] . [DECLARATIVES ...] { section | paragraph | sentence }...
void Parser::procedure_division(Program& p) {
  // Two tokens are taken without a test, so the caller must already stand at PROCEDURE DIVISION.
  next();
  next();
  try {
    if (accept("USING")) {
      while (at(TokenKind::Word)) {
        // BY REFERENCE leaves no trace in the program: the names after it are stored just like
        // names without it.
        if (accept("BY")) {
          if (!accept("REFERENCE")) {
            if (at("VALUE") || at("CONTENT")) fail_at(peek().where, "USING BY " + peek().text + " not supported");
          }
          continue;
        }
        p.using_items.push_back(reference());
      }
    }
    expect(TokenKind::Period, "period after PROCEDURE DIVISION");
  } catch (const ParseError&) {
    // A bad USING phrase costs just the header; the body is still parsed and checked.
    skip_to_period();
  }
  // DECLARATIVES . {section USE sentence paragraphs}... END DECLARATIVES .
  bool in_declaratives = false;
  if (at("DECLARATIVES")) {
    const Location where = next().where;
    if (!accept(TokenKind::Period)) d_.error(where, "period expected after DECLARATIVES");
    p.has_declaratives = in_declaratives = true;
  }
  // Name of the section being read, copied into each paragraph that follows. It is cleared at END
  // DECLARATIVES so that later paragraphs do not count as part of the last declarative section.
  std::string section;
  while (!at_end_of_text() && !(at("END") && at("PROGRAM", 1))) {
    if (in_declaratives && at_end_of_declaratives()) {
      const Location where = next().where;
      next();
      if (!accept(TokenKind::Period)) d_.error(where, "period expected after END DECLARATIVES");
      // A section covers the paragraphs from first_paragraph up to but not including
      // end_paragraph. The end is known only when the next section, END DECLARATIVES or the end of
      // the program is reached, so it is filled in at those three places.
      if (!p.sections.empty()) p.sections.back().end_paragraph = p.paragraphs.size();
      // Sections with an index below this count are declaratives, the rest ordinary code.
      p.declarative_sections = p.sections.size();
      in_declaratives = false;
      section.clear();
      continue;
    }
    if (in_declaratives && p.sections.empty() && !(at_paragraph_header() && at("SECTION", 1))) {
      d_.error(peek().where, "DECLARATIVES begin with a section");
      while (!at_end_of_text() && !at_end_of_declaratives() && !(at_paragraph_header() && at("SECTION", 1))) next();
      continue;
    }
    if (at_paragraph_header()) {
      const Token& name = next();
      if (accept("SECTION")) {
        SectionHeader h;
        h.where = name.where;
        h.name = name.text;
        if (at(TokenKind::Number)) {
          h.segment = std::atoi(next().text.c_str());
          if (h.segment < 0 || h.segment > 99) d_.error(h.where, "segment number must be 0 to 99");
        }
        if (!accept(TokenKind::Period)) d_.error(peek().where, "period expected after SECTION");
        // Taken before the section's own paragraph is added, so the range includes it. With 3
        // paragraphs so far and two named ones in the new section, the section gets
        // first_paragraph 3 and in the end end_paragraph 6: its own, then the two named.
        h.first_paragraph = p.paragraphs.size();
        if (!p.sections.empty()) p.sections.back().end_paragraph = p.paragraphs.size();
        p.sections.push_back(h);
        section = h.name;
        // A section's own statements go into a paragraph of its name.
        Paragraph para;
        // The paragraph's name stays empty and just its section is set. It is added even when no
        // statement follows the header, so first_paragraph refers to an existing entry.
        para.where = name.where;
        para.section = section;
        p.paragraphs.push_back(std::move(para));
        // Must come after the section is pushed, because use_sentence takes the index of the last
        // section as the one its USE belongs to.
        if (in_declaratives) use_sentence(p);
        continue;
      }
      next();  // the period
      Paragraph para;
      para.where = name.where;
      para.name = name.text;
      para.section = section;
      p.paragraphs.push_back(std::move(para));
      continue;
    }
    // Statements written before any header need a paragraph to go into; this one has neither name
    // nor section.
    if (p.paragraphs.empty()) {
      Paragraph para;
      para.where = peek().where;
      p.paragraphs.push_back(std::move(para));
    }
    // One sentence: statements up to the period.
    Statements& into = p.paragraphs.back().statements;
    // The reference taken above stays valid because parsing a sentence adds no paragraphs; a push
    // to p.paragraphs between the two could move the list it points into.
    Statements sentence = statements(true);
    for (Statement& s : sentence) into.push_back(std::move(s));
    if (at(TokenKind::Period)) {
      // The period becomes a statement of its own, so the paragraph's flat list still shows where
      // each sentence ends, which is where NEXT SENTENCE has to continue.
      Statement end;
      end.kind = Statement::Kind::SentenceEnd;
      end.where = next().where;
      into.push_back(std::move(end));
    } else if (!at_end_of_text() && !at_paragraph_header() && !(in_declaratives && at_end_of_declaratives())) {
      // A stray terminator (ELSE or END-IF without its IF, WHEN outside EVALUATE).
      d_.error(peek().where, "'" + peek().text + "' does not belong here");
      // statements() stops before such a word without consuming it, so leaving it here would make
      // the loop meet it again without end.
      next();
    }
  }
  if (in_declaratives) d_.error(peek().where, "END DECLARATIVES expected");
  // When no section follows the declaratives, the last section was already closed at END
  // DECLARATIVES. Setting its end again would stretch it over the ordinary paragraphs.
  if (p.sections.size() > p.declarative_sections) p.sections.back().end_paragraph = p.paragraphs.size();
  // Runs last because a PERFORM or GO TO may name a paragraph that comes later in the text, so
  // every name must be known first.
  qualify_procedure_names(p, d_);
}

// statements := { statement } up to a period or a word that ends a branch
Statements Parser::statements(bool) {
  // Collects the statements of one branch or sentence and is re-entered through statement() for
  // each nested one. A ParseError is caught inside the loop, so the branch goes on after a bad
  // statement and depth_ is lowered again on the way out.
  Statements out;
  ++depth_;
  while (!at_statement_end()) {
    // The limit guards the call stack. Skipping to the period rather than throwing lets the
    // enclosing statement lists end there too, as a period ends them all.
    if (depth_ > 100) {
      d_.error(peek().where, "statements nested too deeply");
      while (!at_end_of_text() && !at(TokenKind::Period)) next();
      break;
    }
    const size_t start = i_;
    try {
      out.push_back(statement());
    } catch (const ParseError&) {
      // The failed statement was never added to the list, so what it had read so far is dropped as
      // a whole.
      recover();
      if (i_ == start) next();  // the parse always moves on
    }
  }
  --depth_;
  return out;
}

// The terminator is optional: if the next word is another one, nothing is consumed and no error is
// given, which lets a period or an outer END- word close the statement.
void Parser::end_scope(const char* terminator) { accept(terminator); }

// Takes the verb itself and hands the rest to the method for that verb, which therefore starts at
// the word after it and finds the verb in s.verb where it needs it. A failure leaves by
// ParseError, to be caught in statements().
Statement Parser::statement() {
  Statement s;
  const Token& head = peek();
  s.where = head.where;
  s.verb = head.text;
  // An abbreviated relation such as "A = 1 OR 2" borrows from the relation before it. Clearing the
  // pointer keeps a condition from borrowing from an earlier statement, whose conditions may no
  // longer exist.
  last_relation_ = nullptr;
  if (head.kind != TokenKind::Word) fail("a statement expected");
  const std::string w = head.text;
  if (unsupported_verbs().count(w)) {
    // Reports once and returns normally, so no recovery follows. Everything up to the END- word,
    // the period or a header is passed over, including other verbs and an ELSE: in "IF A = B
    // RELEASE R ELSE MOVE 1 TO C." the ELSE part is skipped as well.
    next();
    d_.not_supported(head.where, w + " statement");
    s.kind = Statement::Kind::Unsupported;
    const std::string end = "END-" + w;
    while (!at_end_of_text() && !at(TokenKind::Period) && !at_paragraph_header()) {
      if (at(end.c_str())) { next(); break; }
      next();
    }
    return s;
  }
  next();
  if (w == "OPEN" || w == "CLOSE" || w == "READ" || w == "WRITE" || w == "REWRITE" || w == "DELETE" || w == "START") {
    file_statement(s);
  } else if (w == "INSPECT" || w == "STRING" || w == "UNSTRING" || w == "SEARCH") {
    text_statement(s, w);
  } else if (w == "MOVE") {
    s.kind = Statement::Kind::Move;
    if (accept("CORRESPONDING") || accept("CORR")) s.corresponding = true;
    s.sources.push_back(operand());
    expect("TO");
    while (at(TokenKind::Word) && !at_statement_end() && !at_verb()) s.targets.push_back({reference(), false});
    if (s.targets.empty()) fail("a receiving item expected");
    // Matching the fields of two groups needs exactly one receiver and a source that is an item.
    if (s.corresponding && (s.targets.size() != 1 || s.sources[0].is_literal()))
      fail_at(s.where, "MOVE CORRESPONDING takes one group item to one group item");
  } else if (w == "ADD" || w == "SUBTRACT" || w == "MULTIPLY" || w == "DIVIDE" || w == "COMPUTE") {
    s.kind = w == "ADD" ? Statement::Kind::Add : w == "SUBTRACT" ? Statement::Kind::Subtract
           : w == "MULTIPLY" ? Statement::Kind::Multiply : w == "DIVIDE" ? Statement::Kind::Divide
                                                          : Statement::Kind::Compute;
    arithmetic(s);
  } else if (w == "IF") {
    s.kind = Statement::Kind::If;
    s.condition = condition();
    accept("THEN");
    // Tested before statements() is called, so the branch holds this one entry and nothing more.
    // Words after it that are not ELSE or END-IF are read as statements following the IF.
    if (at("NEXT") && at("SENTENCE", 1)) {
      Statement ns;
      ns.kind = Statement::Kind::NextSentence;
      ns.where = next().where;
      next();
      s.then_branch.push_back(std::move(ns));
    } else {
      s.then_branch = statements(false);
    }
    // An ELSE goes to the innermost IF still open, since that one's branch stops at it first. In
    // "IF A IF B X ELSE Y END-IF END-IF" the Y belongs to IF B.
    if (accept("ELSE")) {
      if (at("NEXT") && at("SENTENCE", 1)) {
        Statement ns;
        ns.kind = Statement::Kind::NextSentence;
        ns.where = next().where;
        next();
        s.else_branch.push_back(std::move(ns));
      } else {
        s.else_branch = statements(false);
      }
    }
    end_scope("END-IF");
  } else if (w == "EVALUATE") {
    s.kind = Statement::Kind::Evaluate;
    evaluate(s);
  } else if (w == "PERFORM") {
    s.kind = Statement::Kind::Perform;
    perform(s);
  } else if (w == "GO") {
    s.kind = Statement::Kind::GoTo;
    accept("TO");
    while (at_procedure_name() && !at("DEPENDING") && !at_statement_end() && !at_verb()) {
      // procedure_places runs parallel to procedures: the same index gives the name and where it
      // was written.
      s.procedure_places.push_back(peek().where);
      s.procedures.push_back(procedure_name("procedure name"));
    }
    if (accept("DEPENDING")) {
      accept("ON");
      s.depending = reference();
      if (s.procedures.empty()) fail_at(s.where, "GO TO DEPENDING needs procedure names");
    } else if (s.procedures.size() != 1) {
      // Without DEPENDING exactly one name must have been read; none and several get their own
      // messages.
      if (s.procedures.empty()) fail_at(s.where, "GO TO without a procedure name not supported");
      fail_at(s.where, "GO TO with several procedures needs DEPENDING ON");
    }
  } else if (w == "ALTER") {
    s.kind = Statement::Kind::Alter;
    // Names are stored in pairs, the altered paragraph and then its new destination. "ALTER P1 TO
    // PROCEED TO P2 P3 TO P4" gives P1, P2, P3, P4, so the list always has an even length here.
    do {
      s.procedure_places.push_back(peek().where);
      s.procedures.push_back(procedure_name("paragraph name"));
      expect("TO");
      accept("PROCEED");
      accept("TO");
      s.procedure_places.push_back(peek().where);
      s.procedures.push_back(procedure_name("paragraph name"));
    } while (at_procedure_name() && !at_statement_end() && !at_verb());
  } else if (w == "EXIT") {
    s.kind = Statement::Kind::Exit;
    if (accept("PROGRAM")) s.kind = Statement::Kind::ExitProgram;
    else if (at("PERFORM") || at("PARAGRAPH") || at("SECTION")) fail_at(peek().where, "EXIT " + peek().text + " not supported");
  } else if (w == "GOBACK") {
    s.kind = Statement::Kind::ExitProgram;
    s.verb = "GOBACK";
  } else if (w == "CONTINUE") {
    s.kind = Statement::Kind::Continue;
  } else if (w == "NEXT") {
    expect("SENTENCE");
    s.kind = Statement::Kind::NextSentence;
  } else if (w == "STOP") {
    if (accept("RUN")) {
      s.kind = Statement::Kind::StopRun;
    } else {
      s.kind = Statement::Kind::StopLiteral;
      // A word is let through because a figurative constant such as ZERO is a literal written as a
      // word; a data name is turned away once operand() has classified it.
      if (!at(TokenKind::String) && !at(TokenKind::Number) && !at(TokenKind::Word)) fail("RUN or a literal expected after STOP");
      s.sources.push_back(operand());
      if (!s.sources.back().is_literal()) fail_at(s.where, "STOP needs RUN or a literal");
    }
  } else if (w == "DISPLAY") {
    s.kind = Statement::Kind::Display;
    display(s);
  } else if (w == "ACCEPT") {
    s.kind = Statement::Kind::Accept;
    // A left parenthesis means a screen position comes before the item, so no target is read yet
    // and the empty list sends the statement to screen_accept.
    if (!at(TokenKind::LeftParen)) s.targets.push_back({reference(), false});
    if (s.targets.empty() || at_accept_screen_phrase()) screen_accept(s);
    else if (accept("FROM")) s.from = expect_name("DATE, DAY, DAY-OF-WEEK, TIME, ESCAPE KEY or a mnemonic name");
    // ACCEPT ... FROM DATE YYYYMMDD, FROM DAY YYYYDDD: the year with its century.
    if ((s.from == "DATE" && accept("YYYYMMDD")) || (s.from == "DAY" && accept("YYYYDDD")) ||
        (s.from == "ESCAPE" && accept("KEY")))
      s.from += " " + t_[i_ - 1].text;
    end_scope("END-ACCEPT");
  } else if (w == "SET") {
    s.kind = Statement::Kind::Set;
    set(s);
  } else if (w == "INITIALIZE") {
    s.kind = Statement::Kind::Initialize;
    while (at(TokenKind::Word) && !at("REPLACING") && !at_statement_end() && !at_verb()) s.targets.push_back({reference(), false});
    if (s.targets.empty()) fail("an item to initialize expected");
    if (accept("REPLACING")) initialize_replacing(s);
  } else if (w == "CALL") {
    s.kind = Statement::Kind::Call;
    call(s);
  } else if (w == "CANCEL") {
    s.kind = Statement::Kind::Cancel;
    cancel(s);
  } else if (w == "READY" || w == "RESET") {
    expect("TRACE");
    // The statement is checked but takes the kind of CONTINUE; just the verb text still says which
    // form was written.
    s.kind = Statement::Kind::Continue;
    s.verb = w + " TRACE";
  } else if (w == "ELSE" || w == "WHEN" || w.rfind("END-", 0) == 0) {
    fail_at(head.where, "'" + w + "' does not belong here");
  } else {
    fail_at(head.where, "'" + w + "' is not a statement");
  }
  return s;
}

// ADD {x}... TO {y [ROUNDED]}... | ADD {x}... TO y GIVING {z [ROUNDED]}... | ADD {x}... GIVING ...
// SUBTRACT {x}... FROM {y [ROUNDED]}... [GIVING ...]
// MULTIPLY x BY {y [ROUNDED]}... [GIVING ...]
// DIVIDE x INTO {y [ROUNDED]}... [GIVING ... [REMAINDER r]] | DIVIDE x BY y GIVING ... [REMAINDER r]
// COMPUTE {y [ROUNDED]}... = expression
// ... [[ON] SIZE ERROR statements] [NOT [ON] SIZE ERROR statements] [END-verb]
void Parser::arithmetic(Statement& s) {
  // Splits the operands into sources, by, targets and remainder according to the verb, then reads
  // the SIZE ERROR phrases. In the GIVING forms the targets only receive the result; otherwise,
  // COMPUTE aside, they are operands as well.
  const std::string end = "END-" + s.verb;
  if (s.kind == Statement::Kind::Compute) {
    while (at(TokenKind::Word) && !at("EQUAL")) s.targets.push_back(target());
    if (s.targets.empty()) fail("a receiving item expected");
    if (!accept(TokenKind::Equal) && !accept("EQUAL")) fail("= expected");
    s.expression = expression();
  } else {
    if (accept("CORRESPONDING") || accept("CORR")) {
      if (s.kind != Statement::Kind::Add && s.kind != Statement::Kind::Subtract)
        fail_at(s.where, s.verb + " CORRESPONDING not supported");
      // Returns at once, so neither the ZERO conversion nor the SIZE ERROR and END- handling at
      // the end of this method runs for this form.
      arithmetic_corresponding(s);
      return;
    }
    std::optional<Operand> giving_operand;  // ADD/SUBTRACT ... TO/FROM literal GIVING
    // Null for DIVIDE, which has its own branch below and never looks at it.
    const char* link = s.kind == Statement::Kind::Add ? "TO" : s.kind == Statement::Kind::Subtract ? "FROM"
                     : s.kind == Statement::Kind::Multiply ? "BY" : nullptr;
    if (s.kind == Statement::Kind::Divide) {
      s.sources.push_back(operand());
      // divide_into records which operand is the dividend. "DIVIDE 5 INTO 20 GIVING C" and "DIVIDE
      // 20 BY 5 GIVING C" both give 4, but the first has 5 in sources and 20 in by, the second 20
      // in sources and 5 in by.
      if (accept("INTO")) s.divide_into = true;
      else if (accept("BY")) s.divide_into = false;
      else fail("INTO or BY expected");
      Operand second = operand();
      if (s.divide_into && !at("GIVING")) {
        // DIVIDE x INTO y [ROUNDED]...: each y is dividend and receiver.
        if (!second.ref) fail_at(second.where, "DIVIDE ... INTO a literal needs GIVING");
        s.targets.push_back({*second.ref, accept("ROUNDED")});
        while (at(TokenKind::Word) && !at_statement_end() && !at_verb()) s.targets.push_back(target());
      } else {
        s.by = std::move(second);
        if (!at("GIVING")) fail("GIVING expected");
      }
    } else {
      while (at_operand_start() && !at(link) && !at("GIVING")) s.sources.push_back(operand());
      if (s.sources.empty()) fail("an operand expected");
      if (s.kind == Statement::Kind::Multiply && s.sources.size() != 1) fail_at(s.where, "MULTIPLY takes one operand before BY");
      if (s.kind == Statement::Kind::Add && at("GIVING")) {
        // ADD a b GIVING c
      } else {
        if (!accept(link)) fail(std::string(link) + " expected");
        if (s.kind == Statement::Kind::Multiply) {
          // In the form without GIVING the same item is both by and the first target: "MULTIPLY 2
          // BY A B" stores by as A and the targets as A and B.
          s.by = operand();
          if (s.by->ref && !at("GIVING")) {
            // MULTIPLY x BY y [ROUNDED]...: each y is multiplied in place.
            s.targets.push_back({*s.by->ref, accept("ROUNDED")});
            while (at(TokenKind::Word) && !at("GIVING") && !at_statement_end() && !at_verb()) s.targets.push_back(target());
          } else if (!at("GIVING")) {
            fail_at(s.where, "MULTIPLY ... BY a literal needs GIVING");
          }
        } else if (at(TokenKind::Number) || at(TokenKind::String) || at("ZERO") || at("ZEROS") || at("ZEROES")) {
          // ADD a TO 5 GIVING c, SUBTRACT a FROM 20 GIVING c: a literal
          // after TO or FROM is one more operand and needs GIVING.
          giving_operand = operand();
          if (!at("GIVING")) fail_at(giving_operand->where, std::string("a literal after ") + link + " needs GIVING");
        } else {
          while (at(TokenKind::Word) && !at("GIVING") && !at_statement_end() && !at_verb()) s.targets.push_back(target());
          if (s.targets.empty() && !at("GIVING")) fail("a receiving item expected");
        }
      }
    }
    if (accept("GIVING")) {
      s.giving = true;
      // Here the second operand is already in by. A target can still have been read, as in
      // "MULTIPLY A BY B ROUNDED GIVING C", and B must not receive the result.
      if (s.kind == Statement::Kind::Multiply || s.kind == Statement::Kind::Divide) s.targets.clear();
      if (s.kind == Statement::Kind::Add || s.kind == Statement::Kind::Subtract) {
        // ADD a TO b GIVING c: b is one more operand.
        for (Target& t : s.targets) {
          Operand o;
          o.where = t.ref.where;
          o.ref = t.ref;
          s.sources.push_back(o);
        }
        // The operand after TO or FROM ends up last in sources, whether it was an item or a
        // literal. "SUBTRACT 3 4 FROM 20 GIVING D" gives sources 3, 4, 20 and target D, so the
        // value subtracted from is the last one and D becomes 13.
        if (giving_operand) s.sources.push_back(*giving_operand);
        s.targets.clear();
      }
      while (at(TokenKind::Word) && !at("REMAINDER") && !at_statement_end() && !at_verb()) s.targets.push_back(target());
      if (s.targets.empty()) fail("a receiving item expected after GIVING");
      if (accept("REMAINDER")) {
        if (s.kind != Statement::Kind::Divide) fail_at(s.where, "REMAINDER belongs to DIVIDE");
        s.remainder = target();
        if (s.targets.size() != 1) fail_at(s.where, "DIVIDE ... REMAINDER takes one GIVING item");
      }
    }
  }
  // ZERO as an operand of arithmetic is the number 0.
  auto number_zero = [](Operand& o) {
    // Applies to sources and by; the operands of COMPUTE live in its expression and are not
    // changed here.
    if (o.is_literal() && o.literal.figurative == Figurative::Zero) {
      o.literal.numeric = true;
      o.literal.figurative = Figurative::None;
      o.literal.text = "0";
    }
  };
  for (Operand& o : s.sources) number_zero(o);
  if (s.by) number_zero(*s.by);
  size_error_phrases(s);
  end_scope(end.c_str());
}

// [[ON] SIZE ERROR statements] [NOT [ON] SIZE ERROR statements]
void Parser::size_error_phrases(Statement& s) {
  size_t save = i_;
  accept("ON");
  if (accept("SIZE")) {
    expect("ERROR");
    // Set by either phrase, so a NOT ON SIZE ERROR alone also marks the statement as one whose
    // overflow matters.
    s.has_size_error = true;
    s.on_size_error = statements(false);
  } else {
    i_ = save;
  }
  // The NOT may belong to an outer statement. In "READ F AT END ADD 1 TO N NOT AT END DISPLAY N"
  // the ADD takes the NOT, finds no SIZE and steps back, so the READ still sees its own NOT AT
  // END.
  save = i_;
  if (accept("NOT")) {
    accept("ON");
    if (accept("SIZE")) {
      expect("ERROR");
      s.has_size_error = true;
      s.not_on_size_error = statements(false);
    } else {
      i_ = save;
    }
  }
}

// PERFORM procedure [THRU procedure] [times | until | varying]
// PERFORM [times | until | varying] statements END-PERFORM
//   times   := (integer | identifier) TIMES
//   until   := [WITH TEST (BEFORE | AFTER)] UNTIL condition
//   varying := [WITH TEST ...] VARYING id FROM x BY y UNTIL condition {AFTER id FROM x BY y UNTIL condition}
void Parser::perform(Statement& s) {
  // A name directly before TIMES is a count: "PERFORM N TIMES" has an inline body, while "PERFORM
  // P N TIMES" runs P and reads N as the count afterwards. Digits can be either, so "PERFORM 5
  // TIMES" depends on the same test.
  bool out_of_line = at_procedure_name() && !at("UNTIL") && !at("VARYING") && !at("WITH") && !at("TEST") &&
                     !at("TIMES", 1) && !at_verb();
  if (out_of_line) {
    s.procedure_where = peek().where;
    s.procedure = procedure_name("procedure name");
    if (accept("THRU") || accept("THROUGH")) {
      s.thru_where = peek().where;
      s.thru = procedure_name("procedure name");
    }
  }
  if (at_operand_start() && at("TIMES", 1)) {
    s.times = operand();
    next();
  } else {
    if (accept("WITH")) {
      expect("TEST");
      if (accept("AFTER")) s.test_after = true;
      else expect("BEFORE");
    } else if (accept("TEST")) {
      if (accept("AFTER")) s.test_after = true;
      else expect("BEFORE");
    }
    if (accept("UNTIL")) {
      s.condition = condition();
    } else if (accept("VARYING")) {
      // The first entry is the outermost loop and each AFTER adds one inside it, so the order in
      // s.varying is the nesting order.
      do {
        Varying v;
        v.variable = reference();
        expect("FROM");
        v.from = operand();
        expect("BY");
        v.by = operand();
        expect("UNTIL");
        // Each UNTIL starts afresh, so its abbreviated relations cannot lean on the condition of
        // the loop before it.
        last_relation_ = nullptr;
        v.until = condition();
        s.varying.push_back(std::move(v));
      } while (accept("AFTER"));
      // Seven entries are the VARYING itself plus six AFTER phrases.
      if (s.varying.size() > 7) fail_at(s.where, "PERFORM VARYING with more than six AFTER phrases");
    } else if (s.test_after) {
      fail("UNTIL expected");
    }
  }
  if (!out_of_line) {
    s.body = statements(false);
    // Unlike an IF, an inline PERFORM is not closed by a period; one met first ends the body and
    // leads to this error.
    if (!accept("END-PERFORM")) fail("END-PERFORM expected");
  }
}

// EVALUATE subject {ALSO subject}... {{WHEN object {ALSO object}...}... statements}...
//   [WHEN OTHER statements] END-EVALUATE
//   subject := TRUE | FALSE | condition | expression
//   object  := ANY | TRUE | FALSE | condition | [NOT] expression [THRU expression]
void Parser::evaluate(Statement& s) {
  do {
    EvaluateSubject subj;
    subj.where = peek().where;
    last_relation_ = nullptr;
    if (accept("TRUE")) subj.kind = EvaluateSubject::Kind::True;
    else if (accept("FALSE")) subj.kind = EvaluateSubject::Kind::False;
    else {
      // A value, unless a relation follows it.
      size_t save = i_;
      // Read first as a plain value. For "EVALUATE A WHEN" that is enough; for "EVALUATE A > B
      // WHEN" the value stops at the relation, so the position goes back and the whole is read
      // again as a condition.
      auto value = expression();
      if (at(TokenKind::Word) && (at("ALSO") || at("WHEN"))) {
        subj.kind = EvaluateSubject::Kind::Value;
        subj.value = std::move(value);
      } else {
        i_ = save;
        subj.kind = EvaluateSubject::Kind::Condition;
        subj.condition = condition();
      }
    }
    s.subjects.push_back(std::move(subj));
  } while (accept("ALSO"));
  if (!at("WHEN")) fail("WHEN expected");
  while (accept("WHEN")) {
    if (accept("OTHER")) {
      s.has_other = true;
      s.when_other = statements(false);
      // Nothing may follow WHEN OTHER: a further WHEN is met by the END-EVALUATE check below and
      // fails there.
      break;
    }
    std::vector<WhenObject> objects;
    do {
      WhenObject o;
      o.where = peek().where;
      last_relation_ = nullptr;
      // Objects pair with subjects by position. The index is held at the last subject so that
      // surplus objects can still be read, after which the count check reports them.
      const EvaluateSubject& subject = s.subjects[std::min(objects.size(), s.subjects.size() - 1)];
      if (accept("ANY")) o.kind = WhenObject::Kind::Any;
      else if (accept("TRUE")) o.kind = WhenObject::Kind::True;
      else if (accept("FALSE")) o.kind = WhenObject::Kind::False;
      else if (subject.kind != EvaluateSubject::Kind::Value) {
        // The subject decides how an object is read: after EVALUATE TRUE it is a condition such as
        // "A > 5", after EVALUATE A a value or a range such as "1 THRU 5".
        o.kind = WhenObject::Kind::Condition;
        o.condition = condition();
      } else {
        o.kind = WhenObject::Kind::Value;
        o.negated = accept("NOT");
        o.value = expression();
        if (accept("THRU") || accept("THROUGH")) o.thru = expression();
      }
      objects.push_back(std::move(o));
    } while (accept("ALSO"));
    if (objects.size() != s.subjects.size()) fail_at(objects.front().where, "WHEN needs one object for each subject");
    // For "WHEN 1 WHEN 2 MOVE X TO Y" the first WHEN leaves an empty body, so the second joins it
    // as another alternative and the body read next serves both. Within one alternative the
    // objects joined by ALSO must all match. A body of just CONTINUE is not empty and stays
    // separate.
    if (!s.whens.empty() && s.whens.back().body.empty()) {
      // WHEN a WHEN b statements: both select the same statements.
      s.whens.back().alternatives.push_back(std::move(objects));
    } else {
      WhenClause w;
      w.where = t_[i_ - 1].where;
      w.alternatives.push_back(std::move(objects));
      s.whens.push_back(std::move(w));
    }
    s.whens.back().body = statements(false);
  }
  // A period may stand in for END-EVALUATE; it is left unread so that procedure_division can
  // record the end of the sentence.
  if (!accept("END-EVALUATE") && !at(TokenKind::Period)) fail("END-EVALUATE expected");
}

// DISPLAY {operand}... [UPON name] [WITH NO ADVANCING] [END-DISPLAY]; with a
// position, ERASE or a screen option the rest is screen_display's.
void Parser::display(Statement& s) {
  while (at_operand_start() && !at("UPON") && !at("WITH") && !(at("NO") && at("ADVANCING", 1)) && !at_verb() &&
         !at_statement_end() && !at_screen_phrase())
    s.sources.push_back(operand());
  // Operands read before the screen phrase are already in s.sources when screen_display takes
  // over.
  if (at_screen_phrase()) return screen_display(s);
  if (s.sources.empty()) fail("an item or literal to display expected");
  if (accept("UPON")) s.upon = expect_name("CONSOLE, PRINTER or a mnemonic name");
  // WITH is optional. It is consumed here, but NO is only looked at, so that the same expect()
  // serves both spellings.
  if (accept("WITH") || at("NO")) {
    expect("NO");
    expect("ADVANCING");
    s.no_advancing = true;
  }
  end_scope("END-DISPLAY");
}

// SET {id}... TO (value | TRUE) | SET {id}... (UP | DOWN) BY value
void Parser::set(Statement& s) {
  while (at(TokenKind::Word) && !at("TO") && !at("UP") && !at("DOWN")) s.targets.push_back({reference(), false});
  if (s.targets.empty()) fail("an item to set expected");
  if (accept("TO")) {
    if (accept("TRUE")) {
      // The TRUE form has no sending operand, so sources stays empty and set_mode alone tells it
      // apart.
      s.set_mode = "TRUE";
      return;
    }
    if (at("ON") || at("OFF")) fail_at(peek().where, "SET of a switch not supported");
    s.set_mode = "TO";
  } else if (accept("UP") || accept("DOWN")) {
    // The word just accepted becomes the mode: "SET IX UP BY 2" gives target IX, mode UP and
    // source 2.
    s.set_mode = t_[i_ - 1].text;
    expect("BY");
  } else {
    fail("TO, UP BY or DOWN BY expected");
  }
  s.sources.push_back(operand());
}

}  // namespace cobolc
