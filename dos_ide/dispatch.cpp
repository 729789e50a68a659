// The key dispatcher and the macro player. The tests run in this order,
// and a test that rewrites the key lets the later ones see the new key:
//
//   1 a blank past column 76 is Enter     10 an empty key: back to the key wait
//   2 Enter in column 1, inserting: Ctrl-N 11 Backspace
//   3 Enter                                12 Esc: the exit command
//   4 Tab                                  13 other control characters: codes
//   5 Del on a blank line is Ctrl-Y        14 extended keys (the table below)
//   6 Del at the line's end joins          15 any other character is typed
//   7 Ctrl-Y   8 Ctrl-N   9 Ctrl-L         16 macro playback   17 Del
//
// The lines are COBOL's fixed columns: joins take the next line from its
// column 8 on, tab stops are 8, 12, 16 ... 52, and a join that overflows
// column 77 leaves its rest in column 8 of the next line.
#include "dispatch.h"

#include <string>

#include "bios_keyboard.h"
#include "commands.h"
#include "dialogs.h"
#include "editor.h"
#include "basic_runtime.h"
#include "search.h"
#include "state.h"

namespace quillet {

namespace {

constexpr char kCtrlL = 12, kCtrlN = 14, kCtrlY = 25, kBlank = ' ';
constexpr uint8_t kTabFiller = 143;
constexpr int kMacroTabFiller = 31;
constexpr size_t kJoinColumn = 7;    // 0-based: a joined line is taken from its column 8
constexpr size_t kRightLimit = 77;   // the longest a join leaves a line
constexpr uint32_t kRefusalTicks = 38;  // the refusal stays 2 seconds
constexpr int kFunctionKeys = 10;       // F1 to F10, in a row of scan codes per shift
constexpr int kAltCommandKeys = 8;      // Alt-F1 to Alt-F8 are commands, Alt-F9 and Alt-F10 not

// The scan code is one of `count` codes from `first` on.
bool InRow(uint8_t code, uint8_t first, int count) { return code >= first && code < first + count; }

Outcome FromCommand(Next next) {
  switch (next) {
    case Next::kScreenRebuild: return Outcome::kScreenRebuild;
    case Next::kLeaveEditor: return Outcome::kLeaveEditor;
    case Next::kMainLoop: break;
  }
  return Outcome::kMainLoop;
}

bool Playing() { return E.macro_position != 0; }

// Every change to the text line table sets the modified flag, also one
// that a macro makes.
void Changed() { E.modified = 1; }

// The lines after `line` move up by one; the old last line becomes empty.
void RemoveLine(int16_t line) {
  Changed();
  for (int16_t i = line; i < E.last_line_number; ++i) TextLine(i) = TextLine(i + 1);
  TextLine(E.last_line_number) = "";
  E.last_line_number = sub16(E.last_line_number, 1);
  E.redraw = 1;
}

// For Enter and Ctrl-N, after RoomForLine: the lines from `line` on move
// down by one.
void OpenLine(int16_t line) {
  Changed();
  E.last_line_number = add16(E.last_line_number, 1);
  for (int16_t i = E.last_line_number; i > line; --i) TextLine(i) = TextLine(i - 1);
}

Outcome Enter() {
  int16_t column = E.cursor_column;
  int16_t line = CursorLine();
  if (E.insert_flag != 0) {
    if (!RoomForLine(E.last_line_number + 1) || !RoomForLine(line + 1)) return Outcome::kMainLoop;
  }
  E.cursor_column = 1;
  E.cursor_row = add16(E.cursor_row, 1);
  if (E.insert_flag != 0) {
    std::string old_line = TextLine(line);
    size_t keep = size_t(column - 1);
    OpenLine(line + 1);
    std::string rest = keep < old_line.size() ? old_line.substr(keep) : std::string();
    TextLine(line + 1) = rest + std::string(keep, kBlank);
    TextLine(line) = old_line.substr(0, std::min(keep, old_line.size()));
    E.redraw = 1;
    Changed();
  }
  return Playing() ? Outcome::kBackToPlayer : Outcome::kMainLoop;
}

// Tab. Returns true when the Tab is done; otherwise `key` has become
// the key the later tests handle (Tab filler, Home, or Tab itself).
bool Tab(std::string& key, Outcome& outcome) {
  if (E.insert_flag != 0 && !Playing()) key = extended_key(kTabFiller);
  int16_t column = E.cursor_column;
  if (column <= 7)
    E.tab_width = int16_t(8 - column);
  else
    E.tab_width = int16_t((52 - column) % 4 == 0 ? 4 : (52 - column) % 4);
  if (column >= 52) {
    E.cursor_row = add16(E.cursor_row, 1);
    key = extended_key(pc::scan::kHome);
    if (Playing()) {
      outcome = Outcome::kBackToPlayer;
      return true;
    }
    return false;
  }
  std::string blanks(size_t(E.tab_width), kBlank);
  if (Playing()) {
    E.played_text.insert(size_t(E.macro_position), blanks);
    outcome = Outcome::kBackToPlayer;
    return true;
  }
  MacroText(kMacroTabFiller) = blanks;
  if (E.insert_flag == 0) E.cursor_column = add16(E.cursor_column, E.tab_width);
  return false;
}

// Del just after the line's last character: the next line is joined on.
Outcome JoinNextLine() {
  int16_t line = CursorLine();
  if (line == E.last_line_number) return Outcome::kMainLoop;
  std::string next = TextLine(line + 1);
  std::string tail = next.size() > kJoinColumn ? next.substr(kJoinColumn) : std::string();
  std::string joined = rtrim(TextLine(line)) +
                       rtrim(ltrim(tail));
  Changed();
  if (joined.size() > kRightLimit) {
    TextLine(line + 1) = std::string(kJoinColumn, kBlank) + joined.substr(kRightLimit);
    TextLine(line) = joined.substr(0, kRightLimit);
    E.redraw = 1;  // both lines changed on the screen
    return Outcome::kMainLoop;
  }
  TextLine(line) = joined;
  RemoveLine(line + 1);
  return Outcome::kMainLoop;
}

// Backspace in column 1 below the window's first row: the line is joined
// to the one above.
Outcome JoinToLineAbove() {
  int16_t line = CursorLine();
  std::string joined = rtrim(TextLine(line - 1)) +
                       rtrim(ltrim(TextLine(line)));
  Changed();
  if (joined.size() > kRightLimit) {
    TextLine(line) = std::string(kJoinColumn, kBlank) + ltrim(joined.substr(kRightLimit));
    TextLine(line - 1) = joined.substr(0, kRightLimit);
    E.redraw = 1;  // both lines changed on the screen
  } else {
    TextLine(line - 1) = joined;
    RemoveLine(line);
  }
  return Outcome::kMainLoop;
}

// An extended key by its scan code.
Outcome ExtendedKey(uint8_t code) {
  // F1-F10 and Alt-F1 to Alt-F8 are commands; Shift-F1 to Shift-F10 play
  // macros 1-10, Ctrl-F1 to Ctrl-F10 macros 11-20.
  if (InRow(code, pc::scan::kF1, kFunctionKeys) || InRow(code, pc::scan::kAltF1, kAltCommandKeys))
    return FromCommand(RunCommand(code));
  if (InRow(code, pc::scan::kShiftF1, kFunctionKeys)) return PlayMacro(code - pc::scan::kShiftF1 + 1);
  if (InRow(code, pc::scan::kCtrlF1, kFunctionKeys))
    return PlayMacro(code - pc::scan::kCtrlF1 + kFunctionKeys + 1);
  if (code == kTabFiller) return PlayMacro(kMacroTabFiller);
  switch (code) {
    case pc::scan::kUp:
      E.cursor_row = sub16(E.cursor_row, 1);
      break;
    case pc::scan::kDown:
      if (CursorLine() < E.last_line_number) E.cursor_row = add16(E.cursor_row, 1);
      break;
    case pc::scan::kLeft:
      E.cursor_column = sub16(E.cursor_column, 1);
      break;
    case pc::scan::kRight:
      E.cursor_column = add16(E.cursor_column, 1);
      break;
    case pc::scan::kHome:
      E.cursor_column = 1;
      break;
    case pc::scan::kEnd:
      E.cursor_column = add16(len16(rtrim(TextLine(CursorLine()))), 1);
      break;
    case pc::scan::kDel: {  // what is left of Del: the character at the cursor goes
      std::string& line = TextLine(CursorLine());
      size_t at = size_t(E.cursor_column - 1);
      if (at < line.size()) line.erase(at, 1);
      line += kBlank;
      Changed();
      return CurrentLineRepaint();
    }
    case pc::scan::kPgUp:
      if (E.cursor_row > 2) {
        E.cursor_row = 2;
      } else {
        E.top_line = sub16(E.top_line, 18);
        E.cursor_row = 1;
      }
      break;
    case pc::scan::kPgDn:
      if (E.cursor_row < 20) {
        E.cursor_row = 20;
      } else {
        E.top_line = add16(E.top_line, 18);
        if (E.top_line > E.last_line_number - 19) E.top_line = sub16(E.last_line_number, 19);
        E.cursor_row = 21;
      }
      break;
    case pc::scan::kCtrlPgUp:
      E.top_line = 1;
      E.cursor_row = 2;
      E.cursor_column = 1;
      E.redraw = 1;
      break;
    case pc::scan::kCtrlPgDn:
      E.top_line = sub16(E.last_line_number, 19);
      E.cursor_row = 2;
      E.cursor_column = 1;
      E.redraw = 1;
      break;
    case pc::scan::kCtrlHome:
      E.top_line = 1;
      E.cursor_row = 1;
      E.cursor_column = 1;
      break;
    default:
      break;
  }
  return Outcome::kMainLoop;
}

// A character typed at the cursor column.
Outcome Type(char c) {
  std::string& line = TextLine(CursorLine());
  size_t at = size_t(E.cursor_column - 1);
  if (line.size() <= at)
    line += c;  // past the end it goes to the end of the line
  else if (E.insert_flag == 0)
    line[at] = c;
  else
    line.insert(at, 1, c);
  Changed();
  E.cursor_column = add16(E.cursor_column, 1);
  return CurrentLineRepaint();
}

} // namespace

bool RoomForLine(int line) {
  if (line <= kTextLines) return true;
  ShowMessage("The text is full: it holds 5000 lines");
  wait_ticks(kRefusalTicks);
  color(7, 1);
  E.redraw = 1;
  E.macro_position = 0;  // a macro stops here
  return false;
}

Outcome CurrentLineRepaint() {
  RepaintCursorLine();
  return Playing() ? Outcome::kBackToPlayer : Outcome::kMainLoop;
}

Outcome PlayMacro(int k) {
  E.played_text = MacroText(k);
  E.macro_position = 0;
  do {
    E.macro_position = add16(E.macro_position, 1);
    std::string c = E.played_text.substr(size_t(E.macro_position - 1), 1);
    ShowStatusBar();
    color(7, 1);
    PlaceCursor();
    Outcome outcome = Dispatch(c);
    if (outcome != Outcome::kBackToPlayer) {
      E.macro_position = 0;  // the rest of the macro is dropped
      return outcome;
    }
  } while (E.played_text.size() > size_t(E.macro_position));
  E.macro_position = 0;
  return Outcome::kMainLoop;
}

Outcome Dispatch(std::string key) {
  const std::string kEnterKey(1, kEnter);
  // 1-3: Enter.
  if (key == " " && E.cursor_column > 76) key = kEnterKey;
  if (key == kEnterKey && E.cursor_column == 1 && E.insert_flag != 0) key = std::string(1, kCtrlN);
  if (key == kEnterKey) return Enter();
  // 4: Tab.
  if (key == std::string(1, kTab)) {
    Outcome outcome = Outcome::kMainLoop;
    if (Tab(key, outcome)) return outcome;
  }
  // 5-6: Del on a blank line, and at the line's end.
  if (key == extended_key(pc::scan::kDel)) {
    std::string trimmed = rtrim(TextLine(CursorLine()));
    if (trimmed.empty())
      key = std::string(1, kCtrlY);
    else if (trimmed.size() == size_t(E.cursor_column - 1))
      return JoinNextLine();
  }
  // 7: Ctrl-Y deletes the line; the cursor stays.
  if (key == std::string(1, kCtrlY)) {
    RemoveLine(CursorLine());
    return Outcome::kMainLoop;
  }
  // 8: Ctrl-N inserts a blank line; the cursor stays on its line.
  if (key == std::string(1, kCtrlN)) {
    if (!RoomForLine(E.last_line_number + 1)) return Outcome::kMainLoop;
    int16_t line = CursorLine();
    OpenLine(line);
    TextLine(line) = std::string(size_t(kBlankLineWidth), kBlank);
    E.cursor_row = add16(E.cursor_row, 1);
    E.redraw = 1;
    return Outcome::kMainLoop;
  }
  // 9: Ctrl-L repeats the last search or replace.
  if (key == std::string(1, kCtrlL) && E.last_search_command != 0) {
    E.current_line_number = CursorLine();
    if (E.last_search_command == 1)
      SearchAgain();
    else
      ReplaceAgain();
    E.top_line = E.current_line_number;
    E.cursor_row = 2;
    E.cursor_column = E.found_column;
    E.redraw = 1;
    return Outcome::kMainLoop;
  }
  // 10: nothing to do; an empty macro text ends here too.
  if (key.empty()) return Outcome::kKeyWait;
  // 11: Backspace.
  if (key == std::string(1, kBackspace)) {
    if (E.cursor_column >= 2) {
      E.cursor_column = sub16(E.cursor_column, 1);
      key = extended_key(pc::scan::kDel);
    } else if (E.cursor_row >= 3 && E.cursor_row <= 20) {
      return JoinToLineAbove();
    } else {
      return Outcome::kMainLoop;
    }
  }
  // 12: Esc.
  if (key == std::string(1, kEsc)) return FromCommand(RunCommand(27));
  // 13: the other control characters become extended keys; four of them
  // are command codes (7 load, 16 print, 18 compile, 23 save).
  if (key.size() == 1 && uint8_t(key[0]) < 27) {
    uint8_t code = uint8_t(key[0]);
    if (code == 7 || code == 16 || code == 18 || code == 23) return FromCommand(RunCommand(code));
    return Outcome::kMainLoop;
  }
  // 14: extended keys.
  if (key.size() == 2) return ExtendedKey(uint8_t(key[1]));
  // 15: typing.
  return Type(key[0]);
}

} // namespace quillet
