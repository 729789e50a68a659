/*
 * Draws the editor's boxes, questions, entry field, status bar and information screens, and reads
 * the keys that answer them. Everything is printed straight to the screen at fixed places in the
 * colour last set, and nothing underneath is kept, so a caller must have the screen redrawn
 * afterwards. DrawBox is the base of the message, question, field, help and about displays. Names,
 * lock flags and the redraw request are shared with the commands through E.
 */
#include "dialogs.h"

#include <algorithm>
#include <array>

#include "machine.h"
#include "basic_runtime.h"

namespace quillet {

namespace {

// STRING$(count, ch): a negative count is error 5.
std::string string_of(int16_t count, char ch) {
  // Stops a box too narrow for its two sides with a BASIC error, before the cast below turns the
  // negative width into a huge size.
  if (count < 0) raise_error(code::kIllegalFunctionCall);
  return std::string(size_t(count), ch);
}

// The key help of F1, rows 3 to 20 at column 6.
constexpr std::array<std::string_view, 18> kHelpLines = {
    "Exit Quillet      ESC                  F1  Help",
    "Page Up           Page Up              F2  New file ",
    "Page Down         Page Down            F3  Load file",
    "Beginning of line Home                 F4  Save file",
    "End of line       End                  F5  Copy lines to buffer",
    "Top of file       Ctrl-Page Up         F6  Insert lines at position",
    "End of file       Ctrl-Page Down       F7  Compile current file",
    "Insert line       Ctrl-N               F8  Link current file",
    "Delete line       Ctrl-Y               F9  Run the linked program",
    "Delete Character  Del                  F10 Show compilation errors",
    "Search/Rep. again Ctrl-L           Alt-F1  About Quillet",
    "Tab 8,12,16,...   Tab              Alt-F2  Renumber current file",
    "                                   Alt-F3  Remove line numbers",
    "                                   Alt-F4  Print current file",
    "Macro keys   Shift-F1 to Ctrl-F10  Alt-F5  Search string in file",
    "                                   Alt-F6  Replace string in file",
    "                                   Alt-F7  DOS-Shell, exit returns",
    "                                   Alt-F8  Link with assembler obj",
};

// The about box: rows 4 to 14, columns 18 to 62, above the caller's prompt
// on row 16. Each line is centred on column 40.
constexpr std::array<std::pair<int16_t, std::string_view>, 5> kAboutLines = {{
    {6, "Q U I L L E T"},
    {8, "Editor and programming environment"},
    {9, "for COBOL programs"},
    {11, "Edit, compile, link and run"},
    {12, "from one screen"},
}};

} // namespace

void DrawBox(int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  // Width between the two sides: columns 4 to 76 give 71, and the corners make it 73.
  int16_t w = sub16(sub16(col2, col1), 1);
  print_at(row1, col1, box::kTopLeft + string_of(w, box::kHorizontal) + box::kTopRight);
  print_at(row2, col1, box::kBottomLeft + string_of(w, box::kHorizontal) + box::kBottomRight);
  for (int16_t r = add16(row1, 1); r <= row2 - 1; r = add16(r, 1))
    print_at(r, col1, box::kVertical + string_of(w, ' ') + box::kVertical);
}

void ShowMessage(std::string_view text) {
  int16_t n = len16(text);
  // Centres the box: 20 characters give x1 = 28 and x2 = 52, with the text from column 30. Beyond
  // 74 characters x1 falls below column 1.
  int16_t x1 = idiv16(sub16(76, n), 2);
  int16_t x2 = add16(add16(n, x1), 4);
  DrawBox(9, x1, 11, x2);
  print_at(10, add16(x1, 2), text);
}

int16_t AskYesNo(std::string_view question_text) {
  std::string question(question_text);
  int16_t n = len16(question);
  // A short question is padded so that its box is wide enough for the selector at column 34. "Exit
  // to DOS?" has 12 characters, gets 2 blanks on each side, and its box spans columns 30 to 50.
  if (n < 15) {
    int16_t p = sub16(8, idiv16(n, 2));
    question = string_of(p, ' ') + question + string_of(p, ' ');
    n = len16(question);
  }
  // The box starts on the cursor's row and takes four rows, so the caller must place the cursor
  // first.
  int16_t y = int16_t(csrlin());
  DrawBox(y, sub16(38, idiv16(n, 2)), add16(y, 3), add16(idiv16(n, 2), 42));
  print_at(add16(y, 1), sub16(40, idiv16(n, 2)), question);
  int16_t answer = 1;
  std::string selector = "<Yes>    No ";
  for (;;) {
    print_at(add16(y, 2), 34, selector);
    std::string key = wait_key();
    // Letters and arrows only move the choice; Enter alone returns it, so Enter pressed at once
    // means yes. Esc is ignored here.
    if (key == "Y" || key == "y") answer = 1;
    else if (key == "N" || key == "n") answer = 0;
    else if (key == extended_key(pc::scan::kRight)) answer = 0;
    else if (key == extended_key(pc::scan::kLeft)) answer = 1;
    else if (key == std::string(1, kEnter)) return answer;
    selector = answer == 1 ? "<Yes>    No " : " Yes    <No>";
  }
}

std::string EditField(std::string_view field_text) {
  std::string text(field_text);
  // The proposal's length fixes the field width, and each edit below keeps the text at n
  // characters. A 65-character field fills columns 8 to 72 in a box from 6 to 74.
  int16_t n = len16(text);
  color(1, 7);
  DrawBox(15, sub16(38, idiv16(n, 2)), 17, add16(idiv16(n, 2), 42));
  int16_t x0 = sub16(40, idiv16(n, 2));
  int16_t p = 0;  // 0-based offset of the cursor in the text
  for (;;) {
    cursor_visible(false);
    print_at(16, x0, text);
    locate(16, add16(x0, p));
    cursor_visible(true);
    std::string key = wait_key();
    // Esc gives the same empty result as Enter on a blank field, so callers treat both as no name.
    if (key == std::string(1, kEsc)) return "";
    if (key == std::string(1, kEnter)) return rtrim(text);
    if (key == std::string(1, kBackspace)) {
      if (p > 0) {
        p = sub16(p, 1);
        // The blank added at the end makes up for the character taken out, and on redrawing it
        // erases the old last character.
        text.erase(size_t(p), 1);
        text += ' ';
      }
    } else if (key == extended_key(pc::scan::kDel)) {
      if (p < n) {
        text.erase(size_t(p), 1);
        text += ' ';
      }
    } else if (key == extended_key(pc::scan::kRight)) {
      // The cursor may stand at n, just past the last character, where typing and Del change
      // nothing.
      if (p < n) p = add16(p, 1);
    } else if (key == extended_key(pc::scan::kLeft)) {
      if (p > 0) p = sub16(p, 1);
    } else if (key == extended_key(pc::scan::kEnd)) {
      p = len16(rtrim(text));
    } else if (key == extended_key(pc::scan::kHome)) {
      p = 0;
    } else if (key.size() == 1) {
      // Typing at the first position discards the whole proposal, so a new name needs no deleting
      // first. To amend the old name, move right before typing; characters then overwrite and do
      // not insert.
      if (p == 0) text = string_of(n, ' ');
      if (p < n) {
        text[size_t(p)] = key[0];
        p = add16(p, 1);
      }
    }
    // Any other extended key is ignored.
  }
}

void ReadShiftState(int16_t& insert, int16_t& caps, int16_t& num, int16_t& scroll,
                    int16_t& alt, int16_t& ctrl) {
  pc::Regs r;
  r.ax = 0x1200;  // extended shift status
  machine().int16(r);
  // The high four bits are the toggled states; 0x08 and 0x04 tell whether Alt and Ctrl are held
  // down.
  uint8_t status = r.al();
  insert = (status & 0x80) ? 1 : 0;
  caps = (status & 0x40) ? 1 : 0;
  num = (status & 0x20) ? 1 : 0;
  scroll = (status & 0x10) ? 1 : 0;
  alt = (status & 0x08) ? 1 : 0;
  ctrl = (status & 0x04) ? 1 : 0;
}

void ShowStatusBar() {
  // Load empties this placeholder name before its entry field; it is put back here if no file was
  // chosen.
  if (E.current_file_name.empty()) E.current_file_name = "NONAME.";
  int16_t scroll = 0, alt = 0, ctrl = 0;
  ReadShiftState(E.insert_flag, E.caps_lock_flag, E.num_lock_flag, scroll, alt, ctrl);
  color(1, 7);
  cursor_visible(false);
  // The current directory as DOS reports it; a drive that cannot say shows
  // only its letter.
  pc::Disk& disk = machine().disk;
  int drive = disk.current_drive();
  std::string directory;
  if (disk.current_directory(drive, directory) != 0)
    directory = std::string(1, char('A' + drive)) + ":";
  // Both names are cut to their last characters so that each keeps to its
  // part of the bar: the directory to columns 1-26, the file name to 29-54.
  print_at(24, 1, LastCharacters(directory, 26));
  std::string name = LastCharacters(E.current_file_name, 26);
  // The cut to 26 characters above keeps 26 - name.size() from wrapping round; a 20-character name
  // gets 6 blanks.
  print_at(24, 27, box::kVertical + std::string(" ") + name +
                       std::string(std::min<size_t>(15, 26 - name.size()), ' '));
  locate(24, 55);
  print(box::kVertical + std::string(" "));
  // Each flag that is off prints blanks of the same width, which erases the old word and keeps the
  // later flags in their columns.
  print(E.insert_flag ? "INS " : "    ");
  print(E.caps_lock_flag ? "CAPS " : "     ");
  print(E.num_lock_flag ? "NUM " : "    ");
  print(scroll ? "SLK " : "    ");
}

void ShowHelpScreen() {
  // The bottom border is on row 22, where the caller then prints its Enter prompt over it.
  DrawBox(2, 4, 22, 76);
  for (size_t i = 0; i < kHelpLines.size(); ++i)
    print_at(int16_t(3 + i), 6, kHelpLines[i]);
}

void ShowAboutScreen() {
  DrawBox(4, 18, 14, 62);
  // 13 characters start at 40 - 6 = 34 and end at 46.
  for (const auto& [row, line] : kAboutLines)
    print_at(row, sub16(40, idiv16(len16(line), 2)), line);
}

void ShowCompilerErrorList() {
  print_at(15, 1, std::string(80, box::kHorizontal));
  print_at(16, 1, std::string(5 * 80, ' '));
  locate(16, 1);
  // The list is read from entry 1, and an empty first entry alone counts as no errors.
  if (E.compiler_error_list[1].empty()) {
    print_at(18, 30, "No errors detected!");
  } else {
    // The entries follow one another without line breaks, so their own lengths decide where each
    // one starts.
    for (int k = 1; k <= 5; ++k) print(E.compiler_error_list[size_t(k)]);
  }
  // Unlike the help and about screens, this one waits for Enter itself.
  WaitForEnter(kPressEnter, 21, 28);
}

std::string LastCharacters(std::string_view name, size_t room) {
  return std::string(name.size() > room ? name.substr(name.size() - room) : name);
}

std::string WithNameFitted(std::string_view before, std::string_view name,
                           std::string_view after, size_t room) {
  // With "Save " and "?" in a room of 40, the name keeps its last 34 characters. When the fixed
  // words alone fill the room the name is dropped, since the unsigned subtraction would otherwise
  // wrap.
  size_t fixed = before.size() + after.size();
  return std::string(before) + LastCharacters(name, room > fixed ? room - fixed : 0) +
         std::string(after);
}

void OpenCentralPanel() {
  // This colour stays set for whatever is printed next, until CloseCentralPanel or another colour
  // call.
  color(1, 7);
  for (int16_t row = 8; row <= 17; ++row) print_at(row, 20, std::string(40, ' '));
}

void CloseCentralPanel() {
  color(7, 1);
  E.redraw = 1;
}

void WaitForEnter(std::string_view prompt, int16_t row, int16_t column) {
  print_at(row, column, prompt);
  // Reads a whole line and drops it, so other keys do not end the wait.
  line_input();
}

} // namespace quillet
