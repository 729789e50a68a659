// The tree of a program's divisions, as the parser builds it. Every node
// keeps the place of its first token, so that the data layout and the code
// generator can name the line of whatever they find wrong.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace cobolc {

// ---- literals and figurative constants -------------------------------------

enum class Figurative { None, Zero, Space, HighValue, LowValue, Quote, All };

struct Literal {
  Location where;
  bool numeric = false;         // a numeric literal: text holds its digits
  std::string text;             // numeric: sign, digits and "." as written; else the characters
  Figurative figurative = Figurative::None;  // ZERO, SPACE, ... ; All: ALL "text"
  // Numeric value parts (numeric literals and ZERO).
  std::string digits() const;   // all digits, no sign or point
  int scale() const;            // digits after the point
  bool negative() const { return numeric && !text.empty() && text[0] == '-'; }
  // The integer part's value, at most `limit`.
  long integer_value(long limit) const;
};

// ---- the DATA DIVISION -------------------------------------------------------

enum class Usage { Display, Binary, Packed, Index };
enum class SignPlace { Trailing, Leading };

struct Picture {
  std::string text;      // as written
  std::string expanded;  // with every repetition "X(3)" written out, upper case
  enum class Category { Alphanumeric, Alphabetic, Numeric, NumericEdited, AlphanumericEdited };
  Category category = Category::Alphanumeric;
  int digits = 0;        // numeric: digit positions (9 and P)
  int scale = 0;         // numeric: digits right of the point (P on the right makes it negative)
  bool is_signed = false;
  int length = 0;        // display positions (S and V and P take none)
};

struct ConditionValue {
  Literal low, high;     // high is used when thru is set
  bool thru = false;
};

enum class Section { Working, Linkage, File };

struct DataItem {
  Location where;
  int level = 0;
  std::string name;              // "" for FILLER
  Section section = Section::Working;
  std::optional<Picture> picture;
  Usage usage = Usage::Display;
  bool usage_given = false;
  bool sign_given = false;
  SignPlace sign_place = SignPlace::Trailing;
  bool sign_separate = false;
  bool justified = false;
  bool blank_when_zero = false;
  int occurs = 0;                // 0: no OCCURS; else the (maximum) count
  int occurs_min = 0;
  std::string depending_on;      // OCCURS ... DEPENDING ON name
  std::vector<std::string> indexed_by;
  struct Key {
    std::string name;
    bool descending = false;
  };
  std::vector<Key> keys;         // OCCURS ... ASCENDING / DESCENDING KEY, in order
  std::string redefines;
  std::optional<Literal> value;
  std::vector<ConditionValue> conditions;  // level 88
  std::vector<std::unique_ptr<DataItem>> children;
  DataItem* parent = nullptr;
  std::string file;              // FD items: the file they belong to
  // Level 66: RENAMES renames [THRU renames_thru], and on a record its level-66 entries.
  std::string renames, renames_thru;
  std::vector<std::unique_ptr<DataItem>> renamings;
  bool renames_group = false;    // set by the layout: a 66 entry over a group or several items

  // Filled by the data layout.
  int offset = 0;                // data-space offset from the start of the program's items
  int size = 0;                  // bytes of one occurrence
  int linkage_slot = 0;          // linkage records: the base slot that addresses them
  bool laid_out = false;
  bool is_group() const {
    return renames_group || (!picture && usage != Usage::Index && level != 88 && !children.empty());
  }
  bool is_elementary() const { return level != 88 && !is_group(); }
};

struct FileControl {
  Location where;
  std::string name;
  std::string assign;            // ASSIGN TO name or literal
  bool assign_literal = false;   // ASSIGN TO "literal" (else a name: PRINTER or a data item)
  bool optional = false;
  std::string organization = "SEQUENTIAL";  // SEQUENTIAL, LINE SEQUENTIAL, RELATIVE, INDEXED
  std::string access = "SEQUENTIAL";
  std::string status;            // FILE STATUS IS name
  // RECORD KEY IS name (indexed), RELATIVE KEY IS name (relative).
  std::string record_key, relative_key;
  Location record_key_where, relative_key_where;
  struct AlternateKey {
    Location where;
    std::string name;
    bool duplicates = false;
  };
  std::vector<AlternateKey> alternate_keys;  // ALTERNATE RECORD KEY IS name [WITH DUPLICATES]
};

struct FileDescription {
  Location where;
  std::string name;
  int linage = 0;                // LINAGE lines when given as a number
  // LINAGE IS body [WITH FOOTING AT footing] [LINES AT TOP top] [LINES AT BOTTOM bottom]:
  // each an integer literal or a data item's name.
  struct LinageValue {
    Location where;
    int number = 0;
    std::string item;            // "" for a literal
  };
  bool has_linage = false;
  LinageValue body, footing, top, bottom;
  std::vector<DataItem*> records;
  bool sort = false;             // an SD entry: a sort or merge file
};

// ---- the PROCEDURE DIVISION ----------------------------------------------------

struct Reference;
struct Expression;

struct Subscript {
  Location where;
  std::optional<int> number;     // a literal subscript
  std::shared_ptr<const Reference> item;  // shared: references are copied freely
  int adjust = 0;                // name + n or name - n
};

struct Reference {
  Location where;
  std::string name;
  std::vector<std::string> qualifiers;  // OF / IN names, innermost first
  std::vector<Subscript> subscripts;
  DataItem* item = nullptr;             // set when resolved
  // Reference modification (start:length); no length: to the item's end.
  struct Modification {
    Location where;
    std::shared_ptr<const Expression> start, length;
  };
  std::optional<Modification> modification;
};

struct Operand {
  Location where;
  std::optional<Reference> ref;   // an identifier, else the literal
  Literal literal;
  bool is_literal() const { return !ref.has_value(); }
};

struct Expression {
  enum class Kind { Value, Add, Subtract, Multiply, Divide, Power, Negate };
  Kind kind = Kind::Value;
  Location where;
  Operand value;                  // Kind::Value
  std::unique_ptr<Expression> left, right;  // right only for the binary kinds
};

enum class Relation { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The relation that holds exactly when `r` does not (NOT <  is  >=).
Relation negated(Relation r);
// An expression that is one data item, or one literal (the code generator
// builds conditions and sums of its own from them).
std::unique_ptr<Expression> value_expression(const Reference& ref, const Location& where);
std::unique_ptr<Expression> literal_expression(const Literal& lit);
// A copy of an expression tree (the abbreviated relations and EVALUATE
// put one subject into several conditions).
std::unique_ptr<Expression> clone(const Expression& e);

struct Condition {
  enum class Kind { Relation, Class, Sign, Name, And, Or, Not };
  Kind kind = Kind::Relation;
  Location where;
  std::unique_ptr<Expression> left, right;   // Relation; Sign and Class use left
  Relation relation = Relation::Equal;
  std::string test;                          // Class: NUMERIC, ALPHABETIC, ...; Sign: POSITIVE, NEGATIVE, ZERO
  bool negated = false;                      // Class and Sign: IS NOT
  std::optional<Reference> name;             // Name: the condition-name
  std::unique_ptr<Condition> a, b;           // And, Or (a, b) and Not (a)
  // Name: what a bare identifier after AND or OR means when it names no
  // condition: the abbreviated relation "A = 1 OR B" = "A = 1 OR A = B".
  std::unique_ptr<Condition> abbreviation;
};

struct Statement;
using Statements = std::vector<Statement>;
struct TextStatement;  // INSPECT, STRING, UNSTRING and SEARCH (ast_strings.h)
struct SortStatement;  // SORT and MERGE (ast_sort.h)
struct ScreenStatement;  // DISPLAY and ACCEPT at screen positions (ast_screen.h)

struct Target {
  Reference ref;
  bool rounded = false;
};

struct Varying {
  Reference variable;
  Operand from, by;
  std::unique_ptr<Condition> until;
};

// One object of a WHEN: ANY, TRUE, FALSE, a condition, or a value with
// THRU and NOT.
struct WhenObject {
  Location where;
  enum class Kind { Any, True, False, Condition, Value } kind = Kind::Value;
  bool negated = false;
  std::unique_ptr<Condition> condition;
  std::unique_ptr<Expression> value, thru;
};

struct WhenClause {
  Location where;
  std::vector<std::vector<WhenObject>> alternatives;  // WHEN a ALSO b WHEN c ALSO d
  Statements body;
};

struct EvaluateSubject {
  Location where;
  enum class Kind { True, False, Condition, Value } kind = Kind::Value;
  std::unique_ptr<Condition> condition;
  std::unique_ptr<Expression> value;
};

struct Statement {
  enum class Kind {
    Move, Add, Subtract, Multiply, Divide, Compute, If, Evaluate, Perform, GoTo, Alter, Exit,
    ExitProgram, Continue, StopRun, StopLiteral, Display, Accept, Set, Initialize, Call,
    Open, Close, Read, Write, Rewrite, Delete, Start,
    Inspect, String, Unstring, Search,
    Sort, Merge, Release, Return,
    Cancel,         // CANCEL: sources are the program names
    NextSentence,   // NEXT SENTENCE: on past the period that ends the sentence
    SentenceEnd,    // the period itself
    Unsupported,
  };
  Kind kind = Kind::Continue;
  Location where;
  std::string verb;                    // as written (for messages)

  // MOVE, arithmetic, DISPLAY, CALL USING, INITIALIZE: the sending operands.
  std::vector<Operand> sources;
  std::vector<Target> targets;         // receiving items (GIVING, TO, INTO, ...)
  bool corresponding = false;
  std::optional<Operand> by;           // MULTIPLY ... BY x / DIVIDE ... BY x
  bool giving = false;                 // arithmetic: the GIVING form
  bool divide_into = true;             // DIVIDE a INTO b (else a BY b)
  std::optional<Target> remainder;
  std::unique_ptr<Expression> expression;  // COMPUTE
  Statements on_size_error, not_on_size_error;
  bool has_size_error = false;

  // IF and PERFORM UNTIL.
  std::unique_ptr<Condition> condition;
  Statements then_branch, else_branch;

  // EVALUATE.
  std::vector<EvaluateSubject> subjects;
  std::vector<WhenClause> whens;
  Statements when_other;
  bool has_other = false;

  // PERFORM.
  std::string procedure, thru;         // out-of-line range ("" inline)
  Location procedure_where, thru_where;
  std::optional<Operand> times;
  bool test_after = false;
  std::vector<Varying> varying;        // VARYING then each AFTER
  Statements body;                     // inline PERFORM

  // GO TO [DEPENDING ON] and ALTER.
  std::vector<std::string> procedures;
  std::vector<Location> procedure_places;
  std::optional<Reference> depending;

  // DISPLAY, ACCEPT, SET, CALL.
  std::string upon, from;              // DISPLAY UPON, ACCEPT FROM
  bool no_advancing = false;
  std::string set_mode;                // TO, UP, DOWN, TRUE
  std::optional<Operand> call_target;
  // CALL USING: true where the argument is passed BY CONTENT (one entry per
  // source). ON EXCEPTION / ON OVERFLOW statements are in then_branch, NOT
  // ON EXCEPTION ones in else_branch (has_exception, has_not_exception).
  std::vector<bool> by_content;
  // INITIALIZE ... REPLACING category [DATA] BY value: the category
  // (ALPHABETIC, ALPHANUMERIC, NUMERIC, ALPHANUMERIC-EDITED, NUMERIC-EDITED).
  struct Replacing {
    std::string category;
    Operand value;
  };
  std::vector<Replacing> replacing;

  // OPEN, CLOSE, READ, WRITE, REWRITE. The exception phrase's statements
  // (AT END, AT END-OF-PAGE, INVALID KEY) are in then_branch, those of its
  // NOT phrase in else_branch.
  struct FileName {
    Location where;
    std::string name;
    int mode = 0;                      // OPEN: 1 INPUT, 2 OUTPUT, 3 I-O, 0 EXTEND; CLOSE: 1 WITH LOCK
  };
  std::vector<FileName> files;
  std::optional<Reference> record;     // WRITE / REWRITE record name
  std::optional<Reference> into_from;  // READ INTO, WRITE / REWRITE FROM
  bool read_next = false;
  std::string exception;               // "AT END", "END-OF-PAGE", "INVALID KEY" or ""
  bool has_exception = false, has_not_exception = false;
  int advance_lines = -1;              // WRITE ADVANCING: a literal count, 127 = PAGE, -1 none
  bool advance_before = false;
  std::optional<Reference> advance_item;  // ADVANCING identifier LINES
  // READ ... KEY IS name, START ... KEY relation name.
  std::optional<Reference> key;
  Relation key_relation = Relation::Equal;

  // INSPECT, STRING, UNSTRING, SEARCH; ON OVERFLOW statements are in
  // then_branch, NOT ON OVERFLOW in else_branch.
  std::shared_ptr<TextStatement> text;
  // SORT and MERGE.
  std::shared_ptr<SortStatement> sort;
  // DISPLAY and ACCEPT at screen positions or with screen options.
  std::shared_ptr<ScreenStatement> screen;
};

struct Paragraph {
  Location where;
  std::string name;
  std::string section;                 // "" outside sections
  Statements statements;
};

struct SectionHeader {
  Location where;
  std::string name;
  int segment = 0;                     // priority number (0: the fixed part)
  size_t first_paragraph = 0;          // index into Program::paragraphs
  size_t end_paragraph = 0;            // one past its last paragraph
};

struct SwitchName {
  Location where;
  int number = 0;                      // 1-8
  std::string mnemonic, on_name, off_name;
};

struct SpecialNames {
  bool decimal_comma = false;
  char currency = '$';
  std::map<std::string, std::string> mnemonics;   // mnemonic -> CONSOLE, PRINTER, SYSOUT, ...
  std::vector<SwitchName> switches;
  std::map<std::string, std::vector<Literal>> classes;  // CLASS name IS ...
  std::map<std::string, Literal> symbolic;              // SYMBOLIC CHARACTERS name IS n
  std::vector<std::string> alphabets;
};

struct Program {
  Location where;
  std::string id;                      // PROGRAM-ID
  SpecialNames special;
  std::vector<FileControl> files;
  std::vector<FileDescription> fds;
  std::vector<std::unique_ptr<DataItem>> items;  // level 01 and 77 items, in order
  std::vector<Reference> using_items;  // PROCEDURE DIVISION USING
  std::vector<Paragraph> paragraphs;
  std::vector<SectionHeader> sections;
  bool has_declaratives = false;
  // DECLARATIVES: the first declarative_sections sections, each with its
  // USE AFTER STANDARD ERROR PROCEDURE ON files or an open mode.
  struct UseProcedure {
    Location where;
    size_t section = 0;                // index into sections
    std::vector<Statement::FileName> files;  // ON file-name...
    std::string mode;                  // or ON INPUT, OUTPUT, I-O, EXTEND
  };
  std::vector<UseProcedure> uses;
  size_t declarative_sections = 0;
};

}  // namespace cobolc
