// DISPLAY and ACCEPT at screen positions. A DISPLAY operand with a
// position is the run-time's DISPLAY of form 2 with its position flags (and
// the erase flag for ERASE); the operands after it in the statement go on
// from where it ended. Such a DISPLAY never ends its line. A screen ACCEPT
// is the ACCEPT instruction with the screen-mode flag: the run-time's
// field editor takes the field at its position, with the options mapped
// onto its flags. A line or column given by an item goes through the
// position words at offsets 4 (line) and 6 (column) of base slot 15, which
// the run-time adds to the literal in the position word.
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr unsigned kDisplay = 0x6800, kEraseFlag = 0x08;
// Position flags: line given, line variable, column given, column variable.
constexpr unsigned kLineGiven = 8, kLineVariable = 4, kColumnGiven = 2, kColumnVariable = 1;
constexpr int kLineWord = 4, kColumnWord = 6;   // offsets in base slot 15

// The ACCEPT flags word (first byte, second byte) of each option.
constexpr unsigned kScreenMode = 0x1000, kRequired = 0x8000, kPromptFlag = 0x2000, kJustifiedOrTrailing = 0x0001,
                   kSecure = 0x0002, kFull = 0x0004, kAutoSkip = 0x0008, kUpdate = 0x0010, kBlankRest = 0x0020,
                   kSpaceFill = 0x0040, kBeep = 0x0080;

// The line or column word of base slot 15, as a binary item.
Field position_word(int offset) {
  Field word;
  word.ref = word_text(unsigned(15 << 12 | offset));
  word.length = 2;
  word.storage = Storage::Binary;
  word.numeric = true;
  word.digits = 4;
  return word;
}

}  // namespace

// A line or column: a literal goes into the position word; an item's value
// is stored in its word of base slot 15 (the literal, if any, is added).
bool Generator::screen_coordinate(const ScreenCoordinate& c, unsigned given, unsigned variable, int offset,
                                  unsigned& flags, unsigned& literal) {
  literal = 0;
  if (!c.given) return true;
  literal = unsigned(c.literal);
  if (!c.item) {
    flags |= given;
    return true;
  }
  Field f;
  if (!field(*c.item, f)) return false;
  if (!f.numeric || f.edited || f.scale != 0 || (f.item && f.item->is_group())) {
    d_.error(c.where, c.item->name + " is not an integer item: a line or column must be one");
    return false;
  }
  numeric_store(f, position_word(offset));
  flags |= variable;
  if (c.literal) flags |= given;
  return true;
}

// The position flags and the position word (line in the high byte, column
// in the low one) of a position; the stores of its items are emitted.
bool Generator::screen_position(const ScreenPosition& p, unsigned& flags, std::string& word) {
  unsigned line = 0, column = 0;
  flags = 0;
  if (p.combined) {
    // AT item: its digits through a temporary, whose halves are the line
    // and the column.
    Field f;
    if (!field(*p.combined, f)) return false;
    const int digits = f.storage == Storage::Binary ? std::max(4, f.digits) : f.digits;
    if (!f.numeric || f.edited || f.scale != 0 || (f.item && f.item->is_group()) || (digits != 4 && digits != 6)) {
      d_.error(p.combined->where, "AT needs an integer item of four or six digits (the line and the column), not " +
                                      p.combined->name);
      return false;
    }
    Field all = temporary(digits, 0, false);
    numeric_store(f, all);
    Field half = all;
    half.digits = half.length = digits / 2;
    for (int offset : {kLineWord, kColumnWord}) {
      if (offset == kColumnWord) half.ref = offset_ref(all.ref, digits / 2);
      numeric_store(half, position_word(offset));
    }
    flags = kLineVariable | kColumnVariable;
    word = "0";
    return true;
  }
  if (!screen_coordinate(p.line, kLineGiven, kLineVariable, kLineWord, flags, line)) return false;
  if (!screen_coordinate(p.column, kColumnGiven, kColumnVariable, kColumnWord, flags, column)) return false;
  word = word_text(line << 8 | column);
  return true;
}

void Generator::screen_display(const Statement& s) {
  const ScreenStatement& screen = *s.screen;
  if (!s.upon.empty()) {
    std::string device = s.upon;
    auto m = program_.special.mnemonics.find(s.upon);
    if (m != program_.special.mnemonics.end()) device = m->second;
    if (device == "PRINTER" || device == "SYSLIST") {
      d_.not_supported(s.where, "DISPLAY UPON PRINTER at a screen position");
      return;
    }
    if (device != "CONSOLE" && device != "SYSOUT" && device != "SYSERR" && device != "CRT") {
      d_.error(s.where, "DISPLAY UPON " + s.upon + ": not CONSOLE, SYSOUT or PRINTER");
      return;
    }
  }
  // BLANK SCREEN: nothing shown at line 1, column 1, erasing to the end.
  if (screen.blank_screen)
    emit(".word " + word_text(kDisplay | kEraseFlag) + ", " + word_text((kLineGiven | kColumnGiven) << 11) + ", 0, " +
         word_text(0x0101));
  for (const ScreenOperand& o : screen.operands) {
    std::vector<Field> parts;
    if (o.value && !display_operand(*o.value, 0, parts)) return;
    unsigned flags = 0;
    std::string position = "0";
    if (o.position && !screen_position(*o.position, flags, position)) return;
    const unsigned erase = o.erase ? kEraseFlag : 0u;
    // The position and the erase go with the operand's first text, or
    // with a DISPLAY of no text of their own.
    bool lead = flags || erase;
    if (lead && (parts.empty() || !parts[0].length_cell.empty() || parts[0].length == 0)) {
      emit(".word " + word_text(kDisplay | erase) + ", " + word_text(flags << 11) + ", 0, " + position);
      lead = false;
    }
    for (const Field& f : parts) {
      if (!f.length_cell.empty()) {
        unless_empty(f, s.where, [&] { dynamic_display(f, 0); }, [] {});
        continue;
      }
      for (int done = 0; done < f.length;) {
        const int n = std::min(f.length - done, 2047);
        const std::string r = done ? offset_ref(f.ref, done) : f.ref;
        if (r.empty()) {
          d_.not_supported(s.where, "DISPLAY of a subscripted item longer than 2047 bytes");
          return;
        }
        unsigned w = unsigned(n), modifier = kDisplay;
        std::string p = "0";
        if (lead) {
          w |= flags << 11;
          modifier |= erase;
          p = position;
          lead = false;
        }
        emit(".word " + word_text(modifier) + ", " + word_text(w) + ", " + r + ", " + p);
        done += n;
      }
    }
  }
}

// The options of a screen ACCEPT as flags. Alphanumeric fields are filled
// with spaces and show the untyped rest blank (as the item holds it), or,
// JUSTIFIED RIGHT or RIGHT-JUSTIFY, their text at the right end; numeric
// fields are entered from the right, their empty positions "0" (SPACE-FILL:
// spaces, and a sign that floats to the first digit).
void Generator::screen_accept(const Statement& s) {
  const ScreenStatement& screen = *s.screen;
  Field dst;
  if (!field(s.targets[0].ref, dst)) return;
  const bool group = dst.item && dst.item->is_group();
  const bool numeric = dst.numeric && !group;
  unsigned flags = kScreenMode;
  if (!numeric) flags |= kSpaceFill | (dst.justified && !group ? kJustifiedOrTrailing : kBlankRest);
  bool ok = true;
  for (const ScreenOption& o : screen.options) {
    const std::string& n = o.name;
    if (n == "PROMPT") flags |= kPromptFlag;
    else if (n == "UPDATE") flags |= kUpdate;
    else if (n == "AUTO-SKIP" || n == "AUTO" || n == "AUTOSKIP") flags |= kAutoSkip;
    else if (n == "REQUIRED" || n == "EMPTY-CHECK") flags |= kRequired;
    else if (n == "SECURE" || n == "NO-ECHO") flags |= kSecure;
    else if (n == "FULL" || n == "LENGTH-CHECK") flags |= kFull;
    else if (n == "BEEP" || n == "BELL") flags |= kBeep;
    else if (n == "NO BEEP") flags &= ~kBeep;
    else if (n == "SPACE-FILL") flags |= kSpaceFill;
    else if (n == "ZERO-FILL") flags &= ~kSpaceFill;
    else if (n == "LEFT-JUSTIFY" && numeric) {
      d_.not_supported(o.where, "LEFT-JUSTIFY of a numeric field (numeric fields are entered from the right)");
      ok = false;
    } else if (n == "LEFT-JUSTIFY") {
      flags = (flags & ~kJustifiedOrTrailing) | kBlankRest;
    } else if (n == "RIGHT-JUSTIFY") {
      if (!numeric) flags = (flags | kJustifiedOrTrailing) & ~kBlankRest;
    } else if (n == "TRAILING-SIGN") {
      if (!numeric || !dst.is_signed) {
        d_.error(o.where, "TRAILING-SIGN needs a signed numeric item");
        ok = false;
      }
      flags |= kJustifiedOrTrailing;
    }
  }
  if (!ok) return;
  ScreenField f;
  f.flags = flags;
  if (screen.position) {
    unsigned position_flags = 0;
    if (!screen_position(*screen.position, position_flags, f.position)) return;
    f.flags |= position_flags << 8;
  }
  keyboard_accept(dst, s.where, &f);
}

}  // namespace cobolc
