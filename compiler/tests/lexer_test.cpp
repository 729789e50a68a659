// Tokens: words, literals, picture strings, punctuation and continuation.
#include "lexer.h"

#include <gtest/gtest.h>

namespace cobolc {
namespace {

// The tests lex short source texts and compare the tokens, written as kind:text and parted by
// blanks, or the messages with their lines. This function splits the text into lines, lexes them
// and joins the tokens up to the End token, which is left out. If errors is given, the messages
// are appended to it, so callers pass an empty string. Most tests go through here; the one on
// continued literals calls the lexer directly because it also checks the kinds and lines of
// tokens.
std::string tokens_of(const std::string& text, std::string* errors = nullptr, bool comma = false) {
  Diagnostics d;
  d.add_file("t.cob");
  SourceFile f = split_source("t.cob", text);
  std::vector<Token> t = lex(f, 0, -1, comma, d);
  std::string out;
  for (const Token& tok : t) {
    if (tok.kind == TokenKind::End) break;
    out += std::string(token_kind_name(tok.kind)) + ":" + tok.text + " ";
  }
  if (errors) {
    for (const Diagnostic& m : d.all()) *errors += std::to_string(m.where.line) + ": " + m.text + "\n";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

struct LexCase {
  std::string line;      // from column 8
  std::string tokens;
};

class Lexing : public ::testing::TestWithParam<LexCase> {};

// Seven blanks fill the sequence area and the indicator column, so the case text starts in column
// 8.
TEST_P(Lexing, Tokens) { EXPECT_EQ(tokens_of("       " + GetParam().line + "\n"), GetParam().tokens); }

// A minus belongs to a number when a digit follows it directly and no operand stands before it:
// ADD -3.5 gives one token, A - 1 gives three. 100-START is a word because of its letters. A
// picture string keeps its inner points and commas, but the period that ends the entry is a token
// of its own. Commas and semicolons used as separators leave no token.
INSTANTIATE_TEST_SUITE_P(
    Lines, Lexing,
    ::testing::Values(
        LexCase{"move ws-a to 100-start.", "word:MOVE word:WS-A word:TO word:100-START period:."},
        LexCase{"ADD -3.5 TO X", "word:ADD number:-3.5 word:TO word:X"},
        LexCase{"COMPUTE X = A - 1", "word:COMPUTE word:X =:= word:A -:- number:1"},
        LexCase{"COMPUTE X = - A", "word:COMPUTE word:X =:= -:- word:A"},
        LexCase{"DISPLAY \"IT\"\"S\" 'A''B'", "word:DISPLAY literal:IT\"S literal:A'B"},
        LexCase{"MOVE X\"4142\" TO Y", "word:MOVE literal:AB word:TO word:Y"},
        LexCase{"05 A PIC S9(3)V99.", "number:05 word:A word:PIC picture:S9(3)V99 period:."},
        LexCase{"05 A PICTURE IS ZZ,ZZ9.99.", "number:05 word:A word:PICTURE picture:ZZ,ZZ9.99 period:."},
        LexCase{"IF A >= B AND C <= D OR E ** 2", "word:IF word:A >=:>= word:B word:AND word:C <=:<= word:D word:OR word:E **:** number:2"},
        LexCase{"COPY X REPLACING ==A== BY ==B==.", "word:COPY word:X word:REPLACING ==:== word:A ==:== word:BY ==:== word:B ==:== period:."},
        LexCase{"MOVE A(I, 2) TO B; C", "word:MOVE word:A (:( word:I number:2 ):) word:TO word:B word:C"},
        LexCase{"ADD 1.", "word:ADD number:1 period:."},
        LexCase{"05 R PIC V999 VALUE .075.", "number:05 word:R word:PIC picture:V999 word:VALUE number:.075 period:."},
        LexCase{"COMPUTE X = (.5 + A).", "word:COMPUTE word:X =:= (:( number:.5 +:+ word:A ):) period:."},
        LexCase{"MOVE 1 TO X *> an inline comment", "word:MOVE number:1 word:TO word:X"}));

TEST(Lexer, ALiteralContinuesOnTheNextLine) {
  // The literal opens in column 16; its first line runs to column 72, so
  // the blanks after ABC (columns 20-72) belong to it.
  std::string text = "       DISPLAY \"ABC\n"
                     "      -    \"DEF\".\n";
  Diagnostics d;
  bool comma = false;
  std::vector<Token> t = lex(split_source("t.cob", text), 0, -1, comma, d);
  // The four tokens are DISPLAY, the literal, the period and End.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].kind, TokenKind::String);
  // ABC ends in column 19, and columns 20 to 72 are 53 blanks.
  EXPECT_EQ(t[1].text, "ABC" + std::string(53, ' ') + "DEF");
  EXPECT_EQ(t[2].kind, TokenKind::Period);
  EXPECT_EQ(t[2].where.line, 2);
  EXPECT_EQ(d.error_count(), 0);
}

TEST(Lexer, AWordContinuesOnTheNextLine) {
  // Unlike a literal, a broken word is joined without the blanks around the break: WS-TO and TAL
  // give WS-TOTAL.
  EXPECT_EQ(tokens_of("       MOVE WS-TO\n      -    TAL TO X.\n"), "word:MOVE word:WS-TOTAL word:TO word:X period:.");
}

TEST(Lexer, DecimalCommaChangesNumbers) {
  // The lexer starts with the decimal point and switches when it reads the clause itself. After
  // that 1,5 is the one number 1.5, while the comma in 1, 2 has a blank behind it and still
  // separates. A comma can also open a number, so ,25 becomes .25. The token text always uses a
  // point.
  EXPECT_EQ(tokens_of("       DECIMAL-POINT IS COMMA. MOVE 1,5 TO X. MOVE 1, 2 ,25 (,5)\n"),
            "word:DECIMAL-POINT word:IS word:COMMA period:. word:MOVE number:1.5 word:TO word:X period:. "
            "word:MOVE number:1 number:2 number:.25 (:( number:.5 ):)");
}

// The text is whole source lines with their columns, not a line from column 8 on, so that a case
// can also spoil column 7.
struct LexErrorCase {
  std::string text;
  std::string errors;
};

class LexErrors : public ::testing::TestWithParam<LexErrorCase> {};

TEST_P(LexErrors, NameTheLine) {
  std::string errors;
  // The tokens are dropped; what counts is that each mistake gives exactly the listed messages.
  tokens_of(GetParam().text, &errors);
  EXPECT_EQ(errors, GetParam().errors);
}

// The wrong character in column 7 is found by position, yet split_source takes no Diagnostics, so
// its message reaches the list through lex like the others.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, LexErrors,
    ::testing::Values(LexErrorCase{"       OK.\n       DISPLAY \"OPEN\n", "2: literal is not closed before the end of the line\n"},
                      LexErrorCase{"       MOVE X\"4G\" TO Y.\n", "1: hexadecimal literal needs pairs of hexadecimal digits\n"},
                      LexErrorCase{"       MOVE A TO B @.\n", "1: character '@' is not allowed here\n"},
                      LexErrorCase{"       MOVE \"\" TO B.\n", "1: a literal must hold at least one character\n"},
                      LexErrorCase{"       A.\n      %B.\n", "2: column 7 must be blank, '*', '/', '-' or 'D'\n"}));

}  // namespace
}  // namespace cobolc
