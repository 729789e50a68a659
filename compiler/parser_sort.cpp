// The parser's rules for SORT, MERGE, RELEASE and RETURN.
#include "ast_sort.h"
#include "parser_internal.h"

namespace cobolc {

namespace {

// The words that end a list of key names or of file names.
bool ends_list(const Token& t) {
  for (const char* w : {"ON", "ASCENDING", "DESCENDING", "WITH", "DUPLICATES", "COLLATING", "USING", "INPUT",
                        "GIVING", "OUTPUT", "SEQUENCE"})
    if (t.is(w)) return true;
  return false;
}

}  // namespace

// A program with a sort file has the special register SORT-RETURN, a
// WORKING-STORAGE item PIC S9(9) COMP of its own, as GnuCOBOL has it, (unless it declares one),
// which every SORT and MERGE sets to 0 when it ends: the host's sort
// either succeeds or stops the run.
void Parser::sort_return_register(Program& p) {
  const FileDescription* sd = nullptr;
  for (const FileDescription& fd : p.fds)
    if (fd.sort && !sd) sd = &fd;
  if (!sd) return;
  for (const auto& item : p.items)
    if (item->name == "SORT-RETURN") return;
  auto item = std::make_unique<DataItem>();
  item->where = sd->where;
  item->level = 1;
  item->name = "SORT-RETURN";
  Picture pic;
  pic.text = "S9(9)";
  pic.expanded = "S999999999";
  pic.category = Picture::Category::Numeric;
  pic.digits = 9;
  pic.is_signed = true;
  pic.length = 9;
  item->picture = pic;
  item->usage = Usage::Binary;
  item->usage_given = true;
  p.items.push_back(std::move(item));
}

// [IS] p [{THRU | THROUGH} q] of INPUT PROCEDURE and OUTPUT PROCEDURE: a
// PERFORM of the range.
Statement Parser::sort_procedure(const Location& where) {
  Statement p;
  p.kind = Statement::Kind::Perform;
  p.where = where;
  p.verb = "PERFORM";
  accept("IS");
  p.procedure_where = peek().where;
  p.procedure = procedure_name("procedure name");
  if (accept("THRU") || accept("THROUGH")) {
    p.thru_where = peek().where;
    p.thru = procedure_name("procedure name");
  }
  return p;
}

// SORT file {ON {ASCENDING | DESCENDING} [KEY] name...}... [WITH DUPLICATES [IN ORDER]]
//   [[COLLATING] SEQUENCE IS alphabet]
//   {USING file... | INPUT PROCEDURE [IS] p [THRU q]}
//   {GIVING file... | OUTPUT PROCEDURE [IS] p [THRU q]}
// MERGE file {ON {ASCENDING | DESCENDING} [KEY] name...}... [[COLLATING] SEQUENCE IS alphabet]
//   USING file file... {GIVING file... | OUTPUT PROCEDURE [IS] p [THRU q]}
// RELEASE record [FROM identifier]
// RETURN file [RECORD] [INTO identifier] [AT END statements] [NOT AT END statements] [END-RETURN]
void Parser::sort_statement(Statement& s) {
  const std::string& w = s.verb;
  if (w == "RELEASE") {
    s.kind = Statement::Kind::Release;
    s.record = reference();
    if (accept("FROM")) s.into_from = reference();
    return;
  }
  if (w == "RETURN") {
    s.kind = Statement::Kind::Return;
    Statement::FileName f;
    f.where = peek().where;
    f.name = expect_name("file name");
    s.files.push_back(f);
    accept("RECORD");
    if (accept("INTO")) s.into_from = reference();
    file_exception_phrases(s);
    end_scope("END-RETURN");
    return;
  }
  const bool merge = w == "MERGE";
  s.kind = merge ? Statement::Kind::Merge : Statement::Kind::Sort;
  auto t = std::make_shared<SortStatement>();
  s.sort = t;
  t->file_where = peek().where;
  t->file = expect_name("file name");
  for (;;) {
    const size_t start = i_;
    accept("ON");
    if (!at("ASCENDING") && !at("DESCENDING")) {
      i_ = start;
      break;
    }
    const bool descending = next().is("DESCENDING");
    accept("KEY");
    if (!at(TokenKind::Word) || ends_list(peek())) fail("a key name expected");
    while (at(TokenKind::Word) && !ends_list(peek()) && !at_statement_end() && !at_verb()) {
      SortKey k;
      k.where = peek().where;
      k.descending = descending;
      k.item = reference();
      t->keys.push_back(std::move(k));
    }
  }
  // SORT of a table (no USING, no INPUT PROCEDURE) is of COBOL 2002.
  auto table_sort = [&] {
    if (!merge && (at_statement_end() || at_verb())) fail_at(s.where, "SORT of a table not supported");
  };
  if (t->keys.empty()) {
    table_sort();
    fail("ASCENDING or DESCENDING KEY expected after the file of " + w);
  }
  if (accept("WITH") || at("DUPLICATES")) {
    expect("DUPLICATES");
    accept("IN");
    accept("ORDER");
    if (merge) fail_at(s.where, "MERGE takes no WITH DUPLICATES");
    t->duplicates = true;
  }
  if (at("COLLATING") || at("SEQUENCE")) {
    d_.not_supported(peek().where, w + " ... COLLATING SEQUENCE");
    accept("COLLATING");
    expect("SEQUENCE");
    accept("IS");
    expect_name("alphabet name");
  }
  table_sort();
  auto files = [&](std::vector<Statement::FileName>& into) {
    while (at(TokenKind::Word) && !ends_list(peek()) && !at_statement_end() && !at_verb()) {
      Statement::FileName f;
      f.where = peek().where;
      f.name = next().text;
      into.push_back(f);
    }
    if (into.empty()) fail("a file name expected");
  };
  if (accept("USING")) {
    files(t->using_files);
    if (merge && t->using_files.size() < 2) fail_at(s.where, "MERGE needs at least two USING files");
  } else if (!merge && at("INPUT")) {
    const Location where = next().where;
    expect("PROCEDURE");
    s.body.push_back(sort_procedure(where));
    t->input_procedure = true;
  } else {
    fail(merge ? "USING expected" : "USING or INPUT PROCEDURE expected");
  }
  if (accept("GIVING")) {
    files(t->giving_files);
  } else if (at("OUTPUT")) {
    const Location where = next().where;
    expect("PROCEDURE");
    s.body.push_back(sort_procedure(where));
    t->output_procedure = true;
  } else {
    fail("GIVING or OUTPUT PROCEDURE expected");
  }
}

}  // namespace cobolc
