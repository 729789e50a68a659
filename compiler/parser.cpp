// The parser's token handling, the program's outline and the
// IDENTIFICATION and ENVIRONMENT DIVISIONs.
#include "parser.h"

#include <algorithm>

#include "parser_internal.h"

namespace cobolc {

// ---- tokens --------------------------------------------------------------------

const Token& Parser::peek(size_t ahead) const {
  // A look past the end gives the last token, which lex makes End, so lookahead needs no bounds
  // check by callers. This relies on the token list not being empty; parse_program sees to that.
  size_t k = i_ + ahead;
  return k < t_.size() ? t_[k] : t_.back();
}

// Returns the current token and moves on, but stays on the last one. A loop that calls next must
// therefore test for the end itself, or it would never finish. The reference is to the stored
// token, not to a copy, so it still names the same token after i_ moves.
const Token& Parser::next() {
  const Token& tok = peek();
  if (i_ + 1 < t_.size()) ++i_;
  return tok;
}

// Takes the word only if it is there and reports nothing otherwise, which is how optional words
// are parsed.
bool Parser::accept(const char* word) {
  if (!at(word)) return false;
  next();
  return true;
}

bool Parser::accept(TokenKind k) {
  if (!at(k)) return false;
  next();
  return true;
}

// Returns only when the word was there and has been taken; otherwise fail throws.
void Parser::expect(const char* word) {
  if (!accept(word)) fail(std::string(word) + " expected");
}

void Parser::expect(TokenKind k, const char* what) {
  if (!accept(k)) fail(std::string(what) + " expected");
}

// Takes any word, reserved or not, since only the token kind is tested.
std::string Parser::expect_name(const char* what) {
  if (!at(TokenKind::Word)) fail(std::string(what) + " expected");
  return next().text;
}

// A procedure name may be all digits ("0100"); a paragraph name may be
// qualified by its section: NAME OF|IN SECTION, kept as "NAME OF SECTION".
bool Parser::at_procedure_name() const {
  // The search refuses numbers with a sign or a decimal point: "0100" passes, "-5" and "3.5" do
  // not.
  return at(TokenKind::Word) ||
         (at(TokenKind::Number) && peek().text.find_first_not_of("0123456789") == std::string::npos);
}

std::string Parser::procedure_name(const char* what) {
  if (!at_procedure_name()) fail(std::string(what) + " expected");
  std::string name = next().text;
  if (at("OF") || at("IN")) {
    next();
    if (!at_procedure_name()) fail("section name expected");
    // A name written with IN is also stored with OF, so both spellings give the same string.
    name += " OF " + next().text;
  }
  return name;
}

// Reports what was expected and what stands there instead. It reads the current token, so it must
// be called before that token is taken; once it is taken, fail_at with a saved place is the one to
// use.
void Parser::fail(const std::string& text) {
  const Token& tok = peek();
  std::string found = tok.kind == TokenKind::End ? "end of text"
                      : tok.kind == TokenKind::Period ? "period"
                      : tok.kind == TokenKind::String ? "literal"
                                                      : "'" + tok.text + "'";
  fail_at(tok.where, text + ", found " + found);
}

// Records the message and then throws, so it never returns. ParseError carries no text: whoever
// catches it only has to find a place to go on from.
void Parser::fail_at(const Location& where, const std::string& text) {
  d_.error(where, text);
  throw ParseError{};
}

// Skips past the next period, or to the next division header; at least
// one token goes, so that every loop that recovers here moves on.
void Parser::skip_to_period() {
  const size_t start = i_;
  while (!at(TokenKind::Period) && !at(TokenKind::End)) {
    // The header is left untaken, so that the caller's loop can see it and stop. A header at the
    // very start is passed over, since otherwise nothing would be taken.
    if (i_ != start && (at_division("DATA") || at_division("PROCEDURE") || at_division("ENVIRONMENT"))) return;
    next();
  }
  // Does nothing when the loop stopped at the end of the text.
  accept(TokenKind::Period);
}

// Tests both words and takes neither, so DATA on its own is not mistaken for a header.
bool Parser::at_division(const char* name) const { return at(name) && at("DIVISION", 1); }

// ---- the program -------------------------------------------------------------------

// program := IDENTIFICATION DIVISION ... [ENVIRONMENT DIVISION ...]
//            [DATA DIVISION ...] [PROCEDURE DIVISION ...] [END PROGRAM name .]
Program Parser::program() {
  Program p;
  p.where = peek().where;
  // A bad IDENTIFICATION DIVISION does not end the parse: the handler moves to the next division
  // header, so the later divisions are still checked in the same run.
  try {
    if (!at_division("IDENTIFICATION") && !at_division("ID")) fail("IDENTIFICATION DIVISION expected");
    identification_division(p);
  } catch (const ParseError&) {
    while (!at_end_of_text() && !at_division("ENVIRONMENT") && !at_division("DATA") && !at_division("PROCEDURE")) next();
  }
  // Each division is tested once and in this order, so one that is out of place is not parsed but
  // reported as unexpected text below.
  if (at_division("ENVIRONMENT")) environment_division(p);
  // Set after the ENVIRONMENT DIVISION has filled p.special and before the divisions that follow.
  // Both pointers lead into the local p, so they must not be used once this function has returned.
  special_ = &p.special;
  program_ = &p;
  if (at_division("DATA")) data_division(p);
  if (at_division("PROCEDURE")) procedure_division(p);
  else if (!at_end_of_text()) d_.error(peek().where, "PROCEDURE DIVISION expected, found '" + peek().text + "'");
  else d_.error(peek().where, "the program has no PROCEDURE DIVISION");
  // The name after END PROGRAM may be left out and is not compared with p.id.
  if (at("END") && at("PROGRAM", 1)) {
    next();
    next();
    accept(TokenKind::Word);
    accept(TokenKind::Period);
  }
  if (!at_end_of_text()) d_.error(peek().where, "text after the end of the program: '" + peek().text + "'");
  return p;
}

// IDENTIFICATION DIVISION . PROGRAM-ID . name [IS INITIAL PROGRAM] .
//   { AUTHOR | INSTALLATION | DATE-WRITTEN | DATE-COMPILED | SECURITY } . comment-entry
void Parser::identification_division(Program& p) {
  // The caller has already seen both words of the header, so they are taken without a test.
  next();
  next();
  expect(TokenKind::Period, "period");
  if (!accept("PROGRAM-ID")) fail("PROGRAM-ID expected");
  accept(TokenKind::Period);
  // A name written as a word arrives in upper case from the lexer; one written as a literal keeps
  // its case.
  if (at(TokenKind::Word) || at(TokenKind::String)) {
    p.id = next().text;
  } else {
    fail("program name expected");
  }
  if (accept("IS")) {}
  // INITIAL and COMMON are accepted but not recorded in the program.
  if (accept("INITIAL") || accept("COMMON")) accept("PROGRAM");
  expect(TokenKind::Period, "period after the program name");
  // The comment paragraphs are free text up to the next division.
  while (!at_end_of_text() && !at_division("ENVIRONMENT") && !at_division("DATA") && !at_division("PROCEDURE")) next();
}

// ENVIRONMENT DIVISION . [CONFIGURATION SECTION . ...] [INPUT-OUTPUT SECTION . FILE-CONTROL . ...]
void Parser::environment_division(Program& p) {
  next();
  next();
  accept(TokenKind::Period);
  while (!at_end_of_text() && !at_division("DATA") && !at_division("PROCEDURE")) {
    // The try stands inside the loop, so an error costs the rest of one entry and not the whole
    // division.
    try {
      // Section headers are only taken, not remembered, so the paragraphs below are accepted in
      // any order and under either section.
      if (accept("CONFIGURATION") || accept("INPUT-OUTPUT")) {
        expect("SECTION");
        expect(TokenKind::Period, "period");
      } else if (accept("SOURCE-COMPUTER") || accept("OBJECT-COMPUTER")) {
        accept(TokenKind::Period);
        // The computer names and their options are not used.
        while (!at_end_of_text() && !at(TokenKind::Period)) next();
        accept(TokenKind::Period);
      } else if (accept("SPECIAL-NAMES")) {
        accept(TokenKind::Period);
        special_names(p);
      } else if (accept("FILE-CONTROL")) {
        accept(TokenKind::Period);
        file_control(p);
      } else if (accept("I-O-CONTROL")) {
        accept(TokenKind::Period);
        while (!at_end_of_text() && !at_division("DATA") && !at_division("PROCEDURE") && !at("FILE-CONTROL")) {
          // Gives one message for each sentence of the paragraph; a period standing alone gives
          // none.
          if (at(TokenKind::Word) && !at_division("DATA")) d_.not_supported(peek().where, "I-O-CONTROL");
          skip_to_period();
        }
      } else {
        // fail takes no token, so the loop moves on only because the handler calls skip_to_period.
        fail("an ENVIRONMENT DIVISION paragraph expected");
      }
    } catch (const ParseError&) {
      skip_to_period();
    }
  }
}

// SPECIAL-NAMES . { implementor-name IS mnemonic [ON STATUS IS cond] [OFF STATUS IS cond]
//   | ALPHABET name IS ... | SYMBOLIC CHARACTERS ... | CLASS name IS literal [THRU literal] ...
//   | CURRENCY SIGN IS literal | DECIMAL-POINT IS COMMA } ... .
void Parser::special_names(Program& p) {
  SpecialNames& s = p.special;
  // Each turn reads one clause and the period after it is optional, so clauses may share one final
  // period or each have their own.
  while (at(TokenKind::Word) && !at("FILE-CONTROL") && !at("INPUT-OUTPUT") && !at_division("DATA") &&
         !at_division("PROCEDURE") && !at("I-O-CONTROL")) {
    const Token& head = next();
    const std::string& w = head.text;
    if (w == "DECIMAL-POINT") {
      accept("IS");
      expect("COMMA");
      // The lexer has already spotted this clause for itself while splitting numbers; here it is
      // recorded in the program.
      s.decimal_comma = true;
    } else if (w == "CURRENCY") {
      accept("SIGN");
      accept("IS");
      // The token's text is the literal's value without quotes. The size test also keeps out an
      // empty literal, which the read of text[0] below depends on.
      if (!at(TokenKind::String) || peek().text.size() != 1) fail("CURRENCY SIGN needs a one-character literal");
      s.currency = next().text[0];
    } else if (w == "ALPHABET") {
      std::string name = expect_name("alphabet name");
      accept("IS");
      // Recorded before the kind of alphabet is checked, so a later IN that names it does not
      // cause a second error.
      s.alphabets.push_back(name);
      if (!accept("STANDARD-1") && !accept("STANDARD-2") && !accept("NATIVE") && !accept("ASCII"))
        d_.not_supported(head.where, "ALPHABET other than STANDARD-1, STANDARD-2 or NATIVE");
      while (at(TokenKind::String) || at(TokenKind::Number) || at("THRU") || at("THROUGH") || at("ALSO")) next();
    } else if (w == "SYMBOLIC") {
      accept("CHARACTERS");
      // Names up to IS or ARE, until the next clause of SPECIAL-NAMES.
      auto at_clause = [&]() {
        // These words start another clause, or the IN phrase, and so cannot serve as symbolic
        // names here.
        const std::string& t = peek().text;
        return at("CLASS") || at("ALPHABET") || at("SYMBOLIC") || at("CURRENCY") || at("DECIMAL-POINT") ||
               at("CONSOLE") || at("PRINTER") || at("SYSOUT") || at("SYSIN") || at("SYSERR") || at("C01") ||
               at("CSP") || at("TOP") || at("SYSLIST") || at("SYSPUNCH") || t.rfind("SWITCH-", 0) == 0 ||
               t.rfind("UPSI-", 0) == 0 || at("IN");
      };
      while (at(TokenKind::Word) && !at("IS") && !at("ARE") && !at_clause()) {
        // The names are gathered first and then paired with the numbers in order: "A B ARE 1 2"
        // makes A the byte 0x00 and B the byte 0x01. There must be a number for each name.
        std::vector<std::string> names;
        while (at(TokenKind::Word) && !at("IS") && !at("ARE") && !at_clause()) names.push_back(next().text);
        if (!accept("IS")) accept("ARE");
        for (const std::string& n : names) {
          if (!at(TokenKind::Number)) fail("SYMBOLIC CHARACTERS needs a character position");
          const Token& num = next();
          int position = std::atoi(num.text.c_str());
          if (position < 1 || position > 256) fail_at(num.where, "character position must be 1 to 256");
          Literal lit;
          lit.where = num.where;
          // Positions count from 1 and bytes from 0, so 66 gives 0x41. The count-and-character
          // constructor is needed because position 1 gives a zero byte, which would end a C
          // string.
          lit.text = std::string(1, char(position - 1));
          s.symbolic[n] = lit;
        }
      }
      // IN alphabet: every alphabet the compiler takes is the native one.
      if (accept("IN")) {
        // Kept before expect_name moves on, so that the message points at the alphabet's name.
        const Token& alphabet = peek();
        std::string name = expect_name("alphabet name");
        // Only alphabets declared earlier in the paragraph are found.
        if (std::find(s.alphabets.begin(), s.alphabets.end(), name) == s.alphabets.end())
          fail_at(alphabet.where, name + " is not an ALPHABET name");
      }
    } else if (w == "CLASS") {
      std::string name = expect_name("class name");
      accept("IS");
      // The entry is created here if it is new; a second CLASS clause with the same name adds to
      // the same list.
      std::vector<Literal>& values = s.classes[name];
      // A numeric literal names a character by its position in the
      // collating sequence (1 is the character 0x00).
      auto character = [&]() {
        Literal lit = literal_or_figurative();
        if (lit.numeric) {
          long position = lit.integer_value(1000);
          if (lit.scale() != 0 || lit.negative() || position < 1 || position > 256)
            fail_at(lit.where, "character position must be 1 to 256");
          // Turned into a one-character text literal, so that the code below treats "A" and 66
          // alike.
          lit.numeric = false;
          lit.text = std::string(1, char(position - 1));
        }
        return lit;
      };
      while (at(TokenKind::String) || at(TokenKind::Number)) {
        Literal low = character();
        if (accept("THRU") || accept("THROUGH")) {
          Literal high = character();
          if (low.text.size() != 1 || high.text.size() != 1) fail_at(low.where, "CLASS THRU needs single characters");
          // The bounds are compared as unsigned bytes, so characters above 0x7F come after the
          // ASCII ones. The counter is an int because an unsigned char could never pass 255 and
          // the loop would not end. "A" THRU "C" adds A, B and C.
          for (int c = static_cast<unsigned char>(low.text[0]); c <= static_cast<unsigned char>(high.text[0]); ++c) {
            // Copying low gives each character the place of the literal it came from.
            Literal one = low;
            one.text = std::string(1, char(c));
            values.push_back(one);
          }
        } else {
          // Without THRU each character of the literal is a member by itself: "AB" adds A and B.
          for (char c : low.text) {
            Literal one = low;
            one.text = std::string(1, c);
            values.push_back(one);
          }
        }
      }
    } else if (w.rfind("SWITCH-", 0) == 0 || w == "UPSI-0" || w.rfind("SW", 0) == 0) {
      SwitchName sw;
      sw.where = head.where;
      // Keeps the name from its first digit on: "SWITCH-3" leaves "3". A name without digits
      // leaves an empty string and so number 0, which the range check refuses.
      std::string digits = w.substr(w.find_first_of("0123456789") == std::string::npos ? w.size() : w.find_first_of("0123456789"));
      sw.number = digits.empty() ? 0 : std::atoi(digits.c_str());
      if (sw.number < 1 || sw.number > 8) fail_at(head.where, "switches are SWITCH-1 to SWITCH-8");
      if (accept("IS")) sw.mnemonic = expect_name("mnemonic name");
      // ON and OFF phrases may come in either order, and either may be missing; the loop ends at
      // the first word that is neither.
      for (;;) {
        bool on = accept("ON");
        bool off = !on && accept("OFF");
        if (!on && !off) break;
        accept("STATUS");
        accept("IS");
        (on ? sw.on_name : sw.off_name) = expect_name("condition name");
      }
      // Reached only when the whole clause was read, so a switch with an error in it is not added.
      s.switches.push_back(sw);
    } else if (w == "CONSOLE" || w == "PRINTER" || w == "SYSOUT" || w == "SYSIN" || w == "SYSERR" ||
               w == "C01" || w == "CSP" || w == "TOP" || w == "SYSLIST" || w == "SYSPUNCH") {
      accept("IS");
      // The program's own name is the key and the system's word is the value, so a statement's
      // mnemonic can be looked up directly.
      s.mnemonics[expect_name("mnemonic name")] = w;
    } else {
      // The word has already been taken, so its saved place is used; fail would name the token
      // after it.
      fail_at(head.where, "'" + w + "' is not a SPECIAL-NAMES clause");
    }
    accept(TokenKind::Period);
  }
}

// FILE-CONTROL . { SELECT [OPTIONAL] name ASSIGN TO name-or-literal
//   [ORGANIZATION IS [LINE] SEQUENTIAL | RELATIVE | INDEXED] [ACCESS MODE IS ...]
//   [RECORD KEY IS name] [ALTERNATE RECORD KEY IS name [WITH DUPLICATES]]...
//   [RELATIVE KEY IS name] [RESERVE n AREAS] [FILE STATUS IS name] ... . } ...
void Parser::file_control(Program& p) {
  while (at("SELECT")) {
    try {
      // Filled locally and added to p.files only after the closing period, so an entry with an
      // error leaves nothing half-filled behind.
      FileControl f;
      f.where = next().where;
      f.optional = accept("OPTIONAL");
      f.name = expect_name("file name");
      // Clauses are taken in any order; when a single-valued clause is repeated, the last one
      // stands.
      while (!at(TokenKind::Period) && !at_end_of_text()) {
        if (accept("ASSIGN")) {
          accept("TO");
          if (at(TokenKind::Word) || at(TokenKind::String)) {
            // Must come before next, which moves off the token whose kind is asked for.
            f.assign_literal = at(TokenKind::String);
            f.assign = next().text;
          }
          else fail("ASSIGN needs a name");
        } else if (accept("ORGANIZATION")) {
          accept("IS");
          if (accept("LINE")) { expect("SEQUENTIAL"); f.organization = "LINE SEQUENTIAL"; }
          else f.organization = expect_name("organization");
        } else if (at("RELATIVE") && (at("KEY", 1) || at("IS", 1))) {
          // RELATIVE followed by KEY or IS names the key item; in other cases it falls through to
          // the next branch, where it is the organization.
          next();
          accept("KEY");
          accept("IS");
          f.relative_key_where = peek().where;
          f.relative_key = expect_name("RELATIVE KEY item");
        } else if (accept("SEQUENTIAL") || accept("RELATIVE") || accept("INDEXED")) {
          // accept has already moved on, so the word it took is the token before the current one.
          f.organization = t_[i_ - 1].text;
        } else if (accept("RECORD")) {
          accept("KEY");
          accept("IS");
          f.record_key_where = peek().where;
          f.record_key = expect_name("RECORD KEY item");
        } else if (accept("ALTERNATE")) {
          FileControl::AlternateKey k;
          k.where = t_[i_ - 1].where;
          accept("RECORD");
          accept("KEY");
          accept("IS");
          k.name = expect_name("ALTERNATE RECORD KEY item");
          // After WITH the word DUPLICATES is required; without WITH it is merely looked for and
          // left for the expect below.
          if (accept("WITH") || at("DUPLICATES")) {
            expect("DUPLICATES");
            k.duplicates = true;
          }
          f.alternate_keys.push_back(k);
        } else if (accept("RESERVE")) {
          // RESERVE n AREAS: buffers are the handler's affair.
          if (!accept(TokenKind::Number)) fail("a number expected after RESERVE");
          if (!accept("AREAS")) accept("AREA");
        } else if (accept("ACCESS")) {
          accept("MODE");
          accept("IS");
          f.access = expect_name("access mode");
        } else if (accept("FILE") || at("STATUS")) {
          // FILE is taken but STATUS is only looked at, so "FILE STATUS" and "STATUS" both reach
          // this expect with STATUS still to be taken.
          expect("STATUS");
          accept("IS");
          f.status = expect_name("status item");
        } else if (accept("PADDING")) {
          // Reported without throwing, so the file is still added with the clauses read so far,
          // and statements that use it can find it.
          d_.not_supported(t_[i_ - 1].where, t_[i_ - 1].text + " clause");
          while (!at(TokenKind::Period) && !at_end_of_text()) next();
        } else {
          fail("a SELECT clause expected");
        }
      }
      expect(TokenKind::Period, "period");
      p.files.push_back(f);
    } catch (const ParseError&) {
      // Moves past the bad entry's period, so that the loop can go on if another SELECT follows.
      skip_to_period();
    }
  }
}

// Parses the whole token list with a Parser that lives only for this call. Problems are reported
// through diagnostics and not by the return value, so the caller must check the error count before
// relying on the program.
Program parse_program(const std::vector<Token>& tokens, Diagnostics& diagnostics) {
  // peek falls back on the last token, so the Parser must not be given an empty list.
  if (tokens.empty()) {
    diagnostics.error({0, 1, 1}, "the source is empty");
    return Program{};
  }
  return Parser(tokens, diagnostics).program();
}

}  // namespace cobolc
