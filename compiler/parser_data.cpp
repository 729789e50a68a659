// The parser's rules for the DATA DIVISION: file descriptions and the
// entries of the FILE, WORKING-STORAGE and LINKAGE SECTIONs.
#include <cctype>

#include "parser_internal.h"

namespace cobolc {

// DATA DIVISION . [FILE SECTION . fd...] [WORKING-STORAGE SECTION . entry...]
//                 [LINKAGE SECTION . entry...]
void Parser::data_division(Program& p) {
  // Steps over the words DATA DIVISION, so the cursor must be on DATA at entry.
  next();
  next();
  accept(TokenKind::Period);
  // Sections are accepted in whatever order they come. An error that escapes a section skips to
  // the next period and the loop goes on from there, so one mistake does not hide those after it.
  while (!at_end_of_text() && !at_division("PROCEDURE")) {
    try {
      if (accept("FILE")) {
        expect("SECTION");
        expect(TokenKind::Period, "period");
        file_section(p);
      } else if (accept("WORKING-STORAGE")) {
        expect("SECTION");
        expect(TokenKind::Period, "period");
        item_entries(p, Section::Working, "", nullptr);
      } else if (accept("LINKAGE")) {
        expect("SECTION");
        expect(TokenKind::Period, "period");
        item_entries(p, Section::Linkage, "", nullptr);
      } else if (at("SCREEN") || at("REPORT") || at("COMMUNICATION") || at("LOCAL-STORAGE")) {
        d_.not_supported(peek().where, peek().text + " SECTION");
        // Steps off the section's own name first; otherwise the loop below would match this same
        // header, a word followed by SECTION, and stop at once.
        next();
        while (!at_end_of_text() && !at_division("PROCEDURE") && !(at(TokenKind::Word) && at("SECTION", 1))) next();
      } else {
        fail("a DATA DIVISION section expected");
      }
    } catch (const ParseError&) {
      skip_to_period();
    }
  }
  sort_return_register(p);
}

// FD name [BLOCK CONTAINS ...] [RECORD CONTAINS ...] [LABEL RECORDS ...]
//    [VALUE OF ...] [DATA RECORDS ...] [LINAGE IS n LINES ...] . entry...
void Parser::file_section(Program& p) {
  while (at("FD") || at("SD")) {
    FileDescription fd;
    // Covers only the heading of the file. After an error in it, the records that follow are still
    // read and the description is still kept, with whatever had been filled in by then.
    try {
      const Token& head = next();
      fd.where = head.where;
      fd.sort = head.text == "SD";
      fd.name = expect_name("file name");
      while (!at(TokenKind::Period) && !at_end_of_text()) {
        if (at("LINAGE")) {
          linage_clause(fd);
        } else {
          next();  // BLOCK, RECORD, LABEL, VALUE OF, DATA RECORDS: sizes come from the records
        }
      }
      expect(TokenKind::Period, "period");
    } catch (const ParseError&) {
      skip_to_period();
    }
    // item_entries() appends to the program's item list, so this file's records are those from
    // index first onwards. The pointers kept in fd.records stay good when the list grows, because
    // each item is a separate object owned by a unique_ptr.
    size_t first = p.items.size();
    item_entries(p, Section::File, fd.name, &fd);
    for (size_t k = first; k < p.items.size(); ++k) fd.records.push_back(p.items[k].get());
    p.fds.push_back(std::move(fd));
  }
}

// entry... : level entries up to the next section or division; the levels
// build the tree (a higher number is subordinate to the entry before).
void Parser::item_entries(Program& p, Section section, const std::string& file, FileDescription*) {
  std::vector<DataItem*> open;  // the chain of groups the next entry may belong to
  DataItem* last = nullptr;     // the entry a level-88 entry belongs to
  DataItem* misplaced = nullptr;  // a record whose level-66 entries have items after them
  while (at(TokenKind::Number)) {
    std::unique_ptr<DataItem> item;
    try {
      // An entry that fails is dropped and the chain is left as it was, so the entries after it
      // are still placed in the tree.
      item = item_entry(section);
    } catch (const ParseError&) {
      skip_to_period();
      continue;
    }
    item->file = file;
    // Kept because item gives up ownership below while the object itself stays where it is.
    DataItem* raw = item.get();
    const int level = item->level;
    if (level == 66) {
      // Level-66 entries follow the last item of the record they rename in.
      if (open.empty()) {
        d_.error(raw->where, "a level-66 entry needs a record (level 01) before it");
        continue;
      }
      item->parent = open.front();
      open.front()->renamings.push_back(std::move(item));
      // Closes the groups inside the record but keeps the record, so further level-66 entries can
      // follow. With last cleared, a level-88 entry straight after this one is refused.
      open.resize(1);
      last = nullptr;
      continue;
    }
    // Reports each such record once, at its first level-66 entry, and still puts the late item in
    // the tree. Levels 01 and 77 start something new and are no mistake here; a level-88 entry
    // gets its own message below.
    if (!open.empty() && !open.front()->renamings.empty() && level != 1 && level != 77 && level != 88 &&
        misplaced != open.front()) {
      misplaced = open.front();
      d_.error(misplaced->renamings.front()->where, "a level-66 entry must follow the last item of its record");
    }
    // Both levels start a new top-level item, but only level 01 joins the chain: an 05 after a 77
    // finds no group above it. Both can be followed by level-88 entries, so last is set for
    // either.
    if (level == 1 || level == 77) {
      open.clear();
      last = raw;
      p.items.push_back(std::move(item));
      if (level == 1) open.push_back(raw);
      continue;
    }
    if (level == 88) {
      // An 88 entry belongs to the entry just before it.
      if (!last) {
        d_.error(raw->where, "a level-88 entry needs an item before it");
        continue;
      }
      item->parent = last;
      // Neither the chain nor last changes, so several level-88 entries in a row all belong to the
      // same item.
      last->children.push_back(std::move(item));
      continue;
    }
    while (!open.empty() && open.back()->level >= level) open.pop_back();
    if (open.empty()) {
      d_.error(raw->where, "level " + std::to_string(level) + " item " + (raw->name.empty() ? "FILLER" : raw->name) +
                               " has no group above it");
      continue;
    }
    // The loop above has closed the groups at this level or deeper, so the back of the chain is
    // the parent. For 01 A, 05 B, 10 C, 05 D the chain grows to A, B, C; then D removes C and B
    // and becomes a child of A.
    item->parent = open.back();
    open.back()->children.push_back(std::move(item));
    open.push_back(raw);
    last = raw;  // only once the tree holds it
  }
}

// entry := level [name | FILLER] [REDEFINES name] clause... .
std::unique_ptr<DataItem> Parser::item_entry(Section section) {
  auto item = std::make_unique<DataItem>();
  const Token& lev = next();
  item->where = lev.where;
  item->section = section;
  item->level = std::atoi(lev.text.c_str());
  // atoi stops at the first character that is not a digit, so "5.5" would pass as 5 without the
  // check on the text. Level 66 is let through by the inner test; 0, 50 to 65, 67 to 76 and 78 to
  // 87 are among those refused.
  if (lev.text.find_first_not_of("0123456789") != std::string::npos ||
      !((item->level >= 1 && item->level <= 49) || item->level == 77 || item->level == 88)) {
    if (item->level != 66 || lev.text.find_first_not_of("0123456789") != std::string::npos)
      fail_at(lev.where, "level number must be 01 to 49, 66, 77 or 88");
  }
  // A level-66 entry has its own form and returns early, so it takes no other clauses.
  // renames_thru is filled only when THRU or THROUGH is written.
  if (item->level == 66) {
    // 66 name RENAMES name [THRU | THROUGH name] .
    item->name = expect_name("name of the level-66 entry");
    expect("RENAMES");
    item->renames = expect_name("renamed item");
    if (accept("THRU") || accept("THROUGH")) item->renames_thru = expect_name("last renamed item");
    expect(TokenKind::Period, "period at the end of the entry");
    return item;
  }
  // The name is optional, so a word that opens a clause is not taken for one: 05 PIC X. has no
  // name. FILLER is treated the same and leaves the name empty.
  if (at(TokenKind::Word) && !at("PIC") && !at("PICTURE") && !at("VALUE") && !at("VALUES") && !at("REDEFINES") &&
      !at("USAGE") && !at("OCCURS") && !at("COMP") && !at("COMP-3")) {
    item->name = next().text;
    if (item->name == "FILLER") item->name.clear();
  }
  if (accept("REDEFINES")) item->redefines = expect_name("redefined item");
  // Clauses can come in any order, so the BLANK WHEN ZERO test below has to wait until all of them
  // are read.
  item_clauses(*item);
  // BLANK WHEN ZERO makes an unsigned numeric DISPLAY item numeric-edited:
  // a zero value leaves it all spaces.
  if (item->blank_when_zero && item->picture && item->picture->category == Picture::Category::Numeric &&
      item->usage == Usage::Display && !item->picture->is_signed && item->picture->scale >= 0 &&
      item->picture->expanded.find('P') == std::string::npos)
    item->picture->category = Picture::Category::NumericEdited;
  expect(TokenKind::Period, "period at the end of the entry");
  return item;
}

void Parser::item_clauses(DataItem& item) {
  // Takes one clause per turn and leaves the closing period for item_entry(). A clause with a
  // single value overwrites an earlier one if repeated, while keys, index names and condition
  // values accumulate.
  while (!at(TokenKind::Period) && !at_end_of_text()) {
    // Stays on the first word of the clause as the cursor moves on, so a bad OCCURS range is
    // reported at the word OCCURS.
    const Token& tok = peek();
    if (tok.kind == TokenKind::Picture) {
      fail("PIC or PICTURE before the picture string");
    }
    if (accept("PIC") || accept("PICTURE")) {
      if (!at(TokenKind::Picture)) fail("picture string expected");
      item.picture = picture(next());
      continue;
    }
    // USAGE and IS are optional: 05 N PIC 9 COMP. reaches the same branches below.
    if (accept("USAGE")) accept("IS");
    if (at("COMP") || at("COMPUTATIONAL") || at("BINARY") || at("COMP-4") || at("COMPUTATIONAL-4") ||
        at("COMP-5") || at("COMPUTATIONAL-5")) {
      next();
      item.usage = Usage::Binary;
      // Records that the usage was written, which the value of usage alone cannot show.
      item.usage_given = true;
      continue;
    }
    if (at("COMP-3") || at("COMPUTATIONAL-3") || at("PACKED-DECIMAL")) {
      next();
      item.usage = Usage::Packed;
      item.usage_given = true;
      continue;
    }
    if (accept("DISPLAY")) { item.usage = Usage::Display; item.usage_given = true; continue; }
    if (accept("INDEX")) { item.usage = Usage::Index; item.usage_given = true; continue; }
    if (at("COMP-1") || at("COMP-2") || at("COMPUTATIONAL-1") || at("COMPUTATIONAL-2") || at("POINTER")) {
      fail_at(tok.where, "USAGE " + tok.text + " not supported");
    }
    // The word SIGN is optional. When it is present, LEADING or TRAILING must follow, and the next
    // branch reads it.
    if (accept("SIGN")) {
      accept("IS");
      if (!at("LEADING") && !at("TRAILING")) fail("LEADING or TRAILING expected");
    }
    if (at("LEADING") || at("TRAILING")) {
      item.sign_given = true;
      item.sign_place = next().text == "LEADING" ? SignPlace::Leading : SignPlace::Trailing;
      if (accept("SEPARATE")) {
        item.sign_separate = true;
        accept("CHARACTER");
      }
      continue;
    }
    if (accept("OCCURS")) {
      if (!at(TokenKind::Number)) fail("OCCURS needs a number");
      int n = std::atoi(next().text.c_str());
      // OCCURS 5 sets both bounds to 5; OCCURS 1 TO 10 leaves the minimum at 1 and raises occurs
      // to 10. The check below refuses OCCURS 0 and OCCURS 10 TO 5, but OCCURS 0 TO 5 passes.
      item.occurs_min = n;
      item.occurs = n;
      if (accept("TO")) {
        if (!at(TokenKind::Number)) fail("OCCURS ... TO needs a number");
        item.occurs = std::atoi(next().text.c_str());
      }
      accept("TIMES");
      if (item.occurs < 1 || item.occurs < item.occurs_min) fail_at(tok.where, "OCCURS count must be at least 1");
      // These phrases are taken in any order and may repeat, until a word that starts none of
      // them.
      for (;;) {
        if (accept("DEPENDING")) {
          accept("ON");
          item.depending_on = expect_name("DEPENDING ON item");
        } else if (at("ASCENDING") || at("DESCENDING")) {
          // The direction holds for the names that follow it: ASCENDING KEY A B DESCENDING KEY C
          // stores A and B as ascending and C as descending, in that order.
          const bool descending = next().is("DESCENDING");
          accept("KEY");
          accept("IS");
          while (at(TokenKind::Word) && !at("INDEXED") && !at("ASCENDING") && !at("DESCENDING"))
            item.keys.push_back({next().text, descending});
        } else if (accept("INDEXED")) {
          accept("BY");
          while (at(TokenKind::Word)) item.indexed_by.push_back(next().text);
        } else {
          break;
        }
      }
      continue;
    }
    if (accept("JUSTIFIED") || accept("JUST")) {
      accept("RIGHT");
      item.justified = true;
      continue;
    }
    if (accept("BLANK")) {
      accept("WHEN");
      if (!accept("ZERO") && !accept("ZEROS") && !accept("ZEROES")) fail("BLANK WHEN ZERO expected");
      item.blank_when_zero = true;
      continue;
    }
    if (accept("SYNCHRONIZED") || accept("SYNC")) {
      // The clause is read but nothing is stored for it.
      if (!accept("LEFT")) accept("RIGHT");
      continue;
    }
    if (accept("VALUE") || accept("VALUES")) {
      if (!accept("IS")) accept("ARE");
      // A level-88 entry takes a list of values and ranges, other items a single literal. VALUES 1
      // THRU 5 9 gives two entries: the range 1 to 5, then 9 alone with thru left unset.
      if (item.level == 88) {
        while (at(TokenKind::Number) || at(TokenKind::String) || at("ALL") || at("ZERO") || at("ZEROS") ||
               at("ZEROES") || at("SPACE") || at("SPACES") || at("HIGH-VALUE") || at("HIGH-VALUES") ||
               at("LOW-VALUE") || at("LOW-VALUES") || at("QUOTE") || at("QUOTES")) {
          ConditionValue v;
          v.low = value_literal();
          if (accept("THRU") || accept("THROUGH")) {
            v.thru = true;
            v.high = value_literal();
          }
          item.conditions.push_back(v);
        }
        if (item.conditions.empty()) fail("a value expected");
      } else {
        item.value = value_literal();
      }
      continue;
    }
    if (at("EXTERNAL") || at("GLOBAL")) fail_at(tok.where, tok.text + " not supported");
    fail("a data description clause expected");
  }
}

Literal Parser::value_literal() { return literal_or_figurative(); }

// The picture string: repetitions expanded, then classified as numeric,
// numeric-edited, alphabetic, alphanumeric or alphanumeric-edited.
Picture Parser::picture(const Token& token) {
  Picture pic;
  pic.text = token.text;
  const std::string& s = token.text;
  for (size_t k = 0; k < s.size(); ++k) {
    char c = s[k];
    if (c == '(') {
      size_t close = s.find(')', k);
      // A repetition needs a character before it, so one at the very start is refused along with
      // an unclosed one.
      if (close == std::string::npos || pic.expanded.empty()) fail_at(token.where, "bad repetition in PICTURE " + s);
      std::string count = s.substr(k + 1, close - k - 1);
      // At most five digits, so atoi cannot overflow before the range is checked.
      if (count.empty() || count.size() > 5 || count.find_first_not_of("0123456789") != std::string::npos)
        fail_at(token.where, "bad repetition in PICTURE " + s);
      int n = std::atoi(count.c_str());
      if (n < 1 || n > 65535) fail_at(token.where, "bad repetition in PICTURE " + s);
      char last = pic.expanded.back();
      // The character is already there once, so n - 1 more are added: X(3) gives XXX, and 9(3)V99
      // gives 999V99. Setting k to the closing parenthesis lets the loop step past it.
      pic.expanded.append(size_t(n - 1), last);
      k = close;
      continue;
    }
    if (pic.expanded.size() > 65535) fail_at(token.where, "PICTURE " + s + " is too long");
    pic.expanded += c;
  }
  // The second pass works on the expanded text, so its counts and positions need no thought for
  // repetitions. length counts character positions; S, V and P add none.
  const std::string& e = pic.expanded;
  bool numeric_only = true, has_edit = false, has_x = false, has_a = false, has_9 = false;
  int nines = 0, left_p = 0, right_p = 0, after_v = 0;
  bool seen_v = false, seen_9 = false;
  for (size_t k = 0; k < e.size(); ++k) {
    char c = e[k];
    switch (c) {
      case '9': ++nines; has_9 = true; seen_9 = true; if (seen_v) ++after_v; ++pic.length; break;
      case 'S': if (k != 0) fail_at(token.where, "S must come first in PICTURE " + s); pic.is_signed = true; break;
      case 'V': if (seen_v) fail_at(token.where, "PICTURE " + s + " has two V"); seen_v = true; break;
      // A P after the digits, with no V yet, raises the value; the others push the digits further
      // behind the point.
      case 'P': if (seen_9 && !seen_v) ++right_p; else ++left_p; break;
      case 'X': has_x = true; numeric_only = false; ++pic.length; break;
      case 'A': has_a = true; numeric_only = false; ++pic.length; break;
      case 'C': case 'D':
        // CR and DB are two characters for one symbol, so the length grows by 2 and the second
        // letter is skipped.
        if (k + 1 < e.size() && ((c == 'C' && e[k + 1] == 'R') || (c == 'D' && e[k + 1] == 'B'))) {
          has_edit = true; numeric_only = false; pic.length += 2; ++k; break;
        }
        fail_at(token.where, "bad character in PICTURE " + s);
      case 'Z': case '*': case ',': case '.': case '+': case '-': case 'B': case '0': case '/':
        has_edit = true; numeric_only = false; ++pic.length; break;
      default:
        // The dollar sign and the backslash are accepted even when another currency sign is set.
        if (c == '$' || c == '\\' || (special_ && c == special_->currency)) {
          has_edit = true; numeric_only = false; ++pic.length; break;
        }
        fail_at(token.where, "bad character '" + std::string(1, c) + "' in PICTURE " + s);
    }
  }
  (void)has_9;
  if (numeric_only) {
    pic.category = Picture::Category::Numeric;
    pic.digits = nines;
    // The scale is the number of decimal places, negative for places to the left of the point.
    // S9(3)V99 has 5 digits and scale 2. 99PPP has scale -3, so 12 stands for 12000; VPP99 has
    // scale 2 + 2 = 4, so 12 stands for 0.0012.
    pic.scale = right_p ? -right_p : after_v + left_p;
    if (nines == 0) fail_at(token.where, "numeric PICTURE " + s + " needs a 9");
    if (nines > 31) fail_at(token.where, "PICTURE " + s + " has more than 31 digits");
  } else if (has_x || (has_a && (has_9 || has_edit))) {
    if (pic.is_signed || seen_v) fail_at(token.where, "S and V belong in numeric PICTUREs, not " + s);
    // Only B, 0 and / make it edited: XXBXX is alphanumeric-edited, while A9 is plain
    // alphanumeric.
    bool edited = e.find_first_of("B0/") != std::string::npos;
    pic.category = edited ? Picture::Category::AlphanumericEdited : Picture::Category::Alphanumeric;
  } else if (has_a && !has_edit) {
    pic.category = Picture::Category::Alphabetic;
  } else if (has_a) {
    pic.category = Picture::Category::AlphanumericEdited;
  } else {
    pic.category = Picture::Category::NumericEdited;
    // Digit positions: 9, Z, *, and every floating + - or currency sign after the first.
    int digits = 0, scale = 0;
    bool point = false;
    // With the decimal comma in force, comma and period trade places: Z.ZZ9,99 then has scale 2.
    const char point_char = special_ && special_->decimal_comma ? ',' : '.';
    const char currency = special_ ? special_->currency : '$';
    // The first sign or currency character is remembered, and only repeats of that same one hold
    // digits. In $$,$$9.99 the first $ does not count, the other three and the 9s do: 6 digits,
    // scale 2. In $ZZ9- the minus differs from the $, so there are 3 digits.
    char first_float = 0;
    for (char c : e) {
      bool digit = c == '9' || c == 'Z' || c == '*';
      if (c == '+' || c == '-' || c == '$' || c == currency) {
        if (first_float == c) digit = true;
        else if (!first_float) first_float = c;
      }
      if (digit) { ++digits; if (point) ++scale; }
      // Set after the character has been counted, so scale covers just the digit positions to the
      // right of the point.
      if (c == point_char || c == 'V') point = true;
    }
    pic.digits = digits;
    pic.scale = scale;
    if (digits > 31) fail_at(token.where, "PICTURE " + s + " has more than 31 digits");
  }
  return pic;
}

}  // namespace cobolc
