// The parser's state and its rules, shared by the files that hold the
// rules of each division (parser.cpp, parser_data.cpp,
// parser_procedure.cpp, parser_conditions.cpp).
#pragma once

#include <string>
#include <vector>

#include "ast.h"
#include "ast_screen.h"
#include "lexer.h"

namespace cobolc {

// Thrown by a rule that cannot go on; caught where the parser resumes.
struct ParseError {};

class Parser {
public:
  Parser(const std::vector<Token>& tokens, Diagnostics& diagnostics) : t_(tokens), d_(diagnostics) {}
  Program program();

private:
  // ---- tokens (parser.cpp) ----
  const Token& peek(size_t ahead = 0) const;
  const Token& next();
  bool at(const char* word, size_t ahead = 0) const { return peek(ahead).is(word); }
  bool at(TokenKind k, size_t ahead = 0) const { return peek(ahead).kind == k; }
  bool accept(const char* word);
  bool accept(TokenKind k);
  void expect(const char* word);
  void expect(TokenKind k, const char* what);
  std::string expect_name(const char* what);
  std::string procedure_name(const char* what);  // NAME or NAME OF section, digits allowed
  bool at_procedure_name() const;
  [[noreturn]] void fail(const std::string& text);
  [[noreturn]] void fail_at(const Location& where, const std::string& text);
  void skip_to_period();
  bool at_division(const char* name) const;
  bool at_end_of_text() const { return at(TokenKind::End); }

  // ---- IDENTIFICATION and ENVIRONMENT (parser.cpp) ----
  void identification_division(Program& p);
  void environment_division(Program& p);
  void special_names(Program& p);
  const Literal* symbolic_character() const;
  void file_control(Program& p);

  // ---- DATA (parser_data.cpp) ----
  void data_division(Program& p);
  void file_section(Program& p);
  void item_entries(Program& p, Section section, const std::string& file, FileDescription* fd);
  std::unique_ptr<DataItem> item_entry(Section section);
  void item_clauses(DataItem& item);
  Picture picture(const Token& token);
  Literal value_literal();

  // ---- PROCEDURE (parser_procedure.cpp) ----
  void procedure_division(Program& p);
  bool at_paragraph_header() const;
  bool at_verb() const;
  bool at_statement_end() const;
  bool at_end_of_declaratives() const { return at("END") && at("DECLARATIVES", 1); }
  Statements statements(bool in_sentence_only);
  Statement statement();
  void recover();
  void arithmetic(Statement& s);
  void size_error_phrases(Statement& s);
  void perform(Statement& s);
  void evaluate(Statement& s);
  void display(Statement& s);
  // ---- DISPLAY and ACCEPT at screen positions (parser_screen.cpp) ----
  bool at_screen_phrase() const;
  bool at_accept_screen_phrase() const;
  ScreenCoordinate screen_coordinate();
  ScreenPosition screen_position();
  void screen_at_phrase(ScreenPosition& p);
  void screen_display(Statement& s);
  Operand screen_operand();
  int item_kind(const std::string& name) const;
  void screen_accept(Statement& s);
  // ---- CALL, CANCEL, INITIALIZE REPLACING, CORRESPONDING (parser_calls.cpp) ----
  void call(Statement& s);
  void cancel(Statement& s);
  void initialize_replacing(Statement& s);
  void arithmetic_corresponding(Statement& s);
  void set(Statement& s);
  void end_scope(const char* terminator);
  // ---- file statements (parser_files.cpp) ----
  void file_statement(Statement& s);
  void file_exception_phrases(Statement& s);
  void linage_clause(FileDescription& fd);
  void use_sentence(Program& p);
  // ---- INSPECT, STRING, UNSTRING, SEARCH (parser_strings.cpp) ----
  void text_statement(Statement& s, const std::string& verb);
  void inspect(Statement& s);
  void inspect_phrases(struct InspectClause& c);
  Operand inspect_value();
  bool at_tally_counter();
  void string_statement(Statement& s);
  void unstring(Statement& s);
  void search(Statement& s);
  void overflow_phrases(Statement& s);

  // ---- operands, expressions and conditions (parser_conditions.cpp) ----
  bool at_operand_start() const;
  Operand operand();
  Reference reference();
  void modification(Reference& r);
  bool modification_follows() const;
  Target target();
  Literal literal_or_figurative();
  std::unique_ptr<Expression> expression();
  std::unique_ptr<Expression> expression_term();
  std::unique_ptr<Expression> expression_factor();
  std::unique_ptr<Expression> expression_primary();
  std::unique_ptr<Condition> condition();
  std::unique_ptr<Condition> condition_and();
  std::unique_ptr<Condition> condition_not();
  std::unique_ptr<Condition> condition_simple();
  std::unique_ptr<Condition> relation_rest(std::unique_ptr<Expression> left, const Location& where);
  bool relational_operator(Relation& r);
  std::unique_ptr<Condition> abbreviated_relation(Relation r, bool negated, const Location& where);
  bool condition_in_parentheses() const;

  const std::vector<Token>& t_;
  Diagnostics& d_;
  size_t i_ = 0;
  int depth_ = 0;       // nesting of expressions and statements
  // The last relation seen, for abbreviated combined relations.
  const Condition* last_relation_ = nullptr;
  const SpecialNames* special_ = nullptr;  // the class names conditions may use
  const Program* program_ = nullptr;       // its items, which a screen DISPLAY looks at
  bool position_may_follow_ = false;       // a screen DISPLAY operand's reference is being read
};

// Names each paragraph that several sections use "NAME OF SECTION" and
// writes every PERFORM, GO TO and ALTER reference to it that way
// (procedure_names.cpp).
void qualify_procedure_names(Program& p, Diagnostics& d);

}  // namespace cobolc
