// LoadSource and SaveSource: the document between the text line table and
// a file. A source file is CR LF lines of code page 437 text; a SUB byte
// (0x1A) at the start of a line ends the reading (one inside a line is a
// character of it), and a saved file ends in two SUB bytes.
//
// Neither may lose the user's text: LoadSource opens the file before it
// touches the table, so a name that cannot be opened or read keeps the
// document; SaveSource writes a new file beside the old one and puts it in
// the old one's place only when every byte was written.
#include "source_files.h"

#include <string>
#include <vector>

#include "machine.h"
#include "basic_runtime.h"
#include "dialogs.h"
#include "state.h"

namespace quillet {

namespace {

constexpr int16_t kLoadLimit = 4999;  // lines read from a file at most

// The central panel's message while a file moves.
void ShowFilePanel(std::string_view message, int16_t row) {
  color(1, 7);
  for (int16_t r = 8; r <= 17; ++r) print_at(r, 20, std::string(40, ' '));
  print_at(11, 25, message);
  if (row > 0) print_at(row, 25, "Getting...");
}

// The folder part of a DOS name, with its separator ("C:\WORK\", "D:", "").
std::string FolderOf(const std::string& name) {
  size_t cut = name.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
}

// A name in `folder` that nothing holds yet, ending in `extension`.
std::string UnusedName(const std::string& folder, std::string_view extension) {
  pc::Disk& disk = machine().disk;
  for (int n = 0; n < 100000; ++n) {
    std::string digits = std::to_string(n);
    std::string name = folder + "QL" + std::string(6 - digits.size(), '0') + digits;
    name += extension;
    uint8_t attributes = 0;
    int error = disk.get_attributes(name, attributes);
    if (error == 2) return name;
    if (error != 0) check_dos(error);  // the folder itself cannot be reached
  }
  raise_error(code::kTooManyFiles);
}

// Writes the lines and the two SUB bytes to a new file. On a failure the
// new file is removed and the error raised.
void WriteNewFile(const std::string& name, int16_t last) {
  int16_t number = freefile();
  open_file(name, FileMode::kOutput, number);
  try {
    for (int16_t i = 1; i <= last; i = add16(i, 1))
      print_file(number, rtrim(TextLine(i)));
    print_file(number, "\x1A\x1A", false);
    close_file(number);
  } catch (const RuntimeError&) {
    close_all_files();
    machine().disk.remove(name);
    throw;
  }
}

// Puts the written file in the place of `name` in one step, with the old
// file's permissions; when that fails the old file stays as it was and the
// written one goes.
void ReplaceFile(const std::string& written, const std::string& name) {
  int error = machine().disk.replace(written, name);
  if (error) machine().disk.remove(written);
  check_dos(error);
}

} // namespace

std::string HostPathOf(const std::string& name) {
  std::string host;
  if (name.empty() || machine().disk.host_path(name, host) != 0) return "";
  return host;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::string host = HostPathOf(a);
  return !host.empty() && host == HostPathOf(b);
}

bool LoadSource(const std::string& name) {
  ShowFilePanel("LOAD DOCUMENT FROM DISK...", 14);
  int16_t number = freefile();
  open_file(name, FileMode::kInput, number);
  std::vector<std::string> lines;
  bool whole = true;
  try {
    // A SUB byte inside a line is one of its characters; the file ends at
    // its physical end or where a line would begin with SUB.
    while (!eof(number) && int16_t(lines.size()) < kLoadLimit)
      lines.push_back(source_line_input(number));
    whole = eof(number);
    close_file(number);
  } catch (const RuntimeError&) {
    close_all_files();
    throw;  // the document stays as it was
  }
  for (std::string& line : E.text_line_table) line.clear();
  for (size_t n = 0; n < lines.size(); ++n) TextLine(int(n + 1)) = std::move(lines[n]);
  E.last_line_number = int16_t(lines.size() + 1);
  // A file longer than the table holds is never written back shortened
  // without a question (SaveSource asks).
  E.shortened_file = whole ? "" : HostPathOf(name);
  if (!whole) {
    color(7, 1);
    ShowMessage("Only the first 4999 lines were loaded");
    WaitForEnter(kPressEnter, 13, 29);
  }
  color(7, 1);
  return whole;
}

bool SaveSource(const std::string& name) {
  // The shortened text of a file that was loaded only in part goes over
  // that file only when the user says so.
  bool over_shortened = !E.shortened_file.empty() && HostPathOf(name) == E.shortened_file;
  if (over_shortened) {
    color(7, 1);
    locate(11, 1);
    if (AskYesNo(WithNameFitted("Cut ", name, " to 4999 lines?", kQuestionRoom)) == 0)
      return false;
  }
  ShowFilePanel("  SAVE DOCUMENT TO DISK...", 0);
  E.current_file_name = name;
  for (int16_t i = E.last_line_number; i >= 1; i = sub16(i, 1)) {
    TextLine(i) = rtrim(TextLine(i));
    if (!TextLine(i).empty()) break;
    E.last_line_number = sub16(E.last_line_number, 1);
  }
  if (name.empty()) raise_error(code::kBadFileName);
  std::string written = UnusedName(FolderOf(name), ".$$$");
  WriteNewFile(written, E.last_line_number);
  ReplaceFile(written, name);
  if (over_shortened) E.shortened_file.clear();
  return true;
}

} // namespace quillet
