// The edit screen: row 1 the function-key bar, rows 2 to 20 the text
// window (19 lines from the top line), row 21 the ruler, row 22 the status
// line, row 24 the status bar. The main loop normalises the cursor in a
// fixed order, repaints what it must, and hands each key to the dispatcher.
#include "editor.h"

#include <string>

#include "commands.h"
#include "dialogs.h"
#include "dispatch.h"
#include "machine.h"
#include "basic_runtime.h"
#include "build.h"
#include "source_files.h"
#include "startup.h"
#include "state.h"

namespace quillet {

namespace {

constexpr int16_t kFirstTextRow = 2, kLastTextRow = 20, kWindowLines = 19;
constexpr int16_t kWrapColumn = 76, kRightLimit = 77;

// The free memory shown on the status line: the largest block DOS could
// still give the program, in bytes.
long FreeMemory() {
  uint16_t segment = 0, largest = 0;
  if (machine().dos.allocate(0xFFFF, segment, largest) == 0) {
    machine().dos.release(segment);
    return 0xFFFFL * 16;
  }
  return long(largest) * 16;
}

// A number as the screen output writes it: a blank or "-", the digits,
// one trailing blank.
std::string NumberText(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

void WriteBar(std::string_view bar) {
  color(1, 7);
  print_at(1, 1, bar);
  PlaceCursor();
  color(7, 1);
}

// The screen rebuild; on the first one of the run the FCB check runs and
// the screen is drawn again.
void ScreenRebuild() {
  for (;;) {
    color(7, 1);
    cls();
    color(1, 7);
    locate(1, 1);
    cursor_shape(7, 7);
    print(kFunctionKeyBar);
    E.alt_bar_shown = 0;
    locate(24, 1);
    print(std::string(80, ' '));
    color(7, 1);
    locate(21, 1);
    print(Ruler());
    if (E.keep_cursor == 0) {
      E.cursor_row = kFirstTextRow;
      E.cursor_column = 1;
    }
    E.keep_cursor = 0;
    PlaceCursor();
    if (E.top_line == 0) E.top_line = 1;
    E.redraw = 1;
    if (E.fcb_check_done != 0) return;
    // Marked before it runs: it runs once per run, also when it fails.
    E.fcb_check_done = 1;
    FcbCheck();
  }
}

// Entered when the cursor ran past column 76 onto the next row: the last
// word of the line just left moves to the front of the cursor line.
void WordWrap() {
  int16_t line = CursorLine();
  std::string& previous = TextLine(line - 1);
  if (previous.size() >= size_t(kWrapColumn) && previous[72] != ' ') {
    // The last blank before column 77, scanning blanks from the left.
    size_t blank = std::string::npos;
    for (size_t p = previous.find(' '); p != std::string::npos && p < size_t(kRightLimit - 1);
         p = previous.find(' ', p + 1))
      blank = p;
    // The word goes in front of the cursor line when the two fit in 77
    // columns (only blanks past column 77 are cut), else on a new line of
    // its own: no wrap drops a character. When the text is full the word
    // stays where it is.
    std::string word = blank == std::string::npos
                           ? std::string()
                           : rtrim(previous.substr(blank + 1));
    bool fits = rtrim(word + TextLine(line)).size() <= size_t(kRightLimit);
    if (blank != std::string::npos && !fits && !RoomForLine(E.last_line_number + 1))
      blank = std::string::npos;
    if (blank != std::string::npos) {
      if (fits) {
        std::string& current = TextLine(line);
        current = word + current;
        if (current.size() > size_t(kRightLimit)) current.resize(size_t(kRightLimit));
      } else {
        E.last_line_number = add16(E.last_line_number, 1);
        for (int16_t i = E.last_line_number; i > line; --i) TextLine(i) = TextLine(i - 1);
        TextLine(line) = word;
        E.redraw = 1;
      }
      TextLine(line - 1).resize(blank);
      E.modified = 1;
      int16_t column = int16_t(blank + 1);  // 1-based column of the blank
      int16_t previous_row = sub16(E.cursor_row, 1);
      if (previous_row >= kFirstTextRow && previous_row <= kLastTextRow) {
        color(7, 1);
        print_at(previous_row, column + 1, std::string(size_t(kRightLimit - column), ' '));
      }
      E.cursor_column = sub16(kRightLimit, column);
    }
  }
  if (line > E.last_line_number) E.last_line_number = line;
  RepaintCursorLine();
}

// A pass's second step, after a pending start file is loaded: the cursor
// is brought back into the text window (wrapping a word past column 76,
// scrolling at the window's edges). False when the word wrap ended the pass.
bool Normalise() {
  if (E.cursor_column > kWrapColumn) {
    E.cursor_column = 1;
    E.cursor_row = add16(E.cursor_row, 1);
    WordWrap();
    return false;
  }
  if (E.cursor_column < 1) {
    E.cursor_column = kRightLimit;
    E.cursor_row = sub16(E.cursor_row, 1);
  }
  // A row past the window scrolls it by as many lines as the row is past,
  // so the cursor stays on its line: a macro's Enters move the row further
  // than one line below the window before the next pass runs.
  if (E.cursor_row > kLastTextRow) {
    E.top_line = add16(E.top_line, sub16(E.cursor_row, kLastTextRow));
    E.cursor_row = kLastTextRow;
    E.redraw = 1;
  }
  if (E.cursor_row < kFirstTextRow) {
    E.top_line = sub16(E.top_line, sub16(kFirstTextRow, E.cursor_row));
    E.cursor_row = kFirstTextRow;
    E.redraw = 1;
  }
  if (E.top_line < 1) {
    E.top_line = 1;
    E.redraw = 1;
  }
  if (E.top_line > kTopLineLimit) {
    E.top_line = kTopLineLimit;
    E.redraw = 1;
  }
  return true;
}

void PaintTextWindow() {
  color(7, 1);
  cursor_visible(false);
  for (int16_t r = 1; r <= kWindowLines; ++r) {
    print_at(r + 1, 1, std::string(80, ' '));
    locate(r + 1, 1);
    print(TextLine(E.top_line + r - 1).substr(0, 80));
  }
}

void StatusLine() {
  color(7, 1);
  cursor_visible(false);
  locate(22, 6);
  print("Status: Line" + NumberText(CursorLine()) + "  Column" + NumberText(E.cursor_column) +
        "  Max=" + NumberText(E.last_line_number) + "  Free:" + NumberText(FreeMemory()));
  print_line();
}

// Waits for a key, keeping the Alt bar and the lock indicators up to date.
std::string KeyWait() {
  std::string key;
  while (key.empty()) {
    KeyboardState& k = E.keyboard;
    ReadShiftState(k.insert, k.caps, k.num, k.scroll, k.alt, k.ctrl);
    if (k.alt == 1 && E.alt_bar_shown == 0) {
      WriteBar(kAltBar);
      E.alt_bar_shown = 1;
    } else if (k.alt == 0 && E.alt_bar_shown == 1) {
      WriteBar(kFunctionKeyBar);
      E.alt_bar_shown = 0;
    }
    if (k.caps != E.caps_lock_flag || k.num != E.num_lock_flag) {
      ShowStatusBar();
      color(7, 1);
      PlaceCursor();
      cursor_visible(true);
    }
    key = inkey();
  }
  if ((key.size() == 1 && key[0] != kEsc) || key == extended_key(pc::scan::kDel)) E.modified = 1;
  ShowStatusBar();
  color(7, 1);
  PlaceCursor();
  cursor_visible(false);
  return key;
}

// One pass of the main loop; from_key_wait starts it at the status bar.
Outcome MainLoopPass(bool from_key_wait) {
  if (!from_key_wait) {
    if (!E.pending_start_file.empty()) {
      E.save_name = E.pending_start_file;
      // Cleared first: a file that fails to load is not tried again.
      E.pending_start_file.clear();
      E.redraw = 1;
      LoadSource(E.save_name);
      E.current_file_name = E.save_name;
      E.program_base_name = ProgramBaseNameOf(E.current_file_name);
    }
    if (!E.emergency_copy.empty()) {
      // The changes of an earlier run that ended unsaved are in this file.
      std::string copy = E.emergency_copy;
      E.emergency_copy.clear();
      color(7, 1);
      ShowMessage(WithNameFitted("Unsaved changes of an earlier run are in ", copy, "",
                                 kMessageRoom));
      WaitForEnter(kPressEnter, 13, 29);
      E.redraw = 1;
    }
    if (!Normalise()) return Outcome::kMainLoop;
    if (E.redraw != 0) {
      PaintTextWindow();
      E.redraw = 0;
    }
    StatusLine();
    PlaceCursor();
    cursor_visible(true);
    std::string& line = TextLine(CursorLine());
    if (line.empty()) {
      line = std::string(size_t(kBlankLineWidth), ' ');
      if (CursorLine() > E.last_line_number) E.last_line_number = CursorLine();
    }
  }
  ShowStatusBar();
  color(7, 1);
  PlaceCursor();
  cursor_visible(true);
  return Dispatch(KeyWait());
}

void EditorLoop() {
  Outcome next = Outcome::kScreenRebuild;
  for (;;) {
    switch (next) {
      case Outcome::kLeaveEditor:
        return;
      case Outcome::kScreenRebuild:
        ScreenRebuild();
        next = MainLoopPass(false);
        break;
      case Outcome::kKeyWait:
        next = MainLoopPass(true);
        break;
      case Outcome::kMainLoop:
      case Outcome::kBackToPlayer:  // no macro plays here
        next = MainLoopPass(false);
        break;
    }
  }
}

} // namespace

std::string Ruler() {
  std::string line(80, char(0xCD));
  line[0] = '1';
  line[6] = '7';
  line[7] = '8';
  line[11] = '1';
  line[12] = '2';
  return line;
}

int16_t CursorLine() { return sub16(add16(E.top_line, E.cursor_row), 2); }

void PlaceCursor() {
  if (E.cursor_row >= 1 && E.cursor_row <= 25 && E.cursor_column >= 1 && E.cursor_column <= 80)
    locate(E.cursor_row, E.cursor_column);
}

void RepaintCursorLine() {
  if (E.cursor_row > kLastTextRow || E.cursor_row < kFirstTextRow) return;
  cursor_visible(false);
  color(7, 1);
  locate(E.cursor_row, 1);
  print(TextLine(CursorLine()).substr(0, size_t(kRightLimit)));
}

void StartEditor(std::string_view command_line) {
  CommandLineFile(command_line);
  EditorLoop();
}

void EditorAtScreenRebuild() { EditorLoop(); }

} // namespace quillet
