// Tokens: the words, literals, picture strings and punctuation of the
// source lines, each with its place. Continuation lines (indicator "-")
// join a word or literal to the line before; comment and debugging lines
// are left out.
#pragma once

#include <string>
#include <vector>

#include "diagnostics.h"
#include "source_reader.h"

namespace cobolc {

enum class TokenKind {
  Word,          // a COBOL word, upper-cased: MOVE, WS-TOTAL, 100-START
  Number,        // a numeric literal: 12, -3.5, +0.25 (text as written)
  String,        // an alphanumeric literal (text is its value) or X"..."
  Picture,       // the character string after PIC / PICTURE [IS]
  Period,        // "." ending a sentence or an entry
  LeftParen, RightParen, Colon,
  Plus, Minus, Star, Slash, Power,       // + - * / **
  Equal, Less, Greater, LessEqual, GreaterEqual,
  PseudoDelimiter,  // == around pseudo-text (COPY ... REPLACING)
  End,           // end of the text
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  Location where;
  bool in_area_a = false;  // the token starts in columns 8-11
  bool after_comma = false;  // a "," separator stands before it (the column of "( , 10)")
  bool is(const char* word) const { return kind == TokenKind::Word && text == word; }
};

// Lexes one file's lines. `main_line` >= 0 puts every token on that line
// of the main source (a copybook's tokens belong to its COPY line); -1
// uses each token's own line. `decimal_comma` is updated when the text
// says DECIMAL-POINT IS COMMA and is read for numeric literals.
std::vector<Token> lex(const SourceFile& file, int file_index, int main_line, bool& decimal_comma,
                       Diagnostics& diagnostics);

const char* token_kind_name(TokenKind kind);

}  // namespace cobolc
