// The parser: the tree it builds, and one message per mistake with the
// parse resuming at the next period or verb.
#include "parser.h"

#include <gtest/gtest.h>

#include "compiler_fixture.h"

namespace cobolc {
namespace {

using testing::compile;
using testing::messages;
using testing::program;

// A condition written back as text, to show the tree's shape.
std::string text(const Expression& e);
// This writes the tree by recursion. AND and OR put parentheses around themselves, so the grouping
// the parser chose is visible and NOT needs none of its own.
std::string text(const Condition& c) {
  switch (c.kind) {
    case Condition::Kind::And: return "(" + text(*c.a) + " AND " + text(*c.b) + ")";
    case Condition::Kind::Or: return "(" + text(*c.a) + " OR " + text(*c.b) + ")";
    case Condition::Kind::Not: return "NOT " + text(*c.a);
    // After A = B AND, a lone name C may be a condition name or short for A = C. The tree keeps
    // both readings, written ?C|A = C; a name with no relation before it has just the first, as in
    // ?FLAG-ON.
    case Condition::Kind::Name: return "?" + c.name->name + (c.abbreviation ? "|" + text(*c.abbreviation) : "");
    case Condition::Kind::Class: return text(*c.left) + (c.negated ? " NOT " : " ") + c.test;
    case Condition::Kind::Sign: return text(*c.left) + (c.negated ? " NOT " : " ") + c.test;
    case Condition::Kind::Relation: {
      // The relation is used as an index, so this order must match the enumeration.
      static const char* const kOps[] = {"=", "<>", "<", "<=", ">", ">="};
      return text(*c.left) + " " + kOps[int(c.relation)] + " " + text(*c.right);
    }
  }
  return "";
}
// A value gives its name or literal text, and an operator puts parentheses around its two sides,
// which makes precedence visible: A * B ** 2 becomes (A * (B ** 2)).
std::string text(const Expression& e) {
  switch (e.kind) {
    case Expression::Kind::Value: return e.value.ref ? e.value.ref->name : e.value.literal.text;
    case Expression::Kind::Negate: return "-" + text(*e.left);
    default: {
      // The kind is the index, so the five operators must keep the values 1 to 5; the empty entry
      // fills place 0.
      static const char* const kOps[] = {"", "+", "-", "*", "/", "**"};
      return "(" + text(*e.left) + " " + kOps[int(e.kind)] + " " + text(*e.right) + ")";
    }
  }
}

// This lexes and parses without the checks that come after, so sources may use names they do not
// define.
Program parse(const std::string& source, Diagnostics& d) {
  SourceFile f = split_source("t.cob", source);
  bool comma = false;
  return parse_program(lex(f, 0, -1, comma, d), d);
}

struct ConditionCase {
  std::string condition;
  std::string tree;
};

class Conditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(Conditions, ParseIntoThisTree) {
  Diagnostics d;
  Program p = parse(program("", "           IF " + GetParam().condition + " CONTINUE.\n"), d);
  ASSERT_EQ(d.error_count(), 0) << d.all().front().text;
  ASSERT_FALSE(p.paragraphs.empty());
  // The IF stands before any paragraph name, yet it is still found in the first paragraph.
  const Statement& s = p.paragraphs[0].statements[0];
  ASSERT_EQ(s.kind, Statement::Kind::If);
  EXPECT_EQ(text(*s.condition), GetParam().tree);
}

// NOT before an operator is folded into it, so A > 1 AND NOT < 0 gives A >= 0, while NOT before a
// whole relation stays a node. In A = 1 OR 2 the literal can be nothing but an abbreviated
// relation, so it gets a single reading. A parenthesis ends the abbreviation: in (A > B OR C) AND
// D, C has two readings and D just one.
INSTANTIATE_TEST_SUITE_P(
    Trees, Conditions,
    ::testing::Values(
        ConditionCase{"A = 1 OR 2", "(A = 1 OR A = 2)"},
        ConditionCase{"A > 1 AND < 5", "(A > 1 AND A < 5)"},
        ConditionCase{"A > 1 AND NOT < 0", "(A > 1 AND A >= 0)"},
        ConditionCase{"A NOT EQUAL TO B", "A <> B"},
        ConditionCase{"A IS GREATER THAN OR EQUAL TO B", "A >= B"},
        ConditionCase{"NOT A = B AND C", "(NOT A = B AND ?C|A = C)"},
        ConditionCase{"A = B OR C = D AND E = F", "(A = B OR (C = D AND E = F))"},
        ConditionCase{"(A + 1) * 2 > B", "((A + 1) * 2) > B"},
        ConditionCase{"(A > B OR C) AND D", "((A > B OR ?C|A > C) AND ?D)"},
        ConditionCase{"FLAG-ON", "?FLAG-ON"},
        ConditionCase{"X IS NOT NUMERIC", "X NOT NUMERIC"},
        ConditionCase{"X - 1 IS NEGATIVE", "(X - 1) NEGATIVE"},
        ConditionCase{"A * B ** 2 + C / D = - E", "((A * (B ** 2)) + (C / D)) = -E"}));

// The messages field holds the complete list, one per line, and is empty for statements that must
// be accepted.
struct MistakeCase {
  std::string procedure;  // statements of one paragraph
  std::string messages;
};

class Mistakes : public ::testing::TestWithParam<MistakeCase> {};

// Each mistake gives one message at its line; the next statement is parsed.
TEST_P(Mistakes, OneMessageEach) {
  std::string source = program("       01  A PIC 9.\n       01  B PIC 9.\n", "       P.\n" + GetParam().procedure);
  EXPECT_EQ(messages(compile(source)), GetParam().messages);
}

// Where a second statement is correct, as after FROB A, the absence of further messages shows the
// recovery. Some cases guard against refusing too much: SUBTRACT 50 FROM 20 is valid once GIVING
// names a receiver, and an empty ELSE is allowed. In the PERFORM 3 TIMES case the period ends the
// sentence before END-PERFORM, so the error is found at the period.
INSTANTIATE_TEST_SUITE_P(
    Procedure, Mistakes,
    ::testing::Values(
        MistakeCase{"           MOVE A B.\n           MOVE Q TO A.\n",
                    "9: TO expected, found 'B'\n10: Q is not defined\n"},
        MistakeCase{"           FROB A.\n           ADD 1 TO A.\n", "9: 'FROB' is not a statement\n"},
        MistakeCase{"           ADD 1 TO A GIVING.\n           MOVE 1 TO B.\n",
                    "9: a receiving item expected after GIVING, found period\n"},
        MistakeCase{"           SUBTRACT 50 FROM 20 GIVING A.\n           ADD 1 TO 2 GIVING B.\n", ""},
        MistakeCase{"           IF A = 1 DISPLAY \"X\" ELSE.\n", ""},
        MistakeCase{"           IF A = DISPLAY \"X\".\n           STOP RUN.\n", "9: an operand expected, found 'DISPLAY'\n"},
        MistakeCase{"           ELSE MOVE 1 TO A.\n", "9: 'ELSE' does not belong here\n"},
        MistakeCase{"           PERFORM NOWHERE.\n", "9: procedure NOWHERE is not defined\n"},
        MistakeCase{"           PERFORM 3 TIMES MOVE 1 TO A.\n", "9: END-PERFORM expected, found period\n"},
        MistakeCase{"           MERGE A ON ASCENDING KEY B.\n           MOVE 1 TO A.\n",
                    "9: MERGE statement not supported\n"},
        MistakeCase{"           MOVE A TO B (1).\n", "9: B takes no subscripts\n"},
        MistakeCase{"           COMPUTE A = (1 + 2.\n           MOVE 1 TO A.\n", "9: ) expected, found period\n"},
        MistakeCase{"           GO TO.\n", "9: GO TO without a procedure name not supported\n"},
        MistakeCase{"           SUBTRACT 1 FROM 20.\n           MOVE 1 TO A.\n",
                    "9: a literal after FROM needs GIVING\n"},
        MistakeCase{"           ADD A TO 2 B.\n", "9: a literal after TO needs GIVING\n"},
        MistakeCase{"           CALL \"SUB\" USING BY VALUE A.\n           MOVE 1 TO A.\n",
                    "9: CALL ... BY VALUE not supported\n"},
        MistakeCase{"           CALL \"SUB\" USING 5.\n", "9: CALL ... USING BY REFERENCE needs data items\n"},
        MistakeCase{"           INITIALIZE A REPLACING NUMERIC BY ALL \"1\".\n",
                    "9: REPLACING ... BY ALL literal not supported\n"},
        MistakeCase{"           INITIALIZE A REPLACING DIGITS BY 1.\n",
                    "9: ALPHABETIC, ALPHANUMERIC, NUMERIC, ALPHANUMERIC-EDITED or NUMERIC-EDITED expected after "
                    "REPLACING, found 'DIGITS'\n"},
        MistakeCase{"           MOVE CORR A TO A B.\n", "9: MOVE CORRESPONDING takes one group item to one group item\n"},
        MistakeCase{"           ADD CORR A TO B A.\n", "9: ADD CORRESPONDING takes one group item to one group item\n"},
        MistakeCase{"           MULTIPLY CORR A BY B.\n", "9: MULTIPLY CORRESPONDING not supported\n"},
        MistakeCase{"           CANCEL 5.\n", "9: a program name expected after CANCEL, found '5'\n"}));

// Paragraph names several sections share are named NAME OF SECTION, and
// each reference means the own section's paragraph unless qualified.
TEST(Parser, SharedParagraphNamesAreQualifiedByTheirSection) {
  Diagnostics d;
  Program p = parse(program("",
                            "       A SECTION.\n       STEP.\n           GO TO STEP.\n"
                            "           PERFORM STEP IN B THRU 0100.\n"
                            "       B SECTION.\n       STEP.\n           PERFORM STEP OF A.\n"
                            "       0100.\n           GO TO 0100 STEP DEPENDING ON X.\n"
                            "       C SECTION.\n       C-1.\n           PERFORM STEP.\n           PERFORM 0100 OF B.\n"),
                    d);
  ASSERT_EQ(d.error_count(), 1);
  EXPECT_EQ(d.all().front().where.line, 17);
  EXPECT_EQ(d.all().front().text, "paragraph STEP is in more than one section: name it STEP OF its section");
  std::vector<std::string> names;
  for (const Paragraph& para : p.paragraphs) names.push_back(para.name);
  // Each section begins with an unnamed paragraph of its own, which shifts the indexes used below.
  // STEP is stored with its section because two sections have it; 0100 occurs once and stays
  // plain.
  EXPECT_EQ(names, (std::vector<std::string>{"", "STEP OF A", "", "STEP OF B", "0100", "", "C-1"}));
  EXPECT_EQ(p.paragraphs[1].statements[0].procedures, std::vector<std::string>{"STEP OF A"});
  // The PERFORM is the second statement written but has index 2, as the list holds one more entry
  // between the two sentences.
  EXPECT_EQ(p.paragraphs[1].statements[2].procedure, "STEP OF B");
  EXPECT_EQ(p.paragraphs[1].statements[2].thru, "0100");
  EXPECT_EQ(p.paragraphs[3].statements[0].procedure, "STEP OF A");
  EXPECT_EQ(p.paragraphs[4].statements[0].procedures, (std::vector<std::string>{"0100", "STEP OF B"}));
  // The qualifier is dropped when the name is unique: 0100 OF B is stored as 0100, the same name
  // the paragraph itself has, so the two still match.
  EXPECT_EQ(p.paragraphs[6].statements[2].procedure, "0100");
}

TEST(Parser, DeepNestingIsAnErrorNotACrash) {
  // A parser that went one call deeper for each parenthesis without a limit could run out of stack
  // on this input.
  std::string deep = "           COMPUTE A = " + std::string(10000, '(') + "1" + std::string(10000, ')') + ".\n";
  Compilation c = compile(program("       01  A PIC 9.\n", "       P.\n" + deep));
  // The number of errors is left open; what counts is that the compile returns and that the
  // nesting message is among them.
  EXPECT_GE(c.diagnostics.error_count(), 1);
  EXPECT_NE(messages(c).find("nested too deeply"), std::string::npos) << messages(c);
}

TEST(Parser, DivisionsAndEntries) {
  Diagnostics d;
  // The apostrophe in the AUTHOR entry is part of the test: it is free text and must not open a
  // literal.
  Program p = parse(
      "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PAYROLL.\n       AUTHOR. SOMEONE'S NAME.\n"
      "       ENVIRONMENT DIVISION.\n       CONFIGURATION SECTION.\n       SPECIAL-NAMES.\n"
      "           CONSOLE IS CRT\n           SWITCH-3 IS SW3 ON STATUS IS SW3-ON OFF STATUS IS SW3-OFF\n"
      "           CURRENCY SIGN IS \"#\"\n           CLASS VOWEL IS \"A\" \"E\" \"I\" \"O\" \"U\".\n"
      "       INPUT-OUTPUT SECTION.\n       FILE-CONTROL.\n"
      "           SELECT OPTIONAL IN-FILE ASSIGN TO \"IN.DAT\"\n"
      "               ORGANIZATION IS LINE SEQUENTIAL\n"
      "               FILE STATUS IS IN-STATUS.\n"
      "       DATA DIVISION.\n       FILE SECTION.\n       FD  IN-FILE.\n       01  IN-REC PIC X(80).\n"
      "       WORKING-STORAGE SECTION.\n       01  IN-STATUS PIC XX.\n"
      "       PROCEDURE DIVISION.\n       FIRST-PARA.\n           STOP RUN.\n       MAIN SECTION.\n"
      "       SECOND-PARA.\n           EXIT.\n",
      d);
  EXPECT_EQ(d.error_count(), 0) << (d.all().empty() ? "" : d.all().front().text);
  EXPECT_EQ(p.id, "PAYROLL");
  EXPECT_EQ(p.special.currency, '#');
  // The map leads from the program's own name to the device. Looking up a missing key would add an
  // empty string, so an entry that was not parsed fails the comparison.
  EXPECT_EQ(p.special.mnemonics["CRT"], "CONSOLE");
  ASSERT_EQ(p.special.switches.size(), 1u);
  EXPECT_EQ(p.special.switches[0].number, 3);
  EXPECT_EQ(p.special.switches[0].off_name, "SW3-OFF");
  EXPECT_EQ(p.special.classes["VOWEL"].size(), 5u);
  ASSERT_EQ(p.files.size(), 1u);
  EXPECT_EQ(p.files[0].organization, "LINE SEQUENTIAL");
  EXPECT_EQ(p.files[0].status, "IN-STATUS");
  ASSERT_EQ(p.fds.size(), 1u);
  EXPECT_EQ(p.fds[0].records.size(), 1u);
  // The three are FIRST-PARA, the unnamed paragraph that opens MAIN, and SECOND-PARA. FIRST-PARA
  // has no unnamed one before it, as no section precedes it.
  ASSERT_EQ(p.paragraphs.size(), 3u);
  EXPECT_EQ(p.paragraphs[1].section, "MAIN");
  EXPECT_EQ(p.paragraphs[2].name, "SECOND-PARA");
  ASSERT_EQ(p.sections.size(), 1u);
  EXPECT_EQ(p.sections[0].first_paragraph, 1u);
  // The end is one past the last paragraph, so MAIN covers indexes 1 and 2.
  EXPECT_EQ(p.sections[0].end_paragraph, 3u);
}

TEST(Parser, EveryTokenKeepsItsLine) {
  Compilation c = compile(program("       01  A PIC 9.\n", "       P.\n           MOVE 1\n               TO\n               Q.\n"));
  EXPECT_EQ(messages(c), "10: Q is not defined\n");
}

}  // namespace
}  // namespace cobolc
