// The parser's rules for reference modification, INSPECT, STRING,
// UNSTRING and SEARCH: the tree each statement gives, written back as a
// short text, and one message per mistake.
#include <gtest/gtest.h>

#include "ast_strings.h"
#include "compiler_fixture.h"
#include "lexer.h"
#include "parser.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

// The text functions turn a parsed statement back into a short line, each building on the one for
// its parts: operands, then INSPECT clauses, then the whole statement. The first suite lexes and
// parses a statement without any data entries and compares this line, so names need not be
// defined. The second suite runs the full compiler on faulty statements and compares the messages.
// The text leaves some things out, such as the start of a reference modification and the
// conditions of WHEN, so the trees are not checked for these.
std::string text(const Operand& o) {
  if (o.is_literal()) return o.literal.figurative == Figurative::None ? "'" + o.literal.text + "'" : "FIG'" + o.literal.text + "'";
  std::string s = o.ref->name;
  for (const Subscript& sub : o.ref->subscripts) s += sub.number ? "(" + std::to_string(*sub.number) + ")" : "(" + sub.item->name + ")";
  if (o.ref->modification) s += o.ref->modification->length ? "(:L)" : "(:)";
  return s;
}
// A dash marks an absent operand, which is how DELIMITED BY SIZE appears: A BY - in the expected
// text.
std::string text(const std::optional<Operand>& o) { return o ? text(*o) : "-"; }
// The reference is wrapped in an operand so that subscripts and modification are written in one
// place.
std::string text(const Reference& r) {
  Operand o;
  o.ref = r;
  return text(o);
}

std::string text(const InspectClause& c) {
  // The kind is used as an index, so the order here must match the enumeration; a new kind needs
  // its entry at the same position.
  static const char* const kKinds[] = {"CHARACTERS", "ALL", "LEADING", "FIRST"};
  std::string s = c.counter ? c.counter->name + ":" : "";
  s += kKinds[int(c.kind)];
  // CHARACTERS has no pattern, so the operand is written just when there is one.
  if (c.pattern) s += " " + text(c.pattern);
  if (c.replacement) s += " BY " + text(c.replacement);
  if (c.before) s += " BEFORE " + text(c.before);
  if (c.after) s += " AFTER " + text(c.after);
  // BEFORE is printed ahead of AFTER whatever the source order was, so this mark is the one trace
  // that AFTER came first. It appears when both are given, not for AFTER alone.
  if (c.after_first) s += " (AFTER FIRST)";
  return s;
}

// The statement as text: its parts, each in brackets.
std::string text(const Statement& s) {
  // The statement must have a text part; the caller asserts that before it calls.
  const TextStatement& t = *s.text;
  // The subject is the inspected item, the table of SEARCH or the source of UNSTRING, but for
  // STRING it is the receiver after INTO.
  std::string out = text(t.subject);
  for (const InspectClause& c : t.tallying) out += " [T " + text(c) + "]";
  for (const InspectClause& c : t.replacing) out += " [R " + text(c) + "]";
  if (t.converting) out += " [C " + text(*t.converting) + "]";
  for (const StringSource& src : t.sources) out += " [" + text(src.value) + " BY " + text(src.delimiter) + "]";
  for (const UnstringDelimiter& d : t.delimiters) out += std::string(" [D ") + (d.all ? "ALL " : "") + text(d.value) + "]";
  for (const UnstringReceiver& r : t.receivers)
    out += " [INTO " + text(r.item) + (r.delimiter_in ? " D " + r.delimiter_in->name : "") +
           (r.count_in ? " C " + r.count_in->name : "") + "]";
  if (t.pointer) out += " POINTER " + t.pointer->name;
  if (t.tallying_in) out += " TALLYING " + t.tallying_in->name;
  // The overflow statements lie in the two branches that the statement also has for other uses.
  // The number is the count of statements: NOT ON OVERFLOW CONTINUE CONTINUE gives 2.
  if (t.has_overflow) out += " OVERFLOW " + std::to_string(s.then_branch.size());
  if (t.has_not_overflow) out += " NOT OVERFLOW " + std::to_string(s.else_branch.size());
  if (t.all) out += " ALL";
  if (t.varying) out += " VARYING " + t.varying->name;
  if (t.has_at_end) out += " AT END " + std::to_string(t.at_end.size());
  for (const SearchWhen& w : t.whens) out += " [WHEN " + std::to_string(w.body.size()) + "]";
  return out;
}

struct TreeCase {
  std::string statement;
  std::string tree;
};

class TextTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TextTrees, ParseIntoThisTree) {
  Diagnostics d;
  SourceFile f = split_source("t.cob", program("", "       P.\n           " + GetParam().statement + "\n"));
  bool comma = false;
  // Parsing stops short of the later checks, so undefined names such as A and N give no error
  // here.
  Program p = parse_program(lex(f, 0, -1, comma, d), d);
  // The message after << is evaluated just when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_EQ(d.error_count(), 0) << d.all().front().text;
  ASSERT_FALSE(p.paragraphs.empty());
  const Statement& s = p.paragraphs[0].statements[0];
  ASSERT_TRUE(s.text) << GetParam().statement;
  EXPECT_EQ(text(s), GetParam().tree);
}

// Several cases show one phrase spreading over many operands: ALL "X" "Y" gives two clauses, and A
// B DELIMITED BY SIZE gives both sources the same missing delimiter. A name followed by FOR starts
// a new counter, as M does after N. CONVERTING is kept as a clause of kind ALL, hence C ALL in the
// text. NEXT SENTENCE counts as a statement of its WHEN.
INSTANTIATE_TEST_SUITE_P(
    Statements, TextTrees,
    ::testing::Values(
        TreeCase{"INSPECT A TALLYING N FOR ALL \"X\" \"Y\" LEADING SPACE.",
                 "A [T N:ALL 'X'] [T N:ALL 'Y'] [T N:LEADING FIG' ']"},
        TreeCase{"INSPECT A TALLYING N FOR CHARACTERS BEFORE INITIAL \"Z\"\n           M FOR ALL B AFTER \"Q\".",
                 "A [T N:CHARACTERS BEFORE 'Z'] [T M:ALL B AFTER 'Q']"},
        TreeCase{"INSPECT A (I) TALLYING N (2) FOR ALL C (I).", "A(I) [T N:ALL C(I)]"},
        TreeCase{"INSPECT A TALLYING N FOR ALL \"A\" AFTER \"X\" BEFORE \"Y\"\n           REPLACING ALL \"A\" BY \"B\".",
                 "A [T N:ALL 'A' BEFORE 'Y' AFTER 'X' (AFTER FIRST)] [R ALL 'A' BY 'B']"},
        TreeCase{"INSPECT A REPLACING CHARACTERS BY ZERO BEFORE \".\"\n           FIRST \"A\" BY \"B\" \"C\" BY \"D\".",
                 "A [R CHARACTERS BY FIG'0' BEFORE '.'] [R FIRST 'A' BY 'B'] [R FIRST 'C' BY 'D']"},
        TreeCase{"INSPECT A (1:3) CONVERTING \"ab\" TO \"AB\" AFTER INITIAL \"-\".", "A(:L) [C ALL 'ab' BY 'AB' AFTER '-']"},
        TreeCase{"STRING A B DELIMITED BY SIZE \",\" C DELIMITED \" \" INTO D\n           WITH POINTER P ON OVERFLOW CONTINUE END-STRING.",
                 "D [A BY -] [B BY -] [',' BY ' '] [C BY ' '] POINTER P OVERFLOW 1"},
        TreeCase{"STRING A (2:) DELIMITED BY B INTO D\n           NOT ON OVERFLOW CONTINUE CONTINUE.",
                 "D [A(:) BY B] NOT OVERFLOW 2"},
        TreeCase{"UNSTRING A DELIMITED BY ALL SPACE OR \",\"\n           INTO B DELIMITER IN X COUNT IN Y C "
                 "WITH POINTER P\n           TALLYING IN T ON OVERFLOW CONTINUE.",
                 "A [D ALL FIG' '] [D ','] [INTO B D X C Y] [INTO C] POINTER P TALLYING T OVERFLOW 1"},
        TreeCase{"UNSTRING A INTO B C (2) END-UNSTRING.", "A [INTO B] [INTO C(2)]"},
        TreeCase{"SEARCH T VARYING K AT END CONTINUE WHEN A = 1 CONTINUE\n           WHEN A = 2 NEXT SENTENCE END-SEARCH.",
                 "T VARYING K AT END 1 [WHEN 1] [WHEN 1]"},
        TreeCase{"SEARCH ALL T WHEN K (X) = 1 AND L (X) = 2\n           CONTINUE CONTINUE.", "T ALL [WHEN 2]"}));

// The unnamed namespace matters here: parser_test.cpp has a struct of the same name, and both may
// be linked into one program.
struct MistakeCase {
  std::string procedure;
  std::string messages;
};

class TextMistakes : public ::testing::TestWithParam<MistakeCase> {};

// One message at the line of each mistake; the next statement is parsed.
TEST_P(TextMistakes, OneMessageEach) {
  std::string source = program("       01  A PIC X(5).\n       01  B PIC 9.\n", "       P.\n" + GetParam().procedure +
                                                                                  "           MOVE Q TO A.\n");
  EXPECT_EQ(messages(compile(source)), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, TextMistakes,
    ::testing::Values(
        MistakeCase{"           INSPECT A TALLYING B.\n", "9: FOR expected, found period\n10: Q is not defined\n"},
        MistakeCase{"           INSPECT A.\n", "9: TALLYING, REPLACING or CONVERTING expected, found period\n10: Q is not defined\n"},
        MistakeCase{"           INSPECT A TALLYING B FOR ALL \"A\" BEFORE \"X\"\n               BEFORE \"Y\".\n",
                    "10: BEFORE given twice\n11: Q is not defined\n"},
        MistakeCase{"           INSPECT A REPLACING ALL \"A\" \"B\".\n", "9: BY expected, found literal\n10: Q is not defined\n"},
        MistakeCase{"           STRING A INTO A.\n", "9: DELIMITED expected, found 'INTO'\n10: Q is not defined\n"},
        MistakeCase{"           UNSTRING A INTO.\n", "9: data name expected, found period\n10: Q is not defined\n"},
        MistakeCase{"           SEARCH A.\n", "9: WHEN expected, found period\n10: Q is not defined\n"},
        MistakeCase{"           MOVE A (1:2 TO A.\n",
                    "9: ')' after the reference modification expected, found 'TO'\n10: Q is not defined\n"}));

}  // namespace
}  // namespace cobolc
