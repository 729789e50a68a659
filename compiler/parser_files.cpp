// The parser's rules for the file statements: OPEN, CLOSE, READ, WRITE,
// REWRITE, DELETE and START, with their exception phrases (AT END, AT
// END-OF-PAGE, INVALID KEY) and the WRITE's ADVANCING phrase; the LINAGE
// clause; and the USE sentence that begins a declarative section.
#include "parser_internal.h"

namespace cobolc {

namespace {

bool is_open_mode(const Token& t) { return t.is("INPUT") || t.is("OUTPUT") || t.is("I-O") || t.is("EXTEND"); }

}  // namespace

// Reads one exception phrase and its NOT form, in either order:
//   [AT] END statements | [AT] END-OF-PAGE statements | INVALID [KEY] statements
//   NOT [AT] END ... | NOT [AT] END-OF-PAGE ... | NOT INVALID [KEY] ...
void Parser::file_exception_phrases(Statement& s) {
  for (;;) {
    const size_t start = i_;
    bool negated = accept("NOT");
    accept("AT");
    std::string phrase;
    if (accept("END")) phrase = "AT END";
    else if (accept("END-OF-PAGE") || accept("EOP")) phrase = "END-OF-PAGE";
    else if (accept("INVALID")) {
      accept("KEY");
      phrase = "INVALID KEY";
    }
    if (phrase.empty()) {
      i_ = start;
      return;
    }
    if (!s.exception.empty() && s.exception != phrase) fail_at(t_[start].where, phrase + " does not go with " + s.exception);
    s.exception = phrase;
    bool& seen = negated ? s.has_not_exception : s.has_exception;
    if (seen) fail_at(t_[start].where, (negated ? "NOT " : "") + phrase + " given twice");
    seen = true;
    (negated ? s.else_branch : s.then_branch) = statements(false);
  }
}

// OPEN { INPUT | OUTPUT | I-O | EXTEND } file... ...
// CLOSE { file [WITH LOCK | WITH NO REWIND] }...
// READ file [NEXT] [RECORD] [INTO identifier] [KEY IS name] [exception phrases] [END-READ]
// DELETE file [RECORD] [exception phrases] [END-DELETE]
// START file [KEY relation name] [exception phrases] [END-START]
// WRITE record [FROM identifier-or-literal] [{BEFORE | AFTER} [ADVANCING] {n | identifier} [LINE | LINES] | PAGE]
//   [exception phrases] [END-WRITE]
// REWRITE record [FROM identifier-or-literal] [exception phrases] [END-REWRITE]
void Parser::file_statement(Statement& s) {
  const std::string& w = s.verb;
  auto file_name = [&](int mode) {
    Statement::FileName f;
    f.where = peek().where;
    f.name = expect_name("file name");
    f.mode = mode;
    s.files.push_back(f);
  };
  if (w == "OPEN") {
    s.kind = Statement::Kind::Open;
    if (!is_open_mode(peek())) fail("INPUT, OUTPUT, I-O or EXTEND expected");
    while (is_open_mode(peek())) {
      const std::string mode = next().text;
      const int m = mode == "INPUT" ? 1 : mode == "OUTPUT" ? 2 : mode == "I-O" ? 3 : 0;
      if (!at(TokenKind::Word) || is_open_mode(peek())) fail("a file name expected after " + mode);
      while (at(TokenKind::Word) && !is_open_mode(peek()) && !at_statement_end() && !at_verb()) {
        file_name(m);
        if (at("WITH") || at("REVERSED")) fail_at(peek().where, "OPEN ... " + peek().text + " not supported");
      }
    }
  } else if (w == "CLOSE") {
    s.kind = Statement::Kind::Close;
    do {
      file_name(0);
      if (accept("WITH")) {
        if (accept("LOCK")) s.files.back().mode = 1;
        else if (accept("NO")) expect("REWIND");
        else fail("LOCK or NO REWIND expected");
      } else if (accept("LOCK")) {
        s.files.back().mode = 1;
      } else if (at("REEL") || at("UNIT")) {
        fail_at(peek().where, "CLOSE " + peek().text + " not supported");
      }
    } while (at(TokenKind::Word) && !at_statement_end() && !at_verb());
  } else if (w == "READ") {
    s.kind = Statement::Kind::Read;
    file_name(0);
    if (accept("NEXT")) s.read_next = true;
    else if (at("PREVIOUS")) fail_at(peek().where, "READ PREVIOUS not supported");
    accept("RECORD");
    if (accept("INTO")) s.into_from = reference();
    if (accept("KEY")) {
      accept("IS");
      s.key = reference();
    }
    if (at("WITH")) fail_at(peek().where, "READ ... WITH not supported");
    file_exception_phrases(s);
    end_scope("END-READ");
  } else if (w == "DELETE") {
    s.kind = Statement::Kind::Delete;
    file_name(0);
    accept("RECORD");
    file_exception_phrases(s);
    end_scope("END-DELETE");
  } else if (w == "START") {
    s.kind = Statement::Kind::Start;
    file_name(0);
    if (accept("KEY")) {
      const Location where = peek().where;
      if (!relational_operator(s.key_relation)) fail_at(where, "a relation expected after KEY");
      s.key = reference();
    }
    file_exception_phrases(s);
    end_scope("END-START");
  } else {
    s.kind = w == "WRITE" ? Statement::Kind::Write : Statement::Kind::Rewrite;
    s.record = reference();
    if (accept("FROM")) s.sources.push_back(operand());
    if (w == "WRITE" && (at("BEFORE") || at("AFTER"))) {
      s.advance_before = next().is("BEFORE");
      accept("ADVANCING");
      if (accept("PAGE")) {
        s.advance_lines = 127;
      } else if (at(TokenKind::Number)) {
        const Token& n = next();
        const long lines = std::atol(n.text.c_str());
        if (n.text.find_first_not_of("0123456789") != std::string::npos || lines > 126)
          fail_at(n.where, "ADVANCING needs a whole number of lines from 0 to 126");
        s.advance_lines = int(lines);
        if (!accept("LINES")) accept("LINE");
      } else if (at(TokenKind::Word) && !at_statement_end()) {
        s.advance_item = reference();
        s.advance_lines = 0;
        if (!accept("LINES")) accept("LINE");
      } else {
        fail("a number of lines or PAGE expected after ADVANCING");
      }
    }
    file_exception_phrases(s);
    end_scope(w == "WRITE" ? "END-WRITE" : "END-REWRITE");
  }
}

// LINAGE IS {n | name} [LINES] [WITH FOOTING AT {n | name}]
//   [LINES AT TOP {n | name}] [LINES AT BOTTOM {n | name}]
void Parser::linage_clause(FileDescription& fd) {
  next();
  accept("IS");
  auto value = [&](FileDescription::LinageValue& v, const char* what) {
    v.where = peek().where;
    if (at(TokenKind::Number)) {
      const Token& n = next();
      if (n.text.find_first_not_of("0123456789") != std::string::npos || std::atol(n.text.c_str()) > 255)
        fail_at(n.where, std::string(what) + " must be a whole number from 0 to 255");
      v.number = std::atoi(n.text.c_str());
    } else if (at(TokenKind::Word)) {
      v.item = next().text;
    } else {
      fail(std::string(what) + " needs a number or a data item");
    }
  };
  fd.has_linage = true;
  value(fd.body, "LINAGE");
  fd.linage = fd.body.number;
  accept("LINES");
  for (;;) {
    if (accept("WITH") || at("FOOTING")) {
      expect("FOOTING");
      accept("AT");
      value(fd.footing, "FOOTING");
    } else if ((at("LINES") && at("AT", 1)) || (at("LINES") && (at("TOP", 1) || at("BOTTOM", 1))) || at("AT") ||
               at("TOP") || at("BOTTOM")) {
      accept("LINES");
      accept("AT");
      if (accept("TOP")) value(fd.top, "LINES AT TOP");
      else if (accept("BOTTOM")) value(fd.bottom, "LINES AT BOTTOM");
      else fail("TOP or BOTTOM expected");
    } else {
      return;
    }
  }
}

// USE [GLOBAL] AFTER [STANDARD] {EXCEPTION | ERROR} PROCEDURE [ON]
//   {file-name... | INPUT | OUTPUT | I-O | EXTEND} .
void Parser::use_sentence(Program& p) {
  try {
    if (!at("USE")) fail("a declarative section begins with USE");
    Program::UseProcedure u;
    u.where = next().where;
    u.section = p.sections.size() - 1;
    if (at("FOR") || at("BEFORE") || at("GLOBAL")) fail_at(peek().where, "USE " + peek().text + " not supported");
    expect("AFTER");
    accept("STANDARD");
    if (!accept("EXCEPTION") && !accept("ERROR")) fail("EXCEPTION or ERROR expected");
    expect("PROCEDURE");
    accept("ON");
    if (is_open_mode(peek())) {
      u.mode = next().text;
    } else {
      while (at(TokenKind::Word) && !is_open_mode(peek())) {
        Statement::FileName f;
        f.where = peek().where;
        f.name = next().text;
        u.files.push_back(f);
      }
      if (u.files.empty()) fail("a file name or INPUT, OUTPUT, I-O or EXTEND expected");
    }
    expect(TokenKind::Period, "period after USE");
    p.uses.push_back(u);
  } catch (const ParseError&) {
    skip_to_period();
  }
}

}  // namespace cobolc
