/*
 * Walks the token list once: ordinary tokens pass through, and a COPY statement is parsed, its
 * copybook found, read and lexed, the result expanded by a recursive call and the REPLACING pairs
 * applied last. The CopyContext is shared by all levels of that recursion; its open list starts
 * with the source file and works as a stack that stops cycles and endless nesting. The token list
 * must end with an End token, because the scans stop there and do not check the length. A COPY
 * that fails reports an error and adds no tokens, so expansion goes on after its period.
 */
#include "copybook.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace cobolc {

namespace {

namespace fs = std::filesystem;

// Compared with the size of the open list, in which the source file already takes one place.
constexpr size_t kMaximumDepth = 16;

// Positions are left out, so that text written in a REPLACING clause can match text read from
// another file.
bool same_token(const Token& a, const Token& b) { return a.kind == b.kind && a.text == b.text; }

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// An empty `to` is allowed and deletes the matched text; an empty `from` is rejected while
// parsing.
struct Replacement {
  std::vector<Token> from, to;
};

// operand := ==pseudo-text== | literal | word | number
bool replacing_operand(const std::vector<Token>& t, size_t& i, std::vector<Token>& out, Diagnostics& d) {
  // Periods inside pseudo-text are collected too, so they do not end the COPY statement for the
  // caller. `i` is left after the closing delimiter, or on End when there is none.
  if (t[i].kind == TokenKind::PseudoDelimiter) {
    size_t j = i + 1;
    while (t[j].kind != TokenKind::PseudoDelimiter && t[j].kind != TokenKind::End) out.push_back(t[j++]);
    if (t[j].kind == TokenKind::End) {
      d.error(t[i].where, "pseudo-text is not closed by ==");
      i = j;
      return false;
    }
    i = j + 1;
    return true;
  }
  if (t[i].kind == TokenKind::Word || t[i].kind == TokenKind::String || t[i].kind == TokenKind::Number) {
    out.push_back(t[i++]);
    return true;
  }
  d.error(t[i].where, "REPLACING needs pseudo-text, a word or a literal");
  return false;
}

}  // namespace

// Folder order outranks spelling: a match that ignores case in an earlier folder wins over an
// exact match in a later one.
std::string find_copybook(const std::string& name, const std::vector<std::string>& folders) {
  static const char* const kSuffixes[] = {"", ".CPY", ".cpy", ".COB", ".cob"};
  std::error_code ec;
  for (const std::string& folder : folders) {
    for (const char* suffix : kSuffixes) {
      fs::path p = fs::path(folder) / (name + suffix);
      if (fs::is_regular_file(p, ec)) return p.string();
    }
    // Else the same names ignoring case.
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
      // If several entries match, the first one the directory yields is taken, whatever its place
      // in kSuffixes.
      std::string file = upper(entry.path().filename().string());
      for (const char* suffix : kSuffixes)
        if (file == upper(name + suffix) && entry.is_regular_file(ec)) return entry.path().string();
    }
  }
  return "";
}

std::vector<Token> expand_copies(std::vector<Token> t, CopyContext& context, Diagnostics& d) {
  std::vector<Token> out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    if (!t[i].is("COPY")) {
      out.push_back(std::move(t[i++]));
      continue;
    }
    const Token copy = t[i++];
    if (t[i].kind != TokenKind::Word && t[i].kind != TokenKind::String) {
      d.error(copy.where, "COPY needs the name of a copybook");
      while (t[i].kind != TokenKind::Period && t[i].kind != TokenKind::End) ++i;
      if (t[i].kind == TokenKind::Period) ++i;
      continue;
    }
    std::string name = t[i++].text;
    if (t[i].is("OF") || t[i].is("IN")) {
      // When End follows OF or IN, only that word is skipped, so that `i` never steps past the End
      // token.
      i += t[i + 1].kind == TokenKind::End ? 1 : 2;  // the library names no folder of its own here
    }
    if (t[i].is("SUPPRESS")) ++i;
    std::vector<Replacement> replacing;
    bool good = true;
    if (t[i].is("REPLACING")) {
      ++i;
      while (good && t[i].kind != TokenKind::Period && t[i].kind != TokenKind::End) {
        Replacement r;
        good = replacing_operand(t, i, r.from, d);
        if (!good) break;
        if (!t[i].is("BY")) {
          d.error(t[i].where, "REPLACING needs BY");
          good = false;
          break;
        }
        ++i;
        good = replacing_operand(t, i, r.to, d);
        // An empty `from` would match everywhere without moving `k` forward, and the replacement
        // loop below would not end.
        if (r.from.empty()) {
          d.error(copy.where, "REPLACING needs text to replace");
          good = false;
        }
        replacing.push_back(std::move(r));
      }
    }
    while (t[i].kind != TokenKind::Period && t[i].kind != TokenKind::End) {
      // Clearing `good` keeps this to one message per statement while the rest is skipped up to
      // the period.
      if (good) d.error(t[i].where, "COPY statement ends with a period");
      good = false;
      ++i;
    }
    if (t[i].kind == TokenKind::Period) ++i;
    else if (good) d.error(copy.where, "COPY statement ends with a period");
    if (!good) continue;
    std::string path = find_copybook(name, context.folders);
    if (path.empty()) {
      d.error(copy.where, "copybook " + name + " not found");
      continue;
    }
    std::error_code ec;
    std::string canonical = fs::weakly_canonical(path, ec).string();
    // Canonical paths are compared, so a file reached by another spelling of its path still counts
    // as open.
    if (std::find(context.open.begin(), context.open.end(), canonical) != context.open.end()) {
      d.error(copy.where, "copybook " + name + " copies itself");
      continue;
    }
    if (context.open.size() >= kMaximumDepth) {
      d.error(copy.where, "COPY nested more than " + std::to_string(kMaximumDepth) + " deep");
      continue;
    }
    std::string bytes;
    if (!read_file(path, bytes)) {
      d.error(copy.where, "cannot read copybook " + path);
      continue;
    }
    SourceFile file = split_source(path, bytes);
    int index = d.add_file(path);
    std::vector<Token> inner = lex(file, index, copy.where.main_line, context.decimal_comma, d);
    context.files.push_back(std::move(file));
    // Open only during the recursive call; after the pop, a later COPY may use the same copybook
    // again.
    context.open.push_back(canonical);
    std::vector<Token> expanded = expand_copies(std::move(inner), context, d);
    context.open.pop_back();
    expanded.pop_back();  // its End token
    // REPLACING applies to the text of copybooks this one copies, too.
    if (!replacing.empty()) {
      std::vector<Token> replaced;
      for (size_t k = 0; k < expanded.size();) {
        bool matched = false;
        for (const Replacement& r : replacing) {
          // A pair longer than the remaining text cannot match: with 5 tokens, k = 3 and a `from`
          // of 3, 6 exceeds 5. Pairs are tried as written and the first match wins.
          if (k + r.from.size() > expanded.size()) continue;
          bool all = true;
          for (size_t m = 0; all && m < r.from.size(); ++m) all = same_token(expanded[k + m], r.from[m]);
          if (!all) continue;
          for (Token tok : r.to) {
            // The new token takes the place of the first one it replaces, so messages about it
            // point into the copybook.
            tok.where = expanded[k].where;
            tok.in_area_a = expanded[k].in_area_a;
            replaced.push_back(std::move(tok));
          }
          // Moves past the whole match, so replacement text is not itself searched for further
          // matches.
          k += r.from.size();
          matched = true;
          break;
        }
        if (!matched) replaced.push_back(std::move(expanded[k++]));
      }
      expanded = std::move(replaced);
    }
    for (Token& tok : expanded) out.push_back(std::move(tok));
  }
  return out;
}

}  // namespace cobolc
