// The parser's rules for CALL and CANCEL, INITIALIZE ... REPLACING and
// ADD / SUBTRACT CORRESPONDING.
#include "parser_internal.h"

namespace cobolc {

// CALL (literal | identifier) [USING {[BY (REFERENCE | CONTENT)] {operand}...}...]
//   [[ON] (OVERFLOW | EXCEPTION) statements] [NOT [ON] EXCEPTION statements] [END-CALL]
void Parser::call(Statement& s) {
  s.call_target = operand();
  if (s.call_target->is_literal() && (s.call_target->literal.numeric || s.call_target->literal.figurative != Figurative::None))
    fail_at(s.where, "CALL needs a program name");
  if (accept("USING")) {
    // The mode stays in force until the next BY, so USING A BY CONTENT B C BY REFERENCE D gives
    // by_content false, true, true, false.
    bool content = false;
    // Any word counts as an operand start, so the verb and statement-end tests are what stop the
    // list before the next statement.
    while (at_operand_start() && !at_verb() && !at_statement_end()) {
      if (accept("BY")) {
        if (accept("CONTENT")) content = true;
        else if (accept("REFERENCE")) content = false;
        else if (at("VALUE")) fail_at(peek().where, "CALL ... BY VALUE not supported");
        else fail("REFERENCE or CONTENT expected after BY");
        continue;
      }
      s.sources.push_back(operand());
      // by_content runs parallel to sources, with one flag pushed for each operand.
      s.by_content.push_back(content);
      if (s.sources.back().is_literal() && !content) fail_at(s.sources.back().where, "CALL ... USING BY REFERENCE needs data items");
    }
    if (s.sources.size() > 15) fail_at(s.where, "CALL with more than 15 arguments");
  }
  // ON is read before it is known to belong here, so the cursor is put back on it when neither
  // OVERFLOW nor EXCEPTION follows.
  size_t save = i_;
  accept("ON");
  if (accept("OVERFLOW") || accept("EXCEPTION")) {
    s.exception = "EXCEPTION";
    s.has_exception = true;
    s.then_branch = statements(false);
  } else {
    i_ = save;
  }
  // NOT may belong to an enclosing statement. In ADD ... ON SIZE ERROR CALL "P" NOT ON SIZE ERROR
  // ... the cursor returns to NOT, which leaves the phrase for the ADD.
  save = i_;
  if (accept("NOT")) {
    accept("ON");
    if (accept("EXCEPTION")) {
      s.exception = "EXCEPTION";
      s.has_not_exception = true;
      s.else_branch = statements(false);
    } else {
      i_ = save;
    }
  }
  end_scope("END-CALL");
}

// CANCEL {literal | identifier}...
void Parser::cancel(Statement& s) {
  // A number does not enter the loop, so CANCEL 5 ends at the empty-list message below.
  while ((at(TokenKind::String) || at(TokenKind::Word)) && !at_verb() && !at_statement_end()) {
    s.sources.push_back(operand());
    const Operand& o = s.sources.back();
    if (o.is_literal() && (o.literal.numeric || o.literal.figurative != Figurative::None))
      fail_at(o.where, "CANCEL needs a program name");
  }
  if (s.sources.empty()) fail("a program name expected after CANCEL");
}

// REPLACING {(ALPHABETIC | ALPHANUMERIC | NUMERIC | ALPHANUMERIC-EDITED | NUMERIC-EDITED) [DATA] BY operand}...
void Parser::initialize_replacing(Statement& s) {
  do {
    const Token& category = peek();
    if (!at("ALPHABETIC") && !at("ALPHANUMERIC") && !at("NUMERIC") && !at("ALPHANUMERIC-EDITED") && !at("NUMERIC-EDITED"))
      fail("ALPHABETIC, ALPHANUMERIC, NUMERIC, ALPHANUMERIC-EDITED or NUMERIC-EDITED expected after REPLACING");
    next();
    // Compared before this category is stored, so the error lands on the second mention.
    for (const Statement::Replacing& r : s.replacing)
      if (r.category == category.text) fail_at(category.where, category.text + " is named twice after REPLACING");
    accept("DATA");
    expect("BY");
    // operand() would accept ALL "x" as a figurative constant, so ALL is refused before it is
    // called.
    if (at("ALL")) fail_at(peek().where, "REPLACING ... BY ALL literal not supported");
    s.replacing.push_back({category.text, operand()});
  } while (at(TokenKind::Word) && !at_verb() && !at_statement_end() &&
           (at("ALPHABETIC") || at("ALPHANUMERIC") || at("NUMERIC") || at("ALPHANUMERIC-EDITED") || at("NUMERIC-EDITED")));
}

// ADD CORRESPONDING group TO group [ROUNDED] | SUBTRACT CORRESPONDING group FROM group [ROUNDED]
//   [[ON] SIZE ERROR statements] [NOT [ON] SIZE ERROR statements] [END-verb]
void Parser::arithmetic_corresponding(Statement& s) {
  s.corresponding = true;
  // The source is built from reference() rather than operand(), which would also let a literal
  // through.
  Operand from;
  from.where = peek().where;
  from.ref = reference();
  s.sources.push_back(from);
  // The caller must have set s.kind and s.verb: they choose TO or FROM here and END-ADD or
  // END-SUBTRACT below.
  expect(s.kind == Statement::Kind::Add ? "TO" : "FROM");
  s.targets.push_back(target());
  // target() has already taken any ROUNDED, so a further word, such as C in ADD CORRESPONDING A TO
  // B C, would be a second receiving item.
  if (at(TokenKind::Word) && !at_verb() && !at_statement_end())
    fail_at(peek().where, s.verb + " CORRESPONDING takes one group item to one group item");
  size_error_phrases(s);
  end_scope(("END-" + s.verb).c_str());
}

}  // namespace cobolc
