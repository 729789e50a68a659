// The parser's rules for INSPECT, STRING, UNSTRING and SEARCH.
#include "ast_strings.h"
#include "parser_internal.h"

namespace cobolc {

namespace {

// These words end a run of values in INSPECT: after ALL "A" "B", a following LEADING or BEFORE is
// read as the next phrase, not as a third value. inspect_value also refuses them at the start of a
// value, ALL excepted.
bool inspect_keyword(const Token& t) {
  return t.is("ALL") || t.is("LEADING") || t.is("FIRST") || t.is("CHARACTERS") || t.is("BEFORE") || t.is("AFTER") ||
         t.is("REPLACING") || t.is("TALLYING") || t.is("CONVERTING") || t.is("BY") || t.is("FOR") || t.is("TO");
}

}  // namespace

// phrases := { (BEFORE | AFTER) [INITIAL] value }   each at most once
void Parser::inspect_phrases(InspectClause& c) {
  // The phrases may come in either order, and the loop ends at the first token that is neither
  // BEFORE nor AFTER, which stays unread for the caller.
  for (;;) {
    const bool before = at("BEFORE");
    if (!before && !at("AFTER")) {
      // after_first records the written order and stays true only when both phrases were given,
      // AFTER first. With AFTER "A" alone, the flag set below is cleared here; with AFTER "A"
      // BEFORE "B" it survives.
      c.after_first = c.after_first && c.before;
      return;
    }
    const Location where = next().where;
    accept("INITIAL");
    std::optional<Operand>& phrase = before ? c.before : c.after;
    if (phrase) fail_at(where, std::string(before ? "BEFORE" : "AFTER") + " given twice");
    if (!before && !c.before) c.after_first = true;
    phrase = inspect_value();
  }
}

// A value of INSPECT, STRING or UNSTRING: an identifier, a literal or a
// figurative constant (ALL is the statement's own word there).
Operand Parser::inspect_value() {
  // The check comes before operand() so that a missing value is reported as such, instead of a
  // word such as BY or FOR being taken for a data name.
  if (at_statement_end() || (at(TokenKind::Word) && inspect_keyword(peek()) && !at("ALL")))
    fail("an identifier or a literal expected");
  return operand();
}

// Whether a TALLYING counter starts here: an identifier followed by FOR.
bool Parser::at_tally_counter() {
  // Tells a further value from the next counter by a trial parse. In TALLYING N FOR ALL X M FOR
  // ALL Y, X is not followed by FOR, but M is, so M ends the values of N.
  if (!at(TokenKind::Word) || inspect_keyword(peek()) || at_statement_end()) return false;
  const size_t start = i_;
  bool found = false;
  try {
    reference();
    found = at("FOR");
  } catch (const ParseError&) {
  }
  // The position is restored whether the trial succeeded or threw, so the caller reads the same
  // tokens again.
  i_ = start;
  return found;
}

// INSPECT subject
//   [TALLYING { counter FOR { CHARACTERS phrases | (ALL | LEADING) { value phrases }... }... }...]
//   [REPLACING { CHARACTERS BY value phrases | (ALL | LEADING | FIRST) { value BY value phrases }... }...]
// | INSPECT subject CONVERTING value TO value phrases
void Parser::inspect(Statement& s) {
  auto& t = *s.text;
  t.subject = reference();
  // CONVERTING stands alone: this branch returns, so it can't be combined with TALLYING or
  // REPLACING.
  if (accept("CONVERTING")) {
    InspectClause c;
    c.where = peek().where;
    c.pattern = inspect_value();
    expect("TO");
    c.replacement = inspect_value();
    inspect_phrases(c);
    t.converting = std::move(c);
    return;
  }
  if (!at("TALLYING") && !at("REPLACING")) fail("TALLYING, REPLACING or CONVERTING expected");
  if (accept("TALLYING")) {
    do {
      Reference counter = reference();
      expect("FOR");
      bool any = false;
      while (at("CHARACTERS") || at("ALL") || at("LEADING")) {
        InspectClause c;
        c.where = peek().where;
        // The counter is copied into the clause because one counter may govern several clauses,
        // and t.tallying is a flat list in source order.
        c.counter = counter;
        if (accept("CHARACTERS")) {
          c.kind = InspectClause::Kind::Characters;
          inspect_phrases(c);
          t.tallying.push_back(std::move(c));
          any = true;
          continue;
        }
        c.kind = next().is("ALL") ? InspectClause::Kind::All : InspectClause::Kind::Leading;
        do {
          // A new clause for the value, starting from the shared kind and counter: FOR ALL "A" "B"
          // gives two clauses, and phrases after "B" apply to "B" only.
          InspectClause v = c;
          v.where = peek().where;
          v.pattern = inspect_value();
          inspect_phrases(v);
          t.tallying.push_back(std::move(v));
          any = true;
        } while (!at_statement_end() && !(at(TokenKind::Word) && inspect_keyword(peek())) && !at_tally_counter() &&
                 !at_verb());
      }
      if (!any) fail("CHARACTERS, ALL or LEADING expected after FOR");
    } while (at_tally_counter());
  }
  if (accept("REPLACING")) {
    bool any = false;
    while (at("CHARACTERS") || at("ALL") || at("LEADING") || at("FIRST")) {
      InspectClause c;
      c.where = peek().where;
      if (accept("CHARACTERS")) {
        c.kind = InspectClause::Kind::Characters;
        expect("BY");
        c.replacement = inspect_value();
        inspect_phrases(c);
        t.replacing.push_back(std::move(c));
        any = true;
        continue;
      }
      const Token& kind = next();
      c.kind = kind.is("ALL") ? InspectClause::Kind::All : kind.is("LEADING") ? InspectClause::Kind::Leading
                                                                             : InspectClause::Kind::First;
      do {
        // As in TALLYING, the kind carries over to further pairs: ALL "A" BY "B" "C" BY "D" gives
        // two clauses of kind All. No test for a counter is needed to end this list.
        InspectClause v = c;
        v.where = peek().where;
        v.pattern = inspect_value();
        expect("BY");
        v.replacement = inspect_value();
        inspect_phrases(v);
        t.replacing.push_back(std::move(v));
        any = true;
      } while (!at_statement_end() && !(at(TokenKind::Word) && inspect_keyword(peek())) && !at_verb());
    }
    if (!any) fail("CHARACTERS, ALL, LEADING or FIRST expected after REPLACING");
  }
}

// [ON] OVERFLOW statements, NOT [ON] OVERFLOW statements
void Parser::overflow_phrases(Statement& s) {
  auto& t = *s.text;
  for (;;) {
    // NOT and ON are taken on trial. Without OVERFLOW after them they are given back, since in
    // nested statements a NOT may open a phrase of the enclosing one, such as NOT AT END.
    const size_t start = i_;
    const bool negated = accept("NOT");
    accept("ON");
    if (!accept("OVERFLOW")) {
      i_ = start;
      return;
    }
    // The flags are kept apart from the branches, so a repeated phrase is caught whatever
    // statements the first one held.
    bool& seen = negated ? t.has_not_overflow : t.has_overflow;
    if (seen) fail_at(t_[start].where, std::string(negated ? "NOT " : "") + "ON OVERFLOW given twice");
    seen = true;
    (negated ? s.else_branch : s.then_branch) = statements(false);
  }
}

// STRING { value... DELIMITED [BY] (SIZE | value) }... INTO identifier [[WITH] POINTER identifier]
//   [overflow phrases] [END-STRING]
void Parser::string_statement(Statement& s) {
  auto& t = *s.text;
  while (!at("INTO")) {
    // Index of the first source that still waits for its delimiter. In A B DELIMITED BY "," C
    // DELIMITED BY SIZE, the first group covers indexes 0 and 1, and the second starts at 2.
    size_t group = t.sources.size();
    // If both DELIMITED and INTO are missing, inspect_value fails at the statement's end, which
    // stops this loop.
    while (!at("DELIMITED") && !at("INTO")) {
      StringSource src;
      src.value = inspect_value();
      t.sources.push_back(std::move(src));
    }
    if (t.sources.size() == group) fail("a sending item expected");
    if (!accept("DELIMITED")) fail("DELIMITED expected");
    accept("BY");
    // Left empty for SIZE; otherwise the one value is copied to the whole group.
    std::optional<Operand> delimiter;
    if (!accept("SIZE")) delimiter = inspect_value();
    for (; group < t.sources.size(); ++group) t.sources[group].delimiter = delimiter;
  }
  expect("INTO");
  t.subject = reference();
  accept("WITH");
  if (accept("POINTER")) t.pointer = reference();
  overflow_phrases(s);
  end_scope("END-STRING");
}

// UNSTRING identifier [DELIMITED [BY] [ALL] value { OR [ALL] value }...]
//   INTO { identifier [DELIMITER [IN] identifier] [COUNT [IN] identifier] }...
//   [[WITH] POINTER identifier] [TALLYING [IN] identifier] [overflow phrases] [END-UNSTRING]
void Parser::unstring(Statement& s) {
  auto& t = *s.text;
  t.subject = reference();
  if (accept("DELIMITED")) {
    accept("BY");
    do {
      UnstringDelimiter d;
      // ALL is taken here, before inspect_value, which would otherwise leave it to operand() as
      // part of the value.
      d.all = accept("ALL");
      d.value = inspect_value();
      t.delimiters.push_back(std::move(d));
    } while (accept("OR"));
  }
  expect("INTO");
  do {
    UnstringReceiver r;
    r.item = reference();
    if (accept("DELIMITER")) {
      accept("IN");
      r.delimiter_in = reference();
    }
    if (accept("COUNT")) {
      accept("IN");
      r.count_in = reference();
    }
    // Another word starts a further receiver unless it opens a trailing phrase, ends the statement
    // or is a verb.
    t.receivers.push_back(std::move(r));
  } while (at(TokenKind::Word) && !at("WITH") && !at("POINTER") && !at("TALLYING") && !at_statement_end() && !at_verb());
  accept("WITH");
  if (accept("POINTER")) t.pointer = reference();
  if (accept("TALLYING")) {
    accept("IN");
    t.tallying_in = reference();
  }
  overflow_phrases(s);
  end_scope("END-UNSTRING");
}

// SEARCH [ALL] table [VARYING identifier] [[AT] END statements]
//   { WHEN condition (statements | NEXT SENTENCE) }... [END-SEARCH]
void Parser::search(Statement& s) {
  auto& t = *s.text;
  t.all = accept("ALL");
  t.subject = reference();
  // After SEARCH ALL, VARYING is left unread and so ends in the "WHEN expected" error below.
  if (!t.all && accept("VARYING")) t.varying = reference();
  if (at("AT") || at("END")) {
    accept("AT");
    expect("END");
    t.has_at_end = true;
    t.at_end = statements(false);
  }
  if (!at("WHEN")) fail("WHEN expected");
  while (at("WHEN")) {
    SearchWhen w;
    w.where = next().where;
    w.condition = condition();
    // Both words are checked before either is consumed; NEXT SENTENCE becomes a statement of its
    // own kind and is the whole body of its WHEN.
    if (at("NEXT") && at("SENTENCE", 1)) {
      Statement ns;
      ns.kind = Statement::Kind::NextSentence;
      ns.where = next().where;
      next();
      w.body.push_back(std::move(ns));
    } else {
      w.body = statements(false);
    }
    t.whens.push_back(std::move(w));
    // SEARCH ALL stops after one WHEN, so that a second is still unread for the check below to
    // report.
    if (t.all) break;
  }
  if (t.all && at("WHEN")) fail_at(peek().where, "SEARCH ALL takes one WHEN");
  end_scope("END-SEARCH");
}

// The statements of this file, after their verb.
void Parser::text_statement(Statement& s, const std::string& verb) {
  // Must come first: the rules called below dereference s.text at once. A verb other than the
  // three named is parsed as SEARCH, so the caller must pass only the four verbs handled here.
  s.text = std::make_shared<TextStatement>();
  if (verb == "INSPECT") {
    s.kind = Statement::Kind::Inspect;
    inspect(s);
  } else if (verb == "STRING") {
    s.kind = Statement::Kind::String;
    string_statement(s);
  } else if (verb == "UNSTRING") {
    s.kind = Statement::Kind::Unstring;
    unstring(s);
  } else {
    s.kind = Statement::Kind::Search;
    search(s);
  }
}

}  // namespace cobolc
