// The parser's rules for operands, arithmetic expressions and conditions.
#include "parser_internal.h"

namespace cobolc {

namespace {

// Bounds the recursion, so that deep nesting ends in a message instead of exhausting the stack.
// Each pair of parentheses in arithmetic costs two levels, one in expression() and one in
// expression_primary(): starting from depth 0, 49 nested pairs reach level 100 and pass, and a
// 50th pair fails.
constexpr int kMaximumDepth = 100;

// Counts one level for as long as it is in scope. The destructor also runs when a ParseError
// unwinds the rules, so depth_ returns to its earlier value and one bad expression does not use up
// the depth of the next.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

// operand() uses this to tell a figurative constant from a data name. ALL is in the list because
// it opens a constant such as ALL "x". Symbolic characters are not, so operand() reads such a word
// as a reference.
bool figurative_word(const Token& t) {
  static const char* const kWords[] = {"ZERO", "ZEROS", "ZEROES", "SPACE", "SPACES", "HIGH-VALUE", "HIGH-VALUES",
                                       "LOW-VALUE", "LOW-VALUES", "QUOTE", "QUOTES", "ALL"};
  for (const char* w : kWords)
    if (t.is(w)) return true;
  return false;
}

}  // namespace

// Copies the whole tree node by node. A relation owns its operands through unique_ptr, so an
// abbreviated relation such as the second half of "A = 1 OR 2" needs its own copy of the subject
// A.
std::unique_ptr<Expression> clone(const Expression& e) {
  auto c = std::make_unique<Expression>();
  c->kind = e.kind;
  c->where = e.where;
  c->value = e.value;
  if (e.left) c->left = clone(*e.left);
  if (e.right) c->right = clone(*e.right);
  return c;
}

// The kind is left at its default, as expression_primary() does for a lone operand;
// condition_simple() relies on that being Kind::Value.
std::unique_ptr<Expression> value_expression(const Reference& ref, const Location& where) {
  auto e = std::make_unique<Expression>();
  e->where = where;
  e->value.where = where;
  e->value.ref = ref;
  return e;
}

std::unique_ptr<Expression> literal_expression(const Literal& lit) {
  auto e = std::make_unique<Expression>();
  e->where = lit.where;
  e->value.where = lit.where;
  e->value.literal = lit;
  return e;
}

// Gives the logical opposite, not the relation with its sides swapped: NOT < becomes >=, not >.
// Applying it twice gives back the first relation.
Relation negated(Relation r) {
  switch (r) {
    case Relation::Equal: return Relation::NotEqual;
    case Relation::NotEqual: return Relation::Equal;
    case Relation::Less: return Relation::GreaterEqual;
    case Relation::LessEqual: return Relation::Greater;
    case Relation::Greater: return Relation::LessEqual;
    case Relation::GreaterEqual: return Relation::Less;
  }
  return r;
}

// Drops the sign and the point but keeps leading zeros: "-012.50" gives "01250". The result is
// never empty, as text without a digit gives "0".
std::string Literal::digits() const {
  std::string d;
  for (char c : text)
    if (c >= '0' && c <= '9') d += c;
  if (d.empty()) d = "0";
  return d;
}

// Takes the part before the point and ignores the sign: "-12.9" gives 12. A larger value is
// clamped: "1234" with limit 999 runs 1, 12, 123, 1234 and returns 999. Since v is at most limit
// before each step, the sum cannot overflow as long as limit * 10 + 9 fits in a long.
long Literal::integer_value(long limit) const {
  long v = 0;
  for (char c : text) {
    if (c == '.') break;
    if (c < '0' || c > '9') continue;
    v = v * 10 + (c - '0');
    if (v > limit) return limit;
  }
  return v;
}

// The number of characters after the point: "12.50" gives 2, "12" gives 0.
int Literal::scale() const {
  size_t point = text.find('.');
  return point == std::string::npos ? 0 : int(text.size() - point - 1);
}

// True for any word, verbs and keywords included, so callers add at_verb() or at_statement_end()
// where those must end a list.
bool Parser::at_operand_start() const {
  return at(TokenKind::Word) || at(TokenKind::Number) || at(TokenKind::String);
}

// literal := numeric | alphanumeric | ZERO | SPACE | HIGH-VALUE | LOW-VALUE | QUOTE | ALL literal
Literal Parser::literal_or_figurative() {
  Literal lit;
  lit.where = peek().where;
  if (at(TokenKind::Number)) {
    lit.numeric = true;
    lit.text = next().text;
    // The limit counts leading zeros, but not the sign or the point.
    if (lit.digits().size() > 31) fail_at(lit.where, "numeric literal with more than 31 digits");
    return lit;
  }
  // Strings are taken before the word tests below, which look at the text alone; otherwise the
  // quoted literal "ZERO" would turn into the figurative constant.
  if (at(TokenKind::String)) {
    lit.text = next().text;
    return lit;
  }
  const std::string w = peek().text;
  // These constants carry a single character in text and their meaning in figurative. ZERO does
  // not set numeric, so a rule that must refuse it has to test figurative too, as call() does.
  if (w == "ZERO" || w == "ZEROS" || w == "ZEROES") { next(); lit.figurative = Figurative::Zero; lit.text = "0"; return lit; }
  if (w == "SPACE" || w == "SPACES") { next(); lit.figurative = Figurative::Space; lit.text = " "; return lit; }
  if (w == "HIGH-VALUE" || w == "HIGH-VALUES") { next(); lit.figurative = Figurative::HighValue; lit.text = "\xFF"; return lit; }
  // Built with an explicit length, because assigning the C string "\0" would leave the text empty.
  if (w == "LOW-VALUE" || w == "LOW-VALUES") { next(); lit.figurative = Figurative::LowValue; lit.text = std::string(1, '\0'); return lit; }
  if (w == "QUOTE" || w == "QUOTES") { next(); lit.figurative = Figurative::Quote; lit.text = "\""; return lit; }
  if (w == "ALL") {
    next();
    if (at(TokenKind::String)) {
      lit.figurative = Figurative::All;
      lit.text = next().text;
      return lit;
    }
    // ALL SPACES means the same as SPACES, so ALL is dropped and the word is read again. Excluding
    // a second ALL keeps ALL ALL "x" from being accepted.
    if (figurative_word(peek()) && !at("ALL")) return literal_or_figurative();
    // ALL symbolic-character: that character repeated, as without ALL.
    if (symbolic_character()) return literal_or_figurative();
    fail("ALL needs a literal");
  }
  // sym points into the table held by special_, not at a token, so it still holds after next()
  // moves the cursor.
  if (const Literal* sym = symbolic_character()) {
    // A symbolic character is a figurative constant.
    next();
    lit.figurative = Figurative::All;
    lit.text = sym->text;
    return lit;
  }
  fail("a literal expected");
}

// The SYMBOLIC CHARACTERS literal the next word names, or null.
const Literal* Parser::symbolic_character() const {
  // special_ may be null, and then no word is symbolic. A result points into its table and must
  // not outlive it.
  if (!special_ || !at(TokenKind::Word)) return nullptr;
  auto it = special_->symbolic.find(peek().text);
  return it == special_->symbolic.end() ? nullptr : &it->second;
}

// reference := name { (OF | IN) name } [ ( subscript... ) ]
// subscript := integer | name [ (+ | -) integer ]
Reference Parser::reference() {
  Reference r;
  r.where = peek().where;
  r.name = expect_name("data name");
  // Qualifiers are kept in the order written, innermost first: A OF B OF C gives B, C.
  while (at("OF") || at("IN")) {
    next();
    r.qualifiers.push_back(expect_name("qualifying name"));
  }
  // A parenthesis can open subscripts or a reference modification, and only a colon tells them
  // apart. In A(I)(1:2) the first pair has none and is read here; the second is left for
  // modification() below.
  if (at(TokenKind::LeftParen) && !modification_follows()) {
    next();
    while (!at(TokenKind::RightParen)) {
      Subscript s;
      s.where = peek().where;
      if (at(TokenKind::Number)) {
        const Token& num = next();
        // A number token can carry its own sign and point, so both "-1" and "1.5" arrive here as
        // one token and have to be refused.
        if (num.text.find('.') != std::string::npos || num.text[0] == '-' || num.text[0] == '+')
          fail_at(num.where, "a subscript must be a positive integer");
        s.number = std::atoi(num.text.c_str());
      } else if (at(TokenKind::Word) && !at("ALL")) {
        // The name is read by hand instead of through reference(), so a subscript can be qualified
        // but not subscripted itself: in A(B(1)) the inner parenthesis ends at "a subscript
        // expected".
        auto item = std::make_shared<Reference>();
        item->where = peek().where;
        item->name = next().text;
        while (at("OF") || at("IN")) {
          next();
          item->qualifiers.push_back(expect_name("qualifying name"));
        }
        s.item = item;
        // A relative subscript comes in two token forms. "I - 2" is a name, a sign and a number,
        // giving adjust 2 * -1 = -2; "I -2" is a name and a signed number, handled in the next
        // branch. Without that branch, the "-2" would be taken for another subscript.
        if (at(TokenKind::Plus) || at(TokenKind::Minus)) {
          bool minus = next().kind == TokenKind::Minus;
          if (!at(TokenKind::Number)) fail("a number expected after the sign of a relative subscript");
          s.adjust = std::atoi(next().text.c_str()) * (minus ? -1 : 1);
        } else if (at(TokenKind::Number) && (peek().text[0] == '+' || peek().text[0] == '-')) {
          s.adjust = std::atoi(next().text.c_str());
        }
      } else if (at("ALL")) {
        fail_at(peek().where, "subscript ALL not supported");
      } else {
        fail("a subscript expected");
      }
      if (at(TokenKind::Colon)) fail_at(peek().where, "a subscript expected before ':'");
      r.subscripts.push_back(std::move(s));
      if (r.subscripts.size() > 3) fail_at(r.where, "more than three subscripts");
      // Checked after each subscript, so that an unclosed list is reported as a missing
      // parenthesis and not as a missing subscript.
      if (at_end_of_text() || at(TokenKind::Period)) fail(") expected");
    }
    next();
  }
  // In a screen DISPLAY a parenthesis with no colon is the next position.
  if (at(TokenKind::LeftParen) && !(position_may_follow_ && !modification_follows())) modification(r);
  return r;
}

// Whether the parenthesis here opens a reference modification: a colon
// inside it, outside any inner parentheses (looked for within a bounded
// stretch, so that long runs of parentheses cost no more than once).
bool Parser::modification_follows() const {
  // The cursor must be on the opening parenthesis, which takes depth to 1; peek() looks ahead
  // without moving it. In "(B(1:2))" the colon is at depth 2 and does not count. In "(I)(1:2)" the
  // scan ends at the first closing parenthesis, before it reaches the colon.
  int depth = 0;
  for (size_t k = 0; k < 512; ++k) {
    const Token& t = peek(k);
    if (t.kind == TokenKind::End || t.kind == TokenKind::Period) return false;
    if (t.kind == TokenKind::LeftParen) ++depth;
    else if (t.kind == TokenKind::RightParen && --depth == 0) return false;
    else if (t.kind == TokenKind::Colon && depth == 1) return true;
  }
  return false;
}

// modification := ( expression : [expression] )
void Parser::modification(Reference& r) {
  // reference() can also come here without a colon ahead, as for the second pair in A(1)(2), and
  // the message then names what is absent.
  if (!modification_follows()) fail_at(peek().where, "':' expected in the reference modification");
  Reference::Modification m;
  m.where = next().where;
  m.start = expression();
  expect(TokenKind::Colon, "':' in the reference modification");
  // In A(3:) the length is left unset, which is how the tree shows that none was written.
  if (!at(TokenKind::RightParen)) m.length = expression();
  expect(TokenKind::RightParen, "')' after the reference modification");
  r.modification = std::move(m);
}

// operand := literal | reference
Operand Parser::operand() {
  Operand o;
  o.where = peek().where;
  // Everything that is not an ordinary word goes to literal_or_figurative(), which also reports
  // tokens that can start no operand. A verb would be read as a name here, so callers rule verbs
  // out first.
  if (at(TokenKind::Word) && !figurative_word(peek())) {
    o.ref = reference();
    return o;
  }
  o.literal = literal_or_figurative();
  return o;
}

// target := reference [ROUNDED]
Target Parser::target() {
  Target t;
  t.ref = reference();
  t.rounded = accept("ROUNDED");
  return t;
}

// expression := term { (+ | -) term }
std::unique_ptr<Expression> Parser::expression() {
  // Each operator wraps the tree built so far as its left side, so A - B + C becomes (A - B) + C.
  // Terms are read by expression_term(), which is why * and / bind tighter.
  DepthGuard guard(depth_);
  if (depth_ > kMaximumDepth) fail("expression nested too deeply");
  auto left = expression_term();
  while (at(TokenKind::Plus) || at(TokenKind::Minus) ||
         (at(TokenKind::Number) && (peek().text[0] == '+' || peek().text[0] == '-'))) {
    auto e = std::make_unique<Expression>();
    e->where = peek().where;
    if (at(TokenKind::Number)) {
      // "A -1": the sign written against the digits is the operator.
      e->kind = peek().text[0] == '-' ? Expression::Kind::Subtract : Expression::Kind::Add;
      Token stripped = next();
      auto v = std::make_unique<Expression>();
      v->where = stripped.where;
      v->value.where = stripped.where;
      v->value.literal.where = stripped.where;
      v->value.literal.numeric = true;
      // The sign is already in the node's kind, so it is cut from the text: "A -1" becomes
      // Subtract of A and "1". Keeping it would subtract -1. A signed number at the start of an
      // expression takes the other path, through operand(), and keeps its sign.
      v->value.literal.text = stripped.text.substr(1);
      e->left = std::move(left);
      e->right = std::move(v);
    } else {
      e->kind = next().kind == TokenKind::Plus ? Expression::Kind::Add : Expression::Kind::Subtract;
      e->left = std::move(left);
      e->right = expression_term();
    }
    left = std::move(e);
  }
  return left;
}

// term := factor { (* | /) factor }
std::unique_ptr<Expression> Parser::expression_term() {
  // Groups from the left like expression(): A / B * C is (A / B) * C.
  auto left = expression_factor();
  while (at(TokenKind::Star) || at(TokenKind::Slash)) {
    auto e = std::make_unique<Expression>();
    e->where = peek().where;
    e->kind = next().kind == TokenKind::Star ? Expression::Kind::Multiply : Expression::Kind::Divide;
    e->left = std::move(left);
    e->right = expression_factor();
    left = std::move(e);
  }
  return left;
}

// factor := primary { ** primary }
std::unique_ptr<Expression> Parser::expression_factor() {
  // Powers also group from the left: 2 ** 3 ** 2 is (2 ** 3) ** 2 = 64. A leading minus is part of
  // the primary and so binds tighter than the power: with A = 3, - A ** 2 is (-3) ** 2 = 9.
  auto left = expression_primary();
  while (at(TokenKind::Power)) {
    auto e = std::make_unique<Expression>();
    e->where = next().where;
    e->kind = Expression::Kind::Power;
    e->left = std::move(left);
    e->right = expression_primary();
    left = std::move(e);
  }
  return left;
}

// primary := (+ | -) primary | ( expression ) | operand
std::unique_ptr<Expression> Parser::expression_primary() {
  // Guarded separately from expression(), because a run of signs recurses here without passing
  // through it.
  DepthGuard guard(depth_);
  if (depth_ > kMaximumDepth) fail("expression nested too deeply");
  auto e = std::make_unique<Expression>();
  e->where = peek().where;
  if (accept(TokenKind::Minus)) {
    e->kind = Expression::Kind::Negate;
    e->left = expression_primary();
    return e;
  }
  // A leading plus changes nothing and leaves no node in the tree.
  if (accept(TokenKind::Plus)) return expression_primary();
  if (accept(TokenKind::LeftParen)) {
    auto inner = expression();
    expect(TokenKind::RightParen, ")");
    // Parentheses leave no node either, as the shape of the tree holds the grouping. "(A)" gives
    // the same tree as "A", so condition_simple() can take both for a condition-name.
    return inner;
  }
  if (!at_operand_start() || at_verb()) fail("an operand expected");
  e->value = operand();
  return e;
}

// relational operator := [IS] [NOT] (= | EQUAL [TO] | > | GREATER [THAN] [OR EQUAL [TO]]
//                                   | < | LESS [THAN] [OR EQUAL [TO]] | >= | <=)
bool Parser::relational_operator(Relation& r) {
  // A failed match puts the cursor back and leaves r unset. This matters for "A IS NOT NUMERIC":
  // IS and NOT are read here, then returned for relation_rest() to read again.
  size_t save = i_;
  accept("IS");
  bool is_not = accept("NOT");
  bool found = true;
  if (accept(TokenKind::Equal)) r = Relation::Equal;
  else if (accept(TokenKind::Less)) r = Relation::Less;
  else if (accept(TokenKind::Greater)) r = Relation::Greater;
  else if (accept(TokenKind::LessEqual)) r = Relation::LessEqual;
  else if (accept(TokenKind::GreaterEqual)) r = Relation::GreaterEqual;
  else if (accept("EQUAL") || accept("EQUALS")) { accept("TO"); r = Relation::Equal; }
  else if (accept("GREATER") || accept("LESS")) {
    // Looks back at the word just accepted, so it has to come before THAN is read.
    bool greater = t_[i_ - 1].text == "GREATER";
    accept("THAN");
    // OR is part of the operator only with EQUAL straight after it. Both words are checked before
    // either is taken, so any other OR stays unread.
    if (at("OR") && at("EQUAL", 1)) {
      next();
      next();
      accept("TO");
      r = greater ? Relation::GreaterEqual : Relation::LessEqual;
    } else {
      r = greater ? Relation::Greater : Relation::Less;
    }
  } else {
    found = false;
  }
  if (!found) {
    i_ = save;
    return false;
  }
  // NOT is folded into the relation, so NOT LESS THAN gives GreaterEqual and the tree needs no Not
  // node for it.
  if (is_not) r = negated(r);
  return true;
}

// condition := and-condition { OR and-condition }
std::unique_ptr<Condition> Parser::condition() {
  // OR binds loosest: A = 1 OR B = 2 AND C = 3 becomes Or(A = 1, And(B = 2, C = 3)).
  // last_relation_ is carried from one operand to the next, which is what lets a later one leave
  // out its subject.
  DepthGuard guard(depth_);
  if (depth_ > kMaximumDepth) fail("condition nested too deeply");
  auto left = condition_and();
  while (at("OR")) {
    auto c = std::make_unique<Condition>();
    c->where = next().where;
    c->kind = Condition::Kind::Or;
    c->a = std::move(left);
    c->b = condition_and();
    left = std::move(c);
  }
  return left;
}

// and-condition := not-condition { AND not-condition }
std::unique_ptr<Condition> Parser::condition_and() {
  auto left = condition_not();
  while (at("AND")) {
    auto c = std::make_unique<Condition>();
    c->where = next().where;
    c->kind = Condition::Kind::And;
    c->a = std::move(left);
    c->b = condition_not();
    left = std::move(c);
  }
  return left;
}

// The relation "subject r value" made from the last full relation's subject,
// for the abbreviated forms "A > 1 AND < 5" and "A = 1 OR 2".
std::unique_ptr<Condition> Parser::abbreviated_relation(Relation r, bool is_not, const Location& where) {
  // Needs last_relation_ to be set. The subject is cloned because the earlier relation keeps its
  // own; for "A > 1 AND < 5" the result is A < 5.
  auto c = std::make_unique<Condition>();
  c->where = where;
  c->kind = Condition::Kind::Relation;
  c->left = clone(*last_relation_->left);
  c->relation = is_not ? negated(r) : r;
  c->right = expression();
  return c;
}

// not-condition := NOT not-condition | simple-condition, with the
// abbreviated relations after AND / OR.
std::unique_ptr<Condition> Parser::condition_not() {
  DepthGuard guard(depth_);
  if (depth_ > kMaximumDepth) fail("condition nested too deeply");
  const Location where = peek().where;
  Relation r;
  // With a full relation already read, an operator may stand first and the subject is supplied.
  // Without one, the operator falls through to condition_simple(), which reports the missing
  // operand.
  if (last_relation_ && relational_operator(r)) return abbreviated_relation(r, false, where);
  if (at("NOT")) {
    if (last_relation_) {
      // relational_operator() takes one NOT by itself, so this second try serves forms it refuses,
      // such as NOT IS > 5 after A = 1: NOT is skipped, > is read, and the negation gives A <= 5.
      // If no operator follows, the cursor returns to NOT for the general case below.
      size_t save = i_;
      next();
      if (relational_operator(r)) return abbreviated_relation(r, true, where);
      i_ = save;
    }
    next();
    auto c = std::make_unique<Condition>();
    c->where = where;
    c->kind = Condition::Kind::Not;
    // NOT covers just the next condition: NOT A = 1 AND B = 2 is (NOT A = 1) AND B = 2.
    c->a = condition_not();
    return c;
  }
  return condition_simple();
}

// Whether the parenthesis at the cursor opens a condition rather than an
// arithmetic expression: a relation, AND, OR or NOT inside it at its own
// level says so.
bool Parser::condition_in_parentheses() const {
  // Looks ahead without moving the cursor. A telling word counts at any depth inside the pair, so
  // "((A = 1))" is a condition though its = stands at level 2. For "(A + B) * 2 > 5" the level
  // falls to 0 before the >, so the pair is arithmetic.
  int level = 0;
  for (size_t k = i_; k < t_.size(); ++k) {
    const Token& tok = t_[k];
    if (tok.kind == TokenKind::LeftParen) ++level;
    else if (tok.kind == TokenKind::RightParen) { if (--level == 0) return false; }
    else if (tok.kind == TokenKind::Period || tok.kind == TokenKind::End) return false;
    else if (level >= 1 && (tok.kind == TokenKind::Equal || tok.kind == TokenKind::Less || tok.kind == TokenKind::Greater ||
                            tok.kind == TokenKind::LessEqual || tok.kind == TokenKind::GreaterEqual || tok.is("AND") ||
                            tok.is("OR") || tok.is("NOT") || tok.is("EQUAL") || tok.is("GREATER") || tok.is("LESS") ||
                            tok.is("NUMERIC") || tok.is("ALPHABETIC") || tok.is("POSITIVE") || tok.is("NEGATIVE")))
      return true;
  }
  return false;
}

// simple-condition := ( condition ) | expression relation-rest | condition-name
std::unique_ptr<Condition> Parser::condition_simple() {
  const Location where = peek().where;
  if (at(TokenKind::LeftParen) && condition_in_parentheses()) {
    next();
    // A condition in parentheses starts without a subject of its own, and the outer one is put
    // back afterwards. In A = 1 OR (B = 2) OR 3 the last part therefore means A = 3, not B = 3.
    const Condition* outer = last_relation_;
    last_relation_ = nullptr;
    auto c = condition();
    expect(TokenKind::RightParen, ")");
    last_relation_ = outer;
    return c;
  }
  // Read before expression() runs; a set pointer means that an earlier relation can supply a
  // subject and an operator.
  const bool after_combination = last_relation_ != nullptr;
  auto left = expression();
  // A bare identifier: a condition-name (or, after AND / OR, an abbreviated value).
  bool relation_follows = at("IS") || at("NOT") || at(TokenKind::Equal) || at(TokenKind::Less) ||
                          at(TokenKind::Greater) || at(TokenKind::LessEqual) || at(TokenKind::GreaterEqual) ||
                          at("EQUAL") || at("EQUALS") || at("GREATER") || at("LESS") || at("NUMERIC") ||
                          at("ALPHABETIC") || at("ALPHABETIC-LOWER") || at("ALPHABETIC-UPPER") || at("POSITIVE") ||
                          at("NEGATIVE") || at("ZERO") || at("ZEROS") || at("ZEROES") ||
                          (at(TokenKind::Word) && special_ && special_->classes.count(peek().text));
  if (!relation_follows) {
    if (left->kind == Expression::Kind::Value && left->value.ref) {
      auto c = std::make_unique<Condition>();
      c->where = where;
      c->kind = Condition::Kind::Name;
      c->name = left->value.ref;
      // In A = 1 OR B the parser cannot tell whether B is a condition-name or a value. It keeps
      // both readings: the Name node for B, with the relation A = B attached as its abbreviation.
      // The name has to be copied into c before left is moved into that relation.
      if (after_combination) {
        auto a = std::make_unique<Condition>();
        a->where = where;
        a->kind = Condition::Kind::Relation;
        a->left = clone(*last_relation_->left);
        a->relation = last_relation_->relation;
        a->right = std::move(left);
        c->abbreviation = std::move(a);
      }
      return c;
    }
    // A literal or a computed value cannot be a condition-name, so there is a single reading here.
    // With no earlier relation, as in IF 5, it is an error.
    if (after_combination) {
      // "A = 1 OR 2": the same subject and relation.
      auto a = std::make_unique<Condition>();
      a->where = where;
      a->kind = Condition::Kind::Relation;
      a->left = clone(*last_relation_->left);
      a->relation = last_relation_->relation;
      a->right = std::move(left);
      return a;
    }
    fail("a relational operator expected");
  }
  return relation_rest(std::move(left), where);
}

// relation-rest := relational-operator expression
//                | [IS] [NOT] (NUMERIC | ALPHABETIC | ... | class-name | POSITIVE | NEGATIVE | ZERO)
std::unique_ptr<Condition> Parser::relation_rest(std::unique_ptr<Expression> left, const Location& where) {
  auto c = std::make_unique<Condition>();
  c->where = where;
  Relation r;
  // Tried before the class and sign tests, so A = ZERO is a relation with a figurative operand,
  // while A IS ZERO becomes a sign test below.
  if (relational_operator(r)) {
    c->kind = Condition::Kind::Relation;
    c->relation = r;
    c->left = std::move(left);
    c->right = expression();
    // A raw pointer to the node, which stays valid when c is moved into the tree because only its
    // owner changes. Class and sign tests do not set it, so they cannot serve as the model for an
    // abbreviated relation.
    last_relation_ = c.get();
    return c;
  }
  accept("IS");
  // A class or sign test has no opposite to switch to, as a relation has in negated(), so NOT is
  // kept as a flag.
  c->negated = accept("NOT");
  c->left = std::move(left);
  if (at("NUMERIC") || at("ALPHABETIC") || at("ALPHABETIC-LOWER") || at("ALPHABETIC-UPPER") ||
      (at(TokenKind::Word) && special_ && special_->classes.count(peek().text))) {
    c->kind = Condition::Kind::Class;
    c->test = next().text;
    return c;
  }
  if (at("POSITIVE") || at("NEGATIVE") || at("ZERO") || at("ZEROS") || at("ZEROES")) {
    c->kind = Condition::Kind::Sign;
    c->test = next().text;
    // The three spellings of zero are reduced to one, so test holds POSITIVE, NEGATIVE or ZERO.
    if (c->test != "POSITIVE" && c->test != "NEGATIVE") c->test = "ZERO";
    return c;
  }
  fail("a relational operator or class expected");
}

}  // namespace cobolc
