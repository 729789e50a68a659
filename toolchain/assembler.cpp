/*
 * Turns assembly source into an object with root code, data, overlays and the places a linker has
 * to fill in. The source is read twice: the first pass collects names so that the second can
 * resolve references to later lines, and the second pass's bytes and errors are the ones returned.
 * In each pass a line loses its comment, defines its labels, and is then an assignment, a
 * directive or an instruction. Operands go through the expression parser, and all output ends in
 * emit8, which advances the current space's location. An error abandons its line and assembly goes
 * on with the next.
 */
#include "assembler.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "instruction_format.h"

namespace toolchain {

namespace {

using cobolrt::make_control;
using cobolrt::make_word;

// A value and how many data-space addresses it counts (data labels move
// when the program's data is placed; code offsets do not).
struct Value {
  int64_t v = 0;
  // Adding and subtracting values does the same to these counts. The difference of two data labels
  // has 1 - 1 = 0 and is a plain size; their sum has 2, which emit_word refuses.
  int data = 0;
};

// Carries no position: it is thrown from any depth while a line is handled, and run puts the
// source name and line number in front.
struct SyntaxError {
  std::string message;
};

std::string trim(const std::string& s) {
  // The CR is in the set so that sources with CR LF line ends work, as getline leaves it on the
  // line.
  size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
  // The cast matters because tolower is undefined for a negative char other than EOF.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$'; }

// Splits operands at commas outside quotes and parentheses.
std::vector<std::string> split_operands(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      cur += c;
      // The character after a backslash is copied unseen, so \" does not end the quote. The
      // backslash stays in the operand for text_literal to interpret.
      if (c == '\\' && i + 1 < s.size()) cur += s[++i];
      else if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) { out.push_back(trim(cur)); cur.clear(); continue; }
    cur += c;
  }
  if (quote) throw SyntaxError{"unterminated quote"};
  // After a comma an empty rest is pushed as well, so that "a," is refused below as having an
  // empty operand. Blank text with no comma gives no operands at all.
  if (!trim(cur).empty() || !out.empty()) out.push_back(trim(cur));
  for (const std::string& o : out)
    if (o.empty()) throw SyntaxError{"empty operand"};
  return out;
}

// An instance serves one source: run does not clear symbols_, so names would carry over into a
// second call.
class Assembler {
public:
  explicit Assembler(std::string name) : name_(std::move(name)) {}

  AssemblyResult run(const std::string& source) {
    std::vector<std::string> lines;
    std::istringstream in(source);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    for (pass_ = 1; pass_ <= 2; ++pass_) {
      // Drops the first pass's bytes and errors. An error there may come from a later name still
      // counting as 0, such as a division by it; a real one turns up again in the second pass.
      result_ = AssemblyResult{};
      defined_this_pass_.clear();
      space_ = kRootSpace;
      for (auto& l : loc_) l = 0;
      // The data space starts at kDataOrigin, the others at 0. Both passes must start alike or the
      // labels would differ.
      loc_[kDataSpace] = kDataOrigin;
      for (line_no_ = 1; line_no_ <= lines.size(); ++line_no_) {
        try {
          line(lines[line_no_ - 1]);
        } catch (const SyntaxError& e) {
          result_.errors.push_back(name_ + ":" + std::to_string(line_no_) + ": " + e.message);
        }
      }
    }
    return std::move(result_);
  }

private:
  // ---- expressions ----------------------------------------------------------
  struct Parser {
    // Recursive descent, each level calling the next tighter one: |, &, shifts, sums, products,
    // then primary. So 1 | 2 << 1 is 1 | 4 = 5. The loops group from the left: 10 - 4 - 3 is 3. s
    // is a reference, so the text must outlive the parser.
    Assembler& a;
    const std::string& s;
    size_t p = 0;
    void skip() { while (p < s.size() && std::isspace(static_cast<unsigned char>(s[p]))) ++p; }
    bool eat(const char* op) {
      skip();
      size_t n = std::char_traits<char>::length(op);
      // p does not pass s.size(), which compare requires; at the end of the text nothing matches
      // and the result is false.
      if (s.compare(p, n, op) == 0) { p += n; return true; }
      return false;
    }
    Value primary() {
      skip();
      if (p >= s.size()) throw SyntaxError{"expression expected"};
      char c = s[p];
      if (c == '(') { ++p; Value v = expr(); if (!eat(")")) throw SyntaxError{"missing )"}; return v; }
      // The count is negated with the value, so -a + b for two data labels comes to 0 and is a
      // plain number.
      if (c == '-') { ++p; Value v = primary(); return {-v.v, -v.data}; }
      if (c == '~') { ++p; Value v = primary(); a.absolute(v, "~"); return {~v.v, 0}; }
      if (c == '+') { ++p; return primary(); }
      if (c == '\'') {
        // Exactly one character stands between the quotes; escapes are not known here, so '\n' is
        // an error.
        if (p + 2 >= s.size() || s[p + 2] != '\'') throw SyntaxError{"bad character constant"};
        Value v{static_cast<unsigned char>(s[p + 1]), 0};
        p += 3;
        return v;
      }
      if (std::isdigit(static_cast<unsigned char>(c))) {
        // Takes letters along with digits, so that 12ab is reported as one bad number and not read
        // as 12 followed by a name.
        size_t end = p;
        while (end < s.size() && std::isalnum(static_cast<unsigned char>(s[end]))) ++end;
        std::string digits = s.substr(p, end - p);
        p = end;
        int base = 10;
        std::string body = digits;
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) { base = 16; body = digits.substr(2); }
        int64_t v = 0;
        for (char d : body) {
          // 99 stands for a character that is no digit in either base and so fails the test below,
          // as does a hex letter in a decimal number.
          int dv = std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : std::isxdigit(static_cast<unsigned char>(d)) ? std::tolower(d) - 'a' + 10 : 99;
          if (dv >= base) throw SyntaxError{"bad number " + digits};
          v = v * base + dv;
          // Checked after each digit, so v is below 2^32 before the next multiplication and cannot
          // overflow 64 bits.
          if (v > 0xFFFFFFFF) throw SyntaxError{"number too large " + digits};
        }
        return {v, 0};
      }
      if (is_name_start(c)) {
        size_t end = p;
        while (end < s.size() && is_name_char(s[end])) ++end;
        std::string name = s.substr(p, end - p);
        p = end;
        return a.symbol(name);
      }
      throw SyntaxError{std::string("unexpected '") + c + "'"};
    }
    Value term() {
      Value v = primary();
      for (;;) {
        if (eat("*")) { Value r = primary(); a.absolute(v, "*"); a.absolute(r, "*"); v.v *= r.v; }
        else if (eat("/")) { Value r = primary(); a.absolute(v, "/"); a.absolute(r, "/"); if (!r.v) throw SyntaxError{"division by zero"}; v.v /= r.v; }
        else if (eat("%")) { Value r = primary(); a.absolute(v, "%"); a.absolute(r, "%"); if (!r.v) throw SyntaxError{"division by zero"}; v.v %= r.v; }
        else return v;
      }
    }
    Value sum() {
      Value v = term();
      for (;;) {
        if (eat("+")) { Value r = term(); v.v += r.v; v.data += r.data; }
        else if (eat("-")) { Value r = term(); v.v -= r.v; v.data -= r.data; }
        else return v;
      }
    }
    Value shift() {
      Value v = sum();
      for (;;) {
        // A shift count outside 0 to 39 gives 0, as shifting by a negative count or by the full
        // width is undefined. The right shift takes counts up to 63.
        if (eat("<<")) { Value r = sum(); a.absolute(v, "<<"); a.absolute(r, "<<"); v.v = r.v >= 0 && r.v < 40 ? v.v << r.v : 0; }
        else if (eat(">>")) { Value r = sum(); a.absolute(v, ">>"); a.absolute(r, ">>"); v.v = r.v >= 0 && r.v < 64 ? v.v >> r.v : 0; }
        else return v;
      }
    }
    Value band() {
      Value v = shift();
      while (eat("&")) { Value r = shift(); a.absolute(v, "&"); a.absolute(r, "&"); v.v &= r.v; }
      return v;
    }
    Value expr() {
      Value v = band();
      while (eat("|")) { Value r = band(); a.absolute(v, "|"); a.absolute(r, "|"); v.v |= r.v; }
      return v;
    }
  };

  void absolute(const Value& v, const char* op) {
    if (v.data != 0) throw SyntaxError{std::string("a data address cannot be an operand of ") + op};
  }

  Value symbol(const std::string& name) {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) {
      if (pass_ == 2) throw SyntaxError{"undefined name " + name};
      // A name not met yet counts as plain 0 in the first pass. That is enough to measure code,
      // since a word takes two bytes whatever its value.
      return {0, 0};
    }
    return it->second;
  }

  Value eval(const std::string& text) {
    Parser ps{*this, text};
    Value v = ps.expr();
    ps.skip();
    // Without this, "1 2" would be taken as 1 and the rest silently lost.
    if (ps.p != text.size()) throw SyntaxError{"unexpected text after expression: " + text.substr(ps.p)};
    return v;
  }

  int64_t eval_absolute(const std::string& text) {
    Value v = eval(text);
    absolute(v, "this directive");
    return v.v;
  }

  // label marks a name that stands for a location and so must be the same in both passes. A NAME =
  // EXPR value may change, as it can use names from later lines. An empty name is refused, since
  // its name[0] is the NUL.
  void define(const std::string& name, Value v, bool label = false) {
    if (!is_name_start(name[0])) throw SyntaxError{"bad name " + name};
    for (char c : name)
      if (!is_name_char(c)) throw SyntaxError{"bad name " + name};
    if (!defined_this_pass_.insert(name).second) throw SyntaxError{"name defined twice: " + name};
    // try_emplace leaves an existing value alone, so in the second pass it still holds the first
    // pass's one for the comparison.
    auto [it, fresh] = symbols_.try_emplace(name, v);
    // With ".space N" and N = 4 on a later line, the first pass reserves 0 bytes and the second 4,
    // so the next label moves by 4 and is reported here.
    if (pass_ == 2 && label && (it->second.v != v.v || it->second.data != v.data))
      throw SyntaxError{"label " + name + " moved: a size depends on a later line"};
    it->second = v;
  }

  // ---- emission ----------------------------------------------------------------
  std::vector<uint8_t>& bytes() {
    if (space_ == kDataSpace) return result_.object.data;
    if (space_ == kRootSpace) return result_.object.code;
    return result_.object.overlays[space_ - 1u];
  }
  uint32_t& loc() { return loc_[space_]; }

  void emit8(uint8_t b) {
    uint32_t at = loc();
    // The location itself may be 0x10000, the end of a full space; the error comes when a byte is
    // written there.
    if (at > 0xFFFF) throw SyntaxError{"past the end of the 64 KB space"};
    // The data vector's first byte belongs to kDataOrigin, while code vectors start at address 0.
    size_t index = space_ == kDataSpace ? at - kDataOrigin : at;
    auto& v = bytes();
    // A gap left by a forward .org is filled with zeros. After a backward .org the bytes already
    // there are overwritten.
    if (v.size() <= index) v.resize(index + 1, 0);
    v[index] = b;
    ++loc();
  }

  void check_range(const Value& v, int64_t low, int64_t high) {
    if (v.v < low || v.v > high) throw SyntaxError{"value " + std::to_string(v.v) + " out of range"};
  }

  void emit_word(const Value& v, bool big_endian) {
    // Accepts signed and unsigned 16-bit values: -1 and 0xFFFF both give the bytes FF FF.
    check_range(v, -0x8000, 0xFFFF);
    if (v.data != 0 && v.data != 1) throw SyntaxError{"expression is not one data address"};
    // Noted before emit8 moves the location, so it points at the word's first byte. The byte order
    // goes with it because both orders occur in the output.
    if (v.data == 1) result_.object.relocations.push_back({space_, uint16_t(loc()), big_endian});
    uint16_t w = uint16_t(v.v);
    if (big_endian) { emit8(uint8_t(w >> 8)); emit8(uint8_t(w)); }
    else { emit8(uint8_t(w)); emit8(uint8_t(w >> 8)); }
  }
  // word puts the high byte first and address the low byte: 0x1234 becomes 12 34 or 34 12.
  // Operands of an instruction use one or the other, so the two cannot be exchanged.
  void word(const std::string& e) { emit_word(eval(e), true); }
  void address(const std::string& e) { emit_word(eval(e), false); }
  void instruction(uint16_t w) { emit_word({w, 0}, true); }

  std::string text_literal(const std::string& op) {
    if (op.size() < 2 || op.front() != '"' || op.back() != '"') throw SyntaxError{"text expected: " + op};
    std::string out;
    for (size_t i = 1; i + 1 < op.size(); ++i) {
      if (op[i] == '\\' && i + 2 < op.size()) {
        char n = op[++i];
        // r, n, t and 0 have meanings; any other escaped character stands for itself, which covers
        // \" and \\.
        out += n == 'r' ? '\r' : n == 'n' ? '\n' : n == 't' ? '\t' : n == '0' ? '\0' : n;
      } else {
        out += op[i];
      }
    }
    return out;
  }

  void need(const std::vector<std::string>& ops, size_t low, size_t high, const std::string& what) {
    if (ops.size() < low || ops.size() > high)
      throw SyntaxError{what + " takes " + (low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high)) + " operands"};
  }

  // ---- one line -------------------------------------------------------------------
  void line(std::string text) {
    // Strip the comment (a ';' outside quotes).
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      // Skips the character after a backslash, so the semicolon in "a\";b" is still inside the
      // quotes.
      if (quote) { if (c == '\\') ++i; else if (c == quote) quote = 0; }
      else if (c == '"' || c == '\'') quote = c;
      else if (c == ';') { text.resize(i); break; }
    }
    text = trim(text);
    // Labels.
    for (;;) {
      size_t colon = text.find(':');
      if (colon == std::string::npos) break;
      std::string head = trim(text.substr(0, colon));
      // A blank or quote before the colon means it is part of an operand, as in .byte ":".
      // Otherwise the loop goes on, so a line can have several labels.
      if (head.empty() || head.find_first_of(" \t\"'") != std::string::npos) break;
      define(head, {int64_t(loc()), space_ == kDataSpace ? 1 : 0}, true);
      text = trim(text.substr(colon + 1));
    }
    if (text.empty()) return;
    // NAME = EXPR
    size_t eq = text.find('=');
    // With no quote in the line find_first_of gives npos, which is greater than eq. In .byte "="
    // the quote comes first, so it is not an assignment.
    if (eq != std::string::npos && text.find_first_of("\"'") > eq) {
      std::string head = trim(text.substr(0, eq));
      if (head.find_first_of(" \t") == std::string::npos) {
        define(head, eval(trim(text.substr(eq + 1))));
        return;
      }
    }
    size_t sp = text.find_first_of(" \t");
    // Directives and mnemonics are matched in lower case; names in operands keep their case.
    std::string op = lower(text.substr(0, sp));
    std::vector<std::string> ops = sp == std::string::npos ? std::vector<std::string>{} : split_operands(text.substr(sp + 1));
    statement(op, ops);
  }

  void in_code(const std::string& what) {
    if (space_ == kDataSpace) throw SyntaxError{what + " belongs in a code segment"};
  }

  void statement(const std::string& op, const std::vector<std::string>& ops) {
    auto all = [&](auto f) { for (const auto& o : ops) f(o); };
    if (op == ".data") { need(ops, 0, 0, op); space_ = kDataSpace; return; }
    if (op == ".code") { need(ops, 0, 0, op); space_ = kRootSpace; return; }
    if (op == ".overlay") {
      need(ops, 1, 1, op);
      int64_t n = eval_absolute(ops[0]);
      if (n < 1 || n > 63) throw SyntaxError{"segment number must be 1 to 63"};
      space_ = overlay_space(unsigned(n));
      // Creates the overlay's entry even if no byte follows.
      result_.object.overlays[unsigned(n)];
      return;
    }
    if (op == ".org") {
      need(ops, 1, 1, op);
      Value v = eval(ops[0]);
      if (v.data != (space_ == kDataSpace ? 1 : 0) && !(space_ == kDataSpace && v.data == 0))
        throw SyntaxError{".org needs an address of this space"};
      int64_t low = space_ == kDataSpace ? kDataOrigin : 0;
      // 0x10000 is allowed as the position just past the last byte. Nothing is emitted here; emit8
      // fills the gap once a byte follows.
      if (v.v < low || v.v > 0x10000) throw SyntaxError{".org out of range"};
      loc() = uint32_t(v.v);
      return;
    }
    if (op == ".byte") {
      need(ops, 1, 10000, op);
      all([&](const std::string& o) {
        if (!o.empty() && o[0] == '"') { for (char c : text_literal(o)) emit8(uint8_t(c)); return; }
        Value v = eval(o);
        absolute(v, ".byte");
        check_range(v, -0x80, 0xFF);
        emit8(uint8_t(v.v));
      });
      return;
    }
    if (op == ".word") { need(ops, 1, 10000, op); all([&](const std::string& o) { word(o); }); return; }
    if (op == ".addr") { need(ops, 1, 10000, op); all([&](const std::string& o) { address(o); }); return; }
    if (op == ".space") {
      need(ops, 1, 2, op);
      int64_t n = eval_absolute(ops[0]);
      if (n < 0 || n > 0x10000) throw SyntaxError{"bad .space count"};
      int64_t fill = ops.size() == 2 ? eval_absolute(ops[1]) : 0;
      check_range({fill, 0}, -0x80, 0xFF);
      for (int64_t i = 0; i < n; ++i) emit8(uint8_t(fill));
      return;
    }
    if (op == ".program") {
      need(ops, 2, 2, op);
      if (space_ != kRootSpace) throw SyntaxError{".program belongs in the root code segment"};
      // Recorded before the three words are written, so it is the offset of the first of them.
      result_.object.programs.push_back(uint16_t(loc()));
      address(ops[0]);
      emit_word({0, 0}, false);
      address(ops[1]);
      return;
    }
    in_code(op);
    mnemonic(op, ops);
  }

  // ---- mnemonics --------------------------------------------------------------------
  void mnemonic(const std::string& op, const std::vector<std::string>& ops) {
    auto from = [&](size_t first, bool big_endian) {
      for (size_t i = first; i < ops.size(); ++i) big_endian ? word(ops[i]) : address(ops[i]);
    };
    auto count = [&](size_t n, int64_t high, const char* what) {
      if (int64_t(n) > high) throw SyntaxError{std::string("too many ") + what};
      return unsigned(n);
    };
    if (op == "stop") { need(ops, 0, 0, op); instruction(make_control(2, 0)); return; }
    if (op == "exit") { need(ops, 0, 0, op); instruction(make_control(3, 0)); return; }
    if (op == "trace") {
      need(ops, 1, 1, op);
      std::string w = lower(ops[0]);
      if (w != "on" && w != "off") throw SyntaxError{"trace takes on or off"};
      instruction(make_control(1, w == "off" ? 1 : 0));
      return;
    }
    if (op == "segment") {
      need(ops, 1, 1, op);
      int64_t g = eval_absolute(ops[0]);
      if (g < 0 || g > 63) throw SyntaxError{"segment number must be 0 to 63"};
      instruction(make_control(21, unsigned(g)));
      return;
    }
    if (op == "range_branch") { need(ops, 4, 4, op); instruction(make_control(19, 0)); word(ops[0]); word(ops[1]); address(ops[2]); address(ops[3]); return; }
    if (op == "constants") { need(ops, 2, 2, op); instruction(make_control(26, 0)); address(ops[0]); address(ops[1]); return; }
    if (op == "goto") { need(ops, 1, 1, op); instruction(make_word(14, 0, 0)); address(ops[0]); return; }
    if (op == "goto_altered") { need(ops, 1, 1, op); instruction(make_word(14, 2, 0)); word(ops[0]); return; }
    if (op == "goto_depending") {
      need(ops, 2, 128, op);
      instruction(make_word(14, 0, count(ops.size() - 1, 127, "addresses")));
      word(ops[0]);
      from(1, false);
      return;
    }
    if (op == "goto_depending_in") {
      // goto_depending_in CELL, ADDRESS, SEGMENT, ADDRESS, SEGMENT, ...
      if (ops.size() < 3 || ops.size() % 2 == 0) throw SyntaxError{"goto_depending_in takes a cell and address, segment pairs"};
      // The source has pairs, the output first the addresses and then the segments. C, A1, S1, A2,
      // S2 has c = (5 - 1) / 2 = 2 and gives C, A1, A2, S1, S2.
      unsigned c = count((ops.size() - 1) / 2, 127, "addresses");
      instruction(make_word(14, 0, c));
      word(ops[0]);
      for (unsigned i = 0; i < c; ++i) address(ops[1 + 2 * i]);
      for (unsigned i = 0; i < c; ++i) word(ops[2 + 2 * i]);
      return;
    }
    if (op == "perform") {
      need(ops, 2, 3, op);
      instruction(make_word(12, 0, ops.size() == 3 ? 1 : 0));
      address(ops[0]); address(ops[1]);
      if (ops.size() == 3) word(ops[2]);
      return;
    }
    if (op == "end_range") {
      need(ops, 0, 1, op);
      if (ops.empty()) { instruction(make_word(16, 0, 0)); return; }
      instruction(make_word(16, 0, 1));
      address(ops[0]);
      return;
    }
    if (op == "paragraph") {
      need(ops, 1, 2, op);
      std::string name = ops.size() == 2 ? text_literal(ops[1]) : "";
      // The instruction holds the length in two-byte units, so "ABC" gets a blank and counts as 2.
      // The limit is tested after padding.
      if (name.size() % 2) name += ' ';
      if (name.size() > 30) throw SyntaxError{"paragraph name longer than 30 characters"};
      instruction(make_word(15, 0, unsigned(name.size() / 2)));
      address(ops[0]);
      for (char c : name) emit8(uint8_t(c));
      return;
    }
    if (op == "alter") {
      need(ops, 2, 3, op);
      instruction(make_word(6, 0, 0));
      address(ops[0]); address(ops[1]);
      if (ops.size() == 3) word(ops[2]);
      return;
    }
    if (op == "call") {
      // call ENTRY_OFFSET, ENTRY_SEGMENT, ARGUMENT...
      need(ops, 2, 17, op);
      instruction(make_word(7, 0, unsigned(ops.size() - 2)));
      address(ops[0]); address(ops[1]);
      from(2, true);
      return;
    }
    if (op == "call_program") {
      // call_program NAME, ARGUMENT...: the entry of the program NAME.
      need(ops, 1, 16, op);
      instruction(make_word(7, 0, unsigned(ops.size() - 1)));
      std::string name = ops[0];
      if (!name.empty() && name[0] == '"') name = text_literal(name);
      // Marks where the four zero bytes begin. They take the place of the offset and segment words
      // that call writes, and the arguments follow as they do there.
      result_.object.externals.push_back({space_, uint16_t(loc()), name});
      for (int i = 0; i < 4; ++i) emit8(0);
      from(1, true);
      return;
    }
    if (op == "call_dynamic") {
      // call_dynamic NAME_ITEM, LENGTH, ARGUMENT...
      need(ops, 2, 17, op);
      instruction(make_word(7, 4, unsigned(ops.size() - 2)));
      word(ops[0]);
      // The length sits above three zero bits: 5 becomes 40. emit_word's range check thus limits
      // it to 8191.
      emit_word({eval_absolute(ops[1]) << 3, 0}, true);
      from(2, true);
      return;
    }
    if (op == "line") {
      need(ops, 1, 1, op);
      int64_t n = eval_absolute(ops[0]);
      if (n < 0 || n > 4095) throw SyntaxError{"line number must be 0 to 4095"};
      instruction(uint16_t(0xF000 | n));
      return;
    }
    if (op == "branch") {
      need(ops, 2, 2, op);
      int64_t t = eval_absolute(ops[0]);
      if (t < 0 || t > 15) throw SyntaxError{"test code must be 0 to 15"};
      instruction(make_word(19, 0, unsigned(t)));
      address(ops[1]);
      return;
    }
    if (op == "set_add" || op == "set_subtract" || op == "set_store") {
      // set_add VALUE, ITEM...; VALUE is #LITERAL or an integer-cell number.
      need(ops, 2, 64, op);
      unsigned action = op == "set_add" ? 0 : op == "set_subtract" ? 2 : 3;
      // split_operands refuses empty operands, so there is a first character to look at.
      bool literal = ops[0][0] == '#';
      instruction(make_word(25, action | (literal ? 4 : 0), unsigned(ops.size() - 1)));
      // The items go out before the value, though the source names the value first: set_add #5, A,
      // B gives the words A, B, 5.
      from(1, true);
      word(literal ? ops[0].substr(1) : ops[0]);
      return;
    }
    if (op == "subscript") {
      // subscript CELL, BASE_REFERENCE, COUNT, OCCURS_INDEX
      need(ops, 4, 4, op);
      int64_t cell = eval_absolute(ops[0]), k = eval_absolute(ops[2]), index = eval_absolute(ops[3]);
      if (cell < 0 || cell > 0x7FF) throw SyntaxError{"result cell must be 0 to 2047"};
      if (k < 0 || k > 3 || index < 0 || index > 0x3FFF) throw SyntaxError{"bad subscript count or occurs index"};
      // The cell's 11 bits are split in two, 3 and 8: cell 0x123 is passed as 1 and 0x23.
      instruction(make_word(18, unsigned(cell >> 8), unsigned(cell & 0xFF)));
      word(ops[1]);
      // The count takes the top 2 bits and the index the lower 14: count 2 and index 5 give
      // 0x8005.
      emit_word({(k << 14) | index, 0}, true);
      return;
    }
    if (op == "nested_return") { need(ops, 0, 0, op); instruction(make_word(29, 0, 0)); return; }
    if (op == "stop_form") { need(ops, 0, 0, op); instruction(make_word(29, 0, 2)); return; }
    throw SyntaxError{"unknown instruction " + op};
  }

  std::string name_;
  int pass_ = 1;
  size_t line_no_ = 0;
  Space space_ = kRootSpace;
  // One location for each space, indexed by Space; wider than 16 bits so that it can hold 0x10000.
  uint32_t loc_[65] = {};
  // Kept from the first pass to the second, unlike defined_this_pass_, which is cleared so that
  // the second can define each name again.
  std::map<std::string, Value> symbols_;
  std::set<std::string> defined_this_pass_;
  AssemblyResult result_;
};

}  // namespace

AssemblyResult assemble(const std::string& source, const std::string& name) {
  // Syntax errors come back in the result's errors, not as exceptions, so a caller has to look
  // there before using the object.
  return Assembler(name).run(source);
}

}  // namespace toolchain
