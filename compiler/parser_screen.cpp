// DISPLAY and ACCEPT at screen positions: the PC form with the position in
// parentheses before each operand, `(line, column)` with either left out,
// and the standard AT LINE / COLUMN phrases after it, ERASE, BLANK SCREEN
// and the options of a screen ACCEPT.
#include <algorithm>
#include <functional>
#include <set>

#include "ast_screen.h"
#include "parser_internal.h"

namespace cobolc {

namespace {

bool column_word(const Token& t) { return t.is("COLUMN") || t.is("COL") || t.is("POSITION"); }

// The options of a screen ACCEPT that the run-time's field editor has a
// flag for, and those it has none for (refused at their place).
const std::set<std::string> kAcceptOptions = {
    "PROMPT", "UPDATE", "AUTO-SKIP", "AUTO", "AUTOSKIP", "REQUIRED", "EMPTY-CHECK", "SECURE", "NO-ECHO", "FULL",
    "LENGTH-CHECK", "BEEP", "BELL", "SPACE-FILL", "ZERO-FILL", "LEFT-JUSTIFY", "RIGHT-JUSTIFY", "TRAILING-SIGN"};
const std::set<std::string> kRefusedOptions = {
    "HIGHLIGHT", "LOWLIGHT", "BLINK", "REVERSE-VIDEO", "UNDERLINE", "FOREGROUND-COLOR", "FOREGROUND-COLOUR",
    "BACKGROUND-COLOR", "BACKGROUND-COLOUR", "TIMEOUT", "TIME-OUT", "CONVERSION", "UPPER", "LOWER", "SIZE",
    "CONTROL", "ERASE", "BLANK", "SCROLL", "TAB", "NO-ECHO-CHARACTER", "OFF", "CURSOR", "LEADING-SIGN"};
// Refused options that take a value (FOREGROUND-COLOR IS 4).
const std::set<std::string> kValuedOptions = {"FOREGROUND-COLOR", "FOREGROUND-COLOUR", "BACKGROUND-COLOR",
                                              "BACKGROUND-COLOUR", "TIMEOUT", "TIME-OUT", "SIZE", "CONTROL",
                                              "SCROLL", "CURSOR"};

}  // namespace

// What starts a screen phrase after a DISPLAY operand: a position in
// parentheses, AT, LINE, COLUMN / POSITION followed by a number, ERASE,
// BLANK SCREEN or WITH followed by a screen option.
bool Parser::at_screen_phrase() const {
  if (at(TokenKind::LeftParen) || at("AT") || at("LINE") || at("ERASE")) return true;
  if (column_word(peek()) && (at(TokenKind::Number, 1) || at("NUMBER", 1))) return true;
  if (at("BLANK") && at("SCREEN", 1)) return true;
  if (at("WITH") && !at("NO", 1)) return true;
  return false;
}

// coordinate := integer | identifier [+ integer]
ScreenCoordinate Parser::screen_coordinate() {
  ScreenCoordinate c;
  c.where = peek().where;
  c.given = true;
  auto number = [&](const Token& t) {
    std::string digits = t.text[0] == '+' ? t.text.substr(1) : t.text;
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(digits) > 255)
      fail_at(t.where, "a line or column of 0 to 255 expected, not " + t.text);
    return std::stoi(digits);
  };
  if (at(TokenKind::Number)) {
    c.literal = number(next());
  } else if (at(TokenKind::Word)) {
    c.item = reference();
    if (accept(TokenKind::Plus)) {
      if (!at(TokenKind::Number)) fail("a number expected after +");
      c.literal = number(next());
    } else if (at(TokenKind::Number) && peek().text[0] == '+') {
      c.literal = number(next());
    } else if (at(TokenKind::Minus) || (at(TokenKind::Number) && peek().text[0] == '-')) {
      fail_at(peek().where, "a line or column is an item, a number or an item + a number");
    }
  } else {
    fail("a line or column expected");
  }
  return c;
}

// position := ( [line] [, [column]] )
ScreenPosition Parser::screen_position() {
  ScreenPosition p;
  p.where = peek().where;
  expect(TokenKind::LeftParen, "(");
  const Token& first = peek();
  const size_t comma = first.text.find('.');
  if (first.kind == TokenKind::Number && special_ && special_->decimal_comma && comma != std::string::npos &&
      first.text[0] != '+' && first.text[0] != '-') {
    // Under DECIMAL-POINT IS COMMA "(5,10)" is the one literal 5,10 and
    // "( ,10)" the literal ,10: the line and the column are its two parts.
    next();
    auto part = [&](const std::string& digits, ScreenCoordinate& c) {
      if (digits.size() > 3 || std::stoi(digits) > 255)
        fail_at(first.where, "a line or column of 0 to 255 expected, not " + digits);
      c.where = first.where;
      c.given = true;
      c.literal = std::stoi(digits);
    };
    if (comma > 0) part(first.text.substr(0, comma), p.line);
    part(first.text.substr(comma + 1), p.column);
    expect(TokenKind::RightParen, ")");
    return p;
  }
  if (!at(TokenKind::RightParen) && !peek().after_comma) p.line = screen_coordinate();
  if (!at(TokenKind::RightParen)) {
    if (!peek().after_comma) fail("a comma expected between the line and the column");
    p.column = screen_coordinate();
  }
  expect(TokenKind::RightParen, ")");
  return p;
}

// at-phrase := AT {llcc | lllccc | identifier} | [AT] {LINE [NUMBER] line | {COLUMN | COL | POSITION} [NUMBER] column}...
void Parser::screen_at_phrase(ScreenPosition& p) {
  p.where = peek().where;
  if (accept("AT") && !at("LINE") && !column_word(peek())) {
    // AT llcc or lllccc: the line in the first half of the digits, the
    // column in the second; a literal or an integer item.
    if (at(TokenKind::Word)) {
      p.combined = reference();
      return;
    }
    if (!at(TokenKind::Number)) fail("LINE, COLUMN, a number llcc or an item expected after AT");
    const Token& t = next();
    const size_t half = t.text.size() / 2;
    if ((t.text.size() != 4 && t.text.size() != 6) || t.text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(t.text.substr(0, half)) > 255 || std::stoi(t.text.substr(half)) > 255)
      fail_at(t.where, "AT needs the line and the column as four or six digits (0510, 005010), not " + t.text);
    p.line.where = p.column.where = t.where;
    p.line.given = p.column.given = true;
    p.line.literal = std::stoi(t.text.substr(0, half));
    p.column.literal = std::stoi(t.text.substr(half));
    return;
  }
  bool any = false;
  for (;;) {
    if (accept("LINE")) {
      accept("NUMBER");
      accept("IS");
      if (p.line.given) fail("LINE written twice");
      p.line = screen_coordinate();
    } else if (column_word(peek())) {
      next();
      accept("NUMBER");
      accept("IS");
      if (p.column.given) fail("COLUMN written twice");
      p.column = screen_coordinate();
    } else {
      break;
    }
    any = true;
  }
  if (!any) fail("LINE or COLUMN expected");
}

// What a name is among the program's items: 0 no item, 1 items outside
// tables only, 2 an item in a table (or a table) among them.
int Parser::item_kind(const std::string& name) const {
  if (!program_) return 0;
  int kind = 0;
  std::function<void(const DataItem&, bool)> walk = [&](const DataItem& item, bool in_table) {
    in_table = in_table || item.occurs > 0;
    if (item.name == name) kind = std::max(kind, in_table ? 2 : 1);
    for (const auto& child : item.children) walk(*child, in_table);
  };
  for (const auto& item : program_->items) walk(*item, false);
  return kind;
}

// An operand of a screen DISPLAY. After an item that is in no table, a
// parenthesis is not its subscripts but the next operand's position
// (DISPLAY (1, 1) NAME (2, 1) ADDRESS), as it is after a table element's
// subscripts; a reference modification stays one.
Operand Parser::screen_operand() {
  if (at(TokenKind::Word) && item_kind(peek().text) == 2) {
    // A table element: its subscripts, then perhaps a position.
    position_may_follow_ = true;
    try {
      Operand o = operand();
      position_may_follow_ = false;
      return o;
    } catch (const ParseError&) {
      position_may_follow_ = false;
      throw;
    }
  }
  if (!at(TokenKind::Word) || item_kind(peek().text) != 1) return operand();
  size_t k = 1;
  while ((at("OF", k) || at("IN", k)) && at(TokenKind::Word, k + 1)) k += 2;
  if (!at(TokenKind::LeftParen, k)) return operand();
  const size_t start = i_;
  i_ += k;
  const bool modified = modification_follows();
  i_ = start;
  if (modified) return operand();
  Operand o;
  o.where = peek().where;
  Reference r;
  r.where = peek().where;
  r.name = next().text;
  while (accept("OF") || accept("IN")) r.qualifiers.push_back(expect_name("qualifying name"));
  o.ref = std::move(r);
  return o;
}

// DISPLAY {[position] [ERASE [EOS | SCREEN]] operand [at-phrase]}...
//         [UPON name] [WITH {BLANK SCREEN | ERASE [EOS] | NO ADVANCING}...] [END-DISPLAY]
// The operands before the first screen phrase are in s.sources already.
void Parser::screen_display(Statement& s) {
  auto screen = std::make_shared<ScreenStatement>();
  for (Operand& o : s.sources) {
    ScreenOperand so;
    so.where = o.where;
    so.value = std::move(o);
    screen->operands.push_back(std::move(so));
  }
  s.sources.clear();
  ScreenOperand pending;   // a position or ERASE waiting for its operand
  bool pending_used = false;
  bool positioned_by_at = false;  // the last operand has an AT phrase
  pending.where = peek().where;
  auto flush = [&] {
    if (pending_used) screen->operands.push_back(std::move(pending));
    pending = ScreenOperand{};
    pending.where = peek().where;
    pending_used = false;
  };
  auto erase_words = [&] {
    // ERASE, ERASE EOS and ERASE SCREEN clear from the position on; the
    // run-time has no erase of a line alone.
    const Location where = t_[i_ - 1].where;
    if (at("EOL")) {
      d_.not_supported(where, "ERASE " + next().text);
      return false;
    }
    if (!accept("EOS")) accept("SCREEN");
    return true;
  };
  auto last_operand = [&]() -> ScreenOperand& {
    if (pending_used) flush();
    if (screen->operands.empty()) fail("an item or literal expected before the position");
    return screen->operands.back();
  };
  for (;;) {
    if (at(TokenKind::LeftParen)) {
      if (pending_used && pending.position) flush();
      pending.position = screen_position();
      pending_used = true;
    } else if (accept("ERASE")) {
      // After an AT phrase ERASE is the operand's own (WITH left out);
      // otherwise it goes with the next operand, as a position does.
      if (erase_words()) {
        if (positioned_by_at && !pending_used) {
          screen->operands.back().erase = true;
        } else {
          pending.erase = true;
          pending_used = true;
        }
      }
    } else if (at("AT") || at("LINE") || (column_word(peek()) && (at(TokenKind::Number, 1) || at("NUMBER", 1)))) {
      ScreenOperand& o = last_operand();
      if (o.position) fail_at(peek().where, "a second position for one operand");
      ScreenPosition p;
      screen_at_phrase(p);
      o.position = std::move(p);
      positioned_by_at = true;
    } else if (at("BLANK") && at("SCREEN", 1)) {
      next();
      next();
      screen->blank_screen = true;
    } else if (at("WITH") && !at("NO", 1)) {
      next();
      while (at(TokenKind::Word) && !at("NO")) {
        const Token& w = peek();
        if (accept("ERASE")) {
          if (erase_words()) last_operand().erase = true;
        } else if (w.is("BLANK")) {
          next();
          if (!accept("SCREEN")) {
            d_.not_supported(w.where, "DISPLAY ... WITH BLANK " + (at(TokenKind::Word) ? next().text : std::string()));
          } else {
            screen->blank_screen = true;
          }
        } else if (kRefusedOptions.count(w.text) || w.is("BEEP") || w.is("BELL") || w.is("REVERSE")) {
          next();
          if (kValuedOptions.count(w.text)) {
            accept("IS");
            if (at_operand_start()) operand();
          }
          d_.not_supported(w.where, "DISPLAY ... WITH " + w.text);
        } else {
          break;
        }
      }
    } else if (at_operand_start() && !at("UPON") && !at("WITH") && !(at("NO") && at("ADVANCING", 1)) && !at_verb() &&
               !at_statement_end() && !at("END-DISPLAY")) {
      pending.value = screen_operand();
      pending_used = true;
      flush();
      positioned_by_at = false;
    } else {
      break;
    }
  }
  flush();
  if (screen->operands.empty() && !screen->blank_screen) fail("an item or literal to display expected");
  if (accept("UPON")) s.upon = expect_name("CONSOLE or a mnemonic name");
  if (accept("WITH") || at("NO")) {
    expect("NO");
    expect("ADVANCING");
    s.no_advancing = true;
  }
  s.screen = std::move(screen);
  end_scope("END-DISPLAY");
}

// ACCEPT [position] identifier [at-phrase] [WITH] {option | NO BEEP}... [END-ACCEPT]
// The identifier is in s.targets already unless the position came first.
void Parser::screen_accept(Statement& s) {
  auto screen = std::make_shared<ScreenStatement>();
  if (s.targets.empty()) {
    screen->position = screen_position();
    s.targets.push_back({reference(), false});
  }
  if (at("AT") || at("LINE") || (column_word(peek()) && (at(TokenKind::Number, 1) || at("NUMBER", 1)))) {
    if (screen->position) fail_at(peek().where, "a second position for the ACCEPT");
    ScreenPosition p;
    screen_at_phrase(p);
    screen->position = std::move(p);
  }
  accept("WITH");
  while (at(TokenKind::Word)) {
    const Token& w = peek();
    if (w.is("NO") && (at("BEEP", 1) || at("BELL", 1))) {
      next();
      next();
      screen->options.push_back({w.where, "NO BEEP"});
    } else if (kAcceptOptions.count(w.text)) {
      next();
      if (w.is("PROMPT") && at("CHARACTER")) {
        // The field editor's prompt is "." (numeric fields "0").
        d_.not_supported(next().where, "PROMPT CHARACTER");
        accept("IS");
        if (at_operand_start()) operand();
      }
      screen->options.push_back({w.where, w.text});
    } else if (kRefusedOptions.count(w.text) || w.is("REVERSE")) {
      next();
      if (kValuedOptions.count(w.text)) {
        accept("IS");
        if (at_operand_start()) operand();
      }
      d_.not_supported(w.where, "ACCEPT ... WITH " + w.text);
    } else {
      break;
    }
  }
  if (at("ON") || at("EXCEPTION") || at("ESCAPE")) fail_at(peek().where, "ACCEPT ... ON EXCEPTION not supported");
  s.screen = std::move(screen);
}

// A screen phrase after the item of an ACCEPT: a position or an option.
bool Parser::at_accept_screen_phrase() const {
  if (at("AT") || at("LINE") || at("WITH")) return true;
  if (column_word(peek()) && (at(TokenKind::Number, 1) || at("NUMBER", 1))) return true;
  if (at("NO") && (at("BEEP", 1) || at("BELL", 1))) return true;
  return at(TokenKind::Word) && (kAcceptOptions.count(peek().text) || kRefusedOptions.count(peek().text));
}

}  // namespace cobolc
