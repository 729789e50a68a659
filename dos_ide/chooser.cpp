// ChooseFile: a framed list of the current directory, four entries a row,
// walked with the cursor keys; Enter opens a directory or a drive, or
// chooses a file. "[..]" at a drive's root lists the drives instead.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogs.h"
#include "machine.h"
#include "basic_runtime.h"
#include "source_files.h"

namespace quillet {

namespace {

constexpr int16_t kFirstRow = 8, kLastRow = 21;  // rows of the list
constexpr int16_t kShown = 56;                   // 14 rows of 4 entries
constexpr size_t kLongestTitle = 56;             // a longer directory would pass the frame
constexpr uint32_t kErrorBoxTicks = 38;          // 2 seconds of 18.2 ticks, counted from any point of a tick

// Code page 437 characters of the frame.
constexpr char kTopLeft = char(0x16), kSingle = char(0xC4), kTopRight = char(0xB7),
               kLeftSide = char(0xB3), kRightSide = char(0xBA), kBottomLeft = char(0xD4),
               kDouble = char(0xCD), kBottomRight = char(0xBC), kUpArrow = char(0x18),
               kTrack = char(0xB0), kDownArrow = char(0x19), kThumb = char(0xDB);

// Rounds to the nearest integer, an exact half to the even one, as an
// integer assignment of the run-time does.
int16_t Rounded(double value) { return to_int16(std::llrint(value)); }

// Sets the attribute bytes (not the characters) of a cell straight in the
// colour text page at B800h: 160 bytes a row, character then attribute.
void ShadowCell(int row, int column) {
  machine().memory.write8(0xB800, uint16_t((row - 1) * 160 + (column - 1) * 2 + 1), 0x08);
}

// A frame of the chooser's style with its shadow two columns to the right
// and one row below.
void DrawFrame(int16_t row1, int16_t col1, int16_t row2, int16_t col2) {
  int16_t inside = int16_t(col2 - col1 - 1);
  print_at(row1, col1, kTopLeft + std::string(size_t(inside), kSingle) + kTopRight);
  for (int16_t r = int16_t(row1 + 1); r < row2; ++r)
    print_at(r, col1, kLeftSide + std::string(size_t(inside), ' ') + kRightSide);
  print_at(row2, col1, kBottomLeft + std::string(size_t(inside), kDouble) + kBottomRight);
  for (int c = col1 + 2; c <= col2; ++c) ShadowCell(row2 + 1, c);
  for (int r = row1 + 1; r <= row2 + 1; ++r) {
    ShadowCell(r, col2 + 1);
    ShadowCell(r, col2 + 2);
  }
}

void DrawReading() {
  color(15, 1);
  DrawFrame(6, 10, 22, 72);
  color(7 + 16, 1);
  print_at(6, 36, " Reading.. ");
}

void ShowDriveError() {
  color(11, 4);
  DrawFrame(12, 26, 16, 56);
  color(15, 4);
  print_at(14, 27, " Cannot access this Drive! ");
  wait_ticks(kErrorBoxTicks);
}

// Sort order: "[" as "!" and "\" as the double quote, so "[..]" comes
// first, directories next, files last.
unsigned char SortCode(char c) {
  if (c == '[') return '!';
  if (c == '\\') return '"';
  return uint8_t(c);
}

bool SortsBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return SortCode(x) < SortCode(y); });
}

struct Chooser {
  std::vector<std::string> entries;  // entries[0] is entry 1
  int16_t count = 0, selected = 1, top = 1, cursor_row = kFirstRow;
  int start_drive = 0;
  std::string start_directory;
  std::string listed;  // the listed directory, "C:\WORK"

  const std::string& Entry(int16_t k) const { return entries[size_t(k - 1)]; }

  void BackToStart() {
    pc::Disk& disk = machine().disk;
    disk.select_drive(start_drive);
    disk.change_directory(start_directory);
  }

  void NoteListed(bool show_error) {
    pc::Disk& disk = machine().disk;
    if (disk.current_directory(disk.current_drive(), listed) == 0) return;
    if (show_error) ShowDriveError();
    BackToStart();
    disk.current_directory(disk.current_drive(), listed);
    DrawReading();
  }

  void Sorted() {
    std::stable_sort(entries.begin(), entries.end(), SortsBefore);
    count = int16_t(entries.size());
    selected = 1;
    top = 1;
    cursor_row = kFirstRow;
    DrawTitle();
  }

  void ReadDirectory() {
    DrawReading();
    NoteListed(true);
    entries.clear();
    pc::FindState state;
    pc::FindEntry entry;
    for (int e = machine().disk.find_first("*.*", pc::attr::kDirectory, state, entry); e == 0;
         e = machine().disk.find_next(state, entry)) {
      if (entry.name.find(".OVL") != std::string::npos) continue;
      entries.push_back((entry.attributes & pc::attr::kDirectory ? "\\" : "") + entry.name);
    }
    entries.insert(entries.begin(), "[..]");
    Sorted();
  }

  void ReadDrives() {
    DrawReading();
    pc::Disk& disk = machine().disk;
    entries.clear();
    entries.push_back("A:\\");
    if ((machine().bios.equipment() & 0xC0) != 0) entries.push_back("B:\\");
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
      std::string test = std::string(1, letter) + ":$TEST$";
      uint16_t handle = 0;
      if (disk.create(test, 0, handle) != 0) continue;
      disk.close(handle);
      entries.push_back(std::string(1, letter) + ":\\");
      disk.remove(test);
    }
    Sorted();
  }

  void DrawTitle() {
    color(15, 1);
    print_at(6, 35, std::string(11, kSingle));
    color(11, 1);
    // The column 39 - length / 2 is rounded as a whole, a half to the even
    // one. A directory too long for the frame shows its last characters.
    std::string shown = LastCharacters(listed, kLongestTitle);
    print_at(6, Rounded(39.0 - double(len16(shown)) / 2), " " + shown + " ");
  }

  void Normalise() {
    if (cursor_row < kFirstRow) {
      cursor_row = kFirstRow;
      top = sub16(top, 4);
    }
    if (cursor_row > kLastRow) {
      cursor_row = kLastRow;
      top = add16(top, 4);
    }
    if (top < 1) top = 1;
    if (top > count) top = count;
    if (selected < 1) selected = 1;
    if (selected > count) selected = count;
  }

  void DrawList() {
    if (selected >= top && selected < top + kShown)
      cursor_row = int16_t(kFirstRow + (selected - top) / 4);
    color(7, 1);
    for (int16_t row = kFirstRow; row <= kLastRow; ++row) {
      std::string line(59, ' ');
      int16_t first = int16_t(top + (row - kFirstRow) * 4);
      for (int16_t k = 0; k < 4; ++k) {
        int16_t e = int16_t(first + k);
        if (e > count) break;
        std::string text = Entry(e).substr(0, k == 3 ? 14 : 15);
        line.replace(size_t(k * 15), text.size(), text);
      }
      print_at(row, 12, " " + line);
    }
    // The selected entry is found by its place in the row, where it stands
    // cut to its column: position 2, 17, 32 or 47 of the row's text.
    if (selected >= top && selected < top + kShown) {
      size_t p = size_t((selected - top) % 4) * 15 + 2;
      std::string shown = Entry(selected).substr(0, 13);
      shown.resize(13, ' ');
      color(15, 4);
      print_at(cursor_row, int16_t(10 + p), " " + shown);
    }
    color(0, 15);
    print_at(8, 72, std::string(1, kUpArrow));
    for (int16_t row = 9; row <= 19; ++row) print_at(row, 72, std::string(1, kTrack));
    print_at(20, 72, std::string(1, kDownArrow));
    int16_t thumb = Rounded(double(top) * 11 / count + 9);
    if (thumb > 19) thumb = 19;
    color(15, 1);
    print_at(thumb, 72, std::string(1, kThumb));
  }

  // Enter: true when a file was chosen (its path in `chosen`).
  bool Choose(std::string& chosen) {
    const std::string e = Entry(selected);
    pc::Disk& disk = machine().disk;
    if (e.size() == 3 && e.substr(1) == ":\\") {
      disk.select_drive(e[0] - 'A');
      ReadDirectory();
    } else if (e == "[..]" && listed.size() == 3) {
      ReadDrives();
    } else if (e == "[..]") {
      if (disk.change_directory("..") != 0) disk.change_directory(start_directory);
      ReadDirectory();
    } else if (e[0] == '\\') {
      std::string path = listed + e;
      for (size_t p; (p = path.find("\\\\")) != std::string::npos;) path.erase(p, 1);
      check_dos(disk.change_directory(path));
      ReadDirectory();
    } else {
      chosen = listed + (listed.back() == '\\' ? "" : "\\") + e;
      color(15, 1);
      std::string shown = LastCharacters(chosen, 80);
      print_at(25, 1, shown + std::string(80 - shown.size(), ' '));
      return true;
    }
    return false;
  }
};

} // namespace

std::string ChooseFile() {
  Chooser c;
  pc::Disk& disk = machine().disk;
  c.start_drive = disk.current_drive();
  disk.current_directory(c.start_drive, c.start_directory);
  c.ReadDirectory();
  for (;;) {
    c.Normalise();
    c.DrawList();
    std::string key = wait_key();
    unsigned char last = uint8_t(key.back());
    if (key.size() == 2) {
      switch (last) {
        case pc::scan::kRight:
          c.selected = add16(c.selected, 1);
          if (c.selected % 4 == 1) c.cursor_row = add16(c.cursor_row, 1);
          continue;
        case pc::scan::kLeft:
          c.selected = sub16(c.selected, 1);
          if (c.selected % 4 == 0) c.cursor_row = sub16(c.cursor_row, 1);
          continue;
        case pc::scan::kUp:
          c.selected = sub16(c.selected, 4);
          c.cursor_row = sub16(c.cursor_row, 1);
          continue;
        case pc::scan::kDown:
          c.selected = add16(c.selected, 4);
          c.cursor_row = add16(c.cursor_row, 1);
          continue;
        case pc::scan::kPgDn:
          for (int step = 0; step < 14; ++step) {
            c.selected = add16(c.selected, 4);
            c.top = add16(c.top, 4);
            if (c.top > c.count || c.selected > c.count) {
              c.selected = sub16(c.selected, 4);
              c.top = sub16(c.top, 4);
              break;
            }
          }
          continue;
        case pc::scan::kPgUp:
          c.selected = sub16(c.selected, kShown);
          c.top = sub16(c.top, kShown);
          continue;
        case pc::scan::kHome:
          c.selected = 1;
          c.top = 1;
          c.cursor_row = kFirstRow;
          continue;
        case pc::scan::kEnd: {
          c.selected = c.count;
          int16_t rows = Rounded(double(c.count) / 4);
          for (int16_t k = 0; k < rows; ++k) {
            c.top = add16(c.top, 4);
            if (c.top > c.count) {
              c.top = sub16(c.top, 52);
              break;
            }
          }
          continue;
        }
        default:
          break;
      }
    }
    if (last == 27 || last == 21) {  // Esc, Ctrl-U, and Alt-Y (scan code 21)
      c.BackToStart();
      return "";
    }
    std::string chosen;
    if (key.size() == 1 && last == kEnter && c.Choose(chosen)) return chosen;
  }
}

} // namespace quillet
