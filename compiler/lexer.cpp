#include "lexer.h"

#include <cctype>

namespace cobolc {

namespace {

// The text of the lines joined into one stream, each character with the
// line and column it came from. A line ends with '\n'; a continuation
// line is joined without one.
struct Stream {
  std::string chars;
  std::vector<int> line;    // source line of each character
  std::vector<int> column;  // 1-based column of each character (8 = area A)
};

Stream join_lines(const SourceFile& file) {
  Stream s;
  std::vector<const SourceLine*> code;
  for (const SourceLine& l : file.lines)
    if (!l.is_comment()) code.push_back(&l);
  for (size_t i = 0; i < code.size(); ++i) {
    const SourceLine& l = *code[i];
    std::string text = l.text;
    size_t from = 0;
    if (l.indicator == '-' && i > 0) {
      // A continued line: drop the line end already written, skip the
      // leading blanks and, for a literal, its opening quote.
      if (!s.chars.empty() && s.chars.back() == '\n') {
        s.chars.pop_back();
        s.line.pop_back();
        s.column.pop_back();
      }
      from = text.find_first_not_of(' ');
      if (from == std::string::npos) from = text.size();
      if (from < text.size() && (text[from] == '"' || text[from] == '\'')) ++from;
    }
    // A line whose next code line continues a literal keeps its blanks to
    // column 72, since they belong to the literal.
    if (i + 1 < code.size() && code[i + 1]->indicator == '-') {
      const std::string& next = code[i + 1]->text;
      size_t q = next.find_first_not_of(' ');
      if (q != std::string::npos && (next[q] == '"' || next[q] == '\'')) text.resize(65, ' ');
    }
    for (size_t c = from; c < text.size(); ++c) {
      s.chars += text[c];
      s.line.push_back(l.number);
      s.column.push_back(int(c) + 8);
    }
    s.chars += '\n';
    s.line.push_back(l.number);
    s.column.push_back(int(text.size()) + 8);
  }
  return s;
}

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool separator(char c) { return c == ' ' || c == '\n' || c == ',' || c == ';'; }

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const char* token_kind_name(TokenKind k) {
  switch (k) {
    case TokenKind::Word: return "word";
    case TokenKind::Number: return "number";
    case TokenKind::String: return "literal";
    case TokenKind::Picture: return "picture";
    case TokenKind::Period: return "period";
    case TokenKind::LeftParen: return "(";
    case TokenKind::RightParen: return ")";
    case TokenKind::Colon: return ":";
    case TokenKind::Plus: return "+";
    case TokenKind::Minus: return "-";
    case TokenKind::Star: return "*";
    case TokenKind::Slash: return "/";
    case TokenKind::Power: return "**";
    case TokenKind::Equal: return "=";
    case TokenKind::Less: return "<";
    case TokenKind::Greater: return ">";
    case TokenKind::LessEqual: return "<=";
    case TokenKind::GreaterEqual: return ">=";
    case TokenKind::PseudoDelimiter: return "==";
    case TokenKind::End: return "end of text";
  }
  return "?";
}

std::vector<Token> lex(const SourceFile& file, int file_index, int main_line, bool& decimal_comma,
                       Diagnostics& diagnostics) {
  for (int n : file.bad_indicator)
    diagnostics.error({file_index, n, main_line >= 0 ? main_line : n}, "column 7 must be blank, '*', '/', '-' or 'D'");
  const Stream s = join_lines(file);
  std::vector<Token> out;
  const std::string& t = s.chars;
  const size_t n = t.size();
  bool picture_next = false;
  bool comment_entry = false;  // after AUTHOR. and the like: free text up to the next area-A line
  bool comma_seen = false;     // a "," separator since the last token
  size_t i = 0;
  auto where = [&](size_t at) {
    int line = at < s.line.size() ? s.line[at] : (s.line.empty() ? 1 : s.line.back());
    return Location{file_index, line, main_line >= 0 ? main_line : line};
  };
  auto push = [&](TokenKind k, std::string text, size_t at) {
    Token tok;
    tok.kind = k;
    tok.text = std::move(text);
    tok.where = where(at);
    tok.in_area_a = at < s.column.size() && s.column[at] < 12;
    tok.after_comma = comma_seen;
    comma_seen = false;
    out.push_back(std::move(tok));
  };
  while (i < n) {
    char c = t[i];
    if (comment_entry) {
      // The comment entry ends before the first line that starts in area A.
      if (c == '\n' && i + 1 < n && s.column[i + 1] < 12 && t[i + 1] != ' ' && t[i + 1] != '\n') comment_entry = false;
      ++i;
      continue;
    }
    // Under DECIMAL-POINT IS COMMA a literal may begin at its comma (",5"),
    // which is otherwise a separator.
    const bool comma_number = decimal_comma && c == ',' && i + 1 < n && std::isdigit(static_cast<unsigned char>(t[i + 1])) &&
                              (i == 0 || t[i - 1] == ' ' || t[i - 1] == '\n' || t[i - 1] == '(');
    if (separator(c) && !comma_number) {
      if (c == ',') comma_seen = true;
      ++i;
      continue;
    }
    size_t start = i;
    if (picture_next) {
      // PICTURE strings run to a blank; a last "." or "," followed by a
      // blank ends the entry or separates.
      picture_next = false;
      if (t.compare(i, 2, "IS") == 0 && (i + 2 >= n || separator(t[i + 2]))) {
        i += 2;
        picture_next = true;
        continue;
      }
      // A "," or ";" inside the string is part of it; only a blank ends it.
      while (i < n && t[i] != ' ' && t[i] != '\n') ++i;
      size_t end = i;
      while (end > start + 1 && (t[end - 1] == '.' || t[end - 1] == ',' || t[end - 1] == ';')) --end;
      push(TokenKind::Picture, upper(t.substr(start, end - start)), start);
      if (end < i && t[end] == '.') push(TokenKind::Period, ".", end);
      continue;
    }
    // Alphanumeric and hexadecimal literals.
    bool hex = (c == 'X' || c == 'x') && i + 1 < n && (t[i + 1] == '"' || t[i + 1] == '\'');
    if (c == '"' || c == '\'' || hex) {
      if (hex) ++i;
      char quote = t[i++];
      std::string value;
      bool closed = false;
      while (i < n && t[i] != '\n') {
        if (t[i] == quote) {
          if (i + 1 < n && t[i + 1] == quote) { value += quote; i += 2; continue; }
          ++i;
          closed = true;
          break;
        }
        value += t[i++];
      }
      if (!closed) diagnostics.error(where(start), "literal is not closed before the end of the line");
      if (hex) {
        std::string bytes;
        bool good = value.size() % 2 == 0;
        for (size_t k = 0; good && k + 1 < value.size(); k += 2) {
          auto digit = [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) ? (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : std::toupper(h) - 'A' + 10) : -1; };
          int a = digit(value[k]), b = digit(value[k + 1]);
          if (a < 0 || b < 0) good = false;
          else bytes += char(a * 16 + b);
        }
        if (!good) diagnostics.error(where(start), "hexadecimal literal needs pairs of hexadecimal digits");
        value = bytes;
      }
      else if (value.empty() && closed) diagnostics.error(where(start), "a literal must hold at least one character");
      push(TokenKind::String, value, start);
      continue;
    }
    // Numeric literals: digits with one decimal point and a leading sign.
    auto decimal_point = [&](size_t at) { return t[at] == (decimal_comma ? ',' : '.'); };
    auto starts_number = [&](size_t at) {
      size_t k = at;
      if (k < n && (t[k] == '+' || t[k] == '-')) ++k;
      if (k < n && decimal_point(k) && k + 1 < n && std::isdigit(static_cast<unsigned char>(t[k + 1]))) return true;
      if (k >= n || !std::isdigit(static_cast<unsigned char>(t[k]))) return false;
      while (k < n && std::isdigit(static_cast<unsigned char>(t[k]))) ++k;
      // A word such as 100-START begins with digits too.
      return !(k < n && (std::isalpha(static_cast<unsigned char>(t[k])) || t[k] == '-' || t[k] == '_'));
    };
    // A sign written against the digits is part of the literal ("-5");
    // an operator stands apart ("A - 5").
    bool signed_start = c == '+' || c == '-';
    // A literal may also begin at its decimal point (".075").
    bool point_start = comma_number || (decimal_point(i) && (i == 0 || separator(t[i - 1]) || t[i - 1] == '('));
    if ((std::isdigit(static_cast<unsigned char>(c)) || point_start ||
         (signed_start && i + 1 < n && !separator(t[i + 1]))) && starts_number(i)) {
      std::string text;
      if (t[i] == '+' || t[i] == '-') text += t[i++];
      while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) text += t[i++];
      if (i + 1 < n && decimal_point(i) && std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
        text += '.';
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(t[i]))) text += t[i++];
      }
      push(TokenKind::Number, text, start);
      continue;
    }
    if (word_char(c) && c != '-') {
      while (i < n && word_char(t[i])) ++i;
      std::string w = upper(t.substr(start, i - start));
      while (w.size() > 1 && w.back() == '-') { w.pop_back(); --i; }
      push(TokenKind::Word, w, start);
      if (w == "PIC" || w == "PICTURE") picture_next = true;
      size_t k = out.size();
      if (k >= 2 && w == "COMMA" && (out[k - 2].is("DECIMAL-POINT") || (k >= 3 && out[k - 2].is("IS") && out[k - 3].is("DECIMAL-POINT"))))
        decimal_comma = true;
      continue;
    }
    ++i;
    switch (c) {
      case '.':
        push(TokenKind::Period, ".", start);
        if (out.size() >= 2) {
          const Token& w = out[out.size() - 2];
          comment_entry = w.is("AUTHOR") || w.is("INSTALLATION") || w.is("DATE-WRITTEN") || w.is("DATE-COMPILED") ||
                          w.is("SECURITY") || w.is("REMARKS");
        }
        break;
      case '(': push(TokenKind::LeftParen, "(", start); break;
      case ')': push(TokenKind::RightParen, ")", start); break;
      case ':': push(TokenKind::Colon, ":", start); break;
      case '+': push(TokenKind::Plus, "+", start); break;
      case '-': push(TokenKind::Minus, "-", start); break;
      case '/': push(TokenKind::Slash, "/", start); break;
      case '*':
        if (i < n && t[i] == '*') { ++i; push(TokenKind::Power, "**", start); }
        else if (i < n && t[i] == '>') { while (i < n && t[i] != '\n') ++i; }  // an inline comment
        else push(TokenKind::Star, "*", start);
        break;
      case '=':
        if (i < n && t[i] == '=') { ++i; push(TokenKind::PseudoDelimiter, "==", start); }
        else push(TokenKind::Equal, "=", start);
        break;
      case '<':
        if (i < n && t[i] == '=') { ++i; push(TokenKind::LessEqual, "<=", start); }
        else push(TokenKind::Less, "<", start);
        break;
      case '>':
        if (i < n && t[i] == '=') { ++i; push(TokenKind::GreaterEqual, ">=", start); }
        else push(TokenKind::Greater, ">", start);
        break;
      default: {
        char hexbuf[8];
        std::snprintf(hexbuf, sizeof hexbuf, "%02X", unsigned(static_cast<unsigned char>(c)));
        diagnostics.error(where(start), std::string("character ") +
                                           (std::isprint(static_cast<unsigned char>(c)) ? std::string("'") + c + "'" : std::string("0x") + hexbuf) +
                                           " is not allowed here");
        while (i < n && !separator(t[i])) ++i;
      }
    }
  }
  Token end;
  end.kind = TokenKind::End;
  end.where = where(n ? n - 1 : 0);
  out.push_back(end);
  return out;
}

}  // namespace cobolc
