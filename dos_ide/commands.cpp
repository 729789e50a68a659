// The command keys: each command's steps, its prompts, and where control
// goes afterwards (the screen rebuild or the main loop).
#include "commands.h"

#include <cctype>
#include <string>

#include "build.h"
#include "copy_buffer.h"
#include "dialogs.h"
#include "editor.h"
#include "emergency_save.h"
#include "machine.h"
#include "print.h"
#include "basic_runtime.h"
#include "search.h"
#include "sequence_numbers.h"
#include "source_files.h"
#include "state.h"

namespace quillet {

namespace {

constexpr size_t kNameField = 65;  // the file name fields of Load and Save
constexpr size_t kShortName = 9;   // a name without "." shorter than this gets ".cob"

// Command codes: the F-keys that share a command with a control character
// (Ctrl-G, Ctrl-N, Ctrl-P, Ctrl-R, Ctrl-W) are first turned into its code.
namespace cmd {
constexpr int16_t kHelp = 59, kNewKey = 60, kLoadKey = 61, kSaveKey = 62, kCopy = 63,
                  kInsert = 64, kCompileKey = 65, kLinkKey = 66, kRunKey = 67, kErrors = 68,
                  kAbout = 104, kRenumber = 105, kRemoveNumbers = 106, kPrintKey = 107,
                  kSearch = 108, kReplace = 109, kShell = 110, kLinkAssemblerKey = 111;
constexpr int16_t kLoad = 7, kNew = 14, kPrint = 16, kCompile = 18, kSave = 23, kExit = 27,
                  kRun = 28, kLink = 31, kLinkAssembler = 310;
} // namespace cmd

int16_t CommandCode(int16_t key_code) {
  switch (key_code) {
    case cmd::kNewKey: return cmd::kNew;
    case cmd::kLoadKey: return cmd::kLoad;
    case cmd::kSaveKey: return cmd::kSave;
    case cmd::kCompileKey: return cmd::kCompile;
    case cmd::kLinkKey: return cmd::kLink;
    case cmd::kRunKey: return cmd::kRun;
    case cmd::kPrintKey: return cmd::kPrint;
    case cmd::kLinkAssemblerKey: return cmd::kLinkAssembler;
    default: return key_code;
  }
}

bool HasDot(std::string_view name) { return name.find('.') != std::string_view::npos; }

// A short name without "." is a COBOL source: ".cob" is added.
std::string WithDefaultExtension(std::string name) {
  if (!name.empty() && !HasDot(name) && name.size() < kShortName) name += ".cob";
  return name;
}

// The proposal of the name fields: the last 65 characters, filled with
// blanks to 65.
std::string NameProposal(const std::string& name) {
  std::string text = name.size() > kNameField ? name.substr(name.size() - kNameField) : name;
  text.resize(kNameField, ' ');
  return text;
}

// Back to a drive and directory remembered as DOS shows them ("C:\WORK"):
// the drive named up to the ":", then the directory after it.
void ReturnTo(const std::string& remembered) {
  size_t colon = remembered.find(':');
  if (colon == std::string::npos || colon == 0) return;
  int letter = std::toupper(uint8_t(remembered[colon - 1]));
  pc::Disk& disk = machine().disk;
  check_dos(disk.select_drive(letter - 'A'));
  std::string directory = remembered.substr(colon + 1);
  if (!directory.empty()) check_dos(disk.change_directory(directory));
}

// A name in the current directory: the directory as DOS shows it and the
// part that starts with "\" (no second "\" after a root directory).
std::string InCurrentDirectory(const std::string& part) {
  std::string directory = CurrentDirectory();
  if (!directory.empty() && directory.back() == '\\') directory.pop_back();
  return directory + part;
}

// Save's own steps on a name from its field: false when the name was empty
// (Esc) and nothing was saved. Only a save that wrote the file clears the
// modified flag.
bool SaveUnderAskedName() {
  ShowMessage("Save file as...");
  E.save_name = EditField(NameProposal(E.current_file_name));
  if (E.save_name.empty()) return false;
  if (!SaveSource(E.save_name)) return true;  // declined: the document stays modified
  E.current_file_name = E.save_name;
  E.program_base_name = ProgramBaseNameOf(E.save_name);
  E.modified = 0;
  return true;
}

// The question Exit asks first ("Save NAME?", before "Exit to DOS?"), also
// asked by Load before a modified document is replaced: the central panel, and on yes the document is
// saved under the save name. A document without a name gets one as Save
// asks for it; false when the user left that field with Esc, and the
// command goes back to the editor with the document kept.
bool OfferToSave() {
  OpenCentralPanel();
  locate(11, 1);
  if (E.modified == 0) return true;
  if (AskYesNo(WithNameFitted("Save ", E.save_name, "?", kQuestionRoom)) == 0) return true;
  if (E.save_name.empty()) return SaveUnderAskedName();
  if (SaveSource(E.save_name)) E.modified = 0;
  return true;
}

Next Help() {
  ShowHelpScreen();
  WaitForEnter(kPressEnter, 22, 29);
  return Next::kScreenRebuild;
}

Next About() {
  ShowAboutScreen();
  WaitForEnter(kPressEnter, 16, 28);
  return Next::kScreenRebuild;
}

Next New() {
  OpenCentralPanel();
  print_at(11, 25, "About to clear text screen...");
  print_at(13, 25, "Press ENTER to confirm");
  print_at(15, 25, "Any other key escapes!");
  if (wait_key() == std::string(1, kEnter)) {
    for (int n = 1; n <= kTextLines; ++n) TextLine(n).clear();
    E.redraw = 1;
    E.cursor_row = 1;  // the main loop normalises it to row 2
    E.cursor_column = 1;
    E.top_line = 1;
    E.modified = 0;
    E.last_line_number = 1;
    E.current_file_name = "NONAME.";
    E.shortened_file.clear();
    // The save name and the program base name keep their values.
  }
  CloseCentralPanel();
  return Next::kMainLoop;
}

Next Load() {
  // A modified document is not replaced without the question Exit asks.
  if (E.modified != 0 && !OfferToSave()) return Next::kScreenRebuild;
  ShowMessage("Enter filename to edit...");
  if (E.current_file_name == "NONAME.") E.current_file_name.clear();
  std::string name = EditField(NameProposal(E.current_file_name));
  std::string remembered = CurrentDirectory();
  if (name.empty())
    name = ChooseFile();  // may change the current directory
  else
    name = WithDefaultExtension(name);
  ReturnTo(remembered);
  // No file: the document and its save name stay as they were.
  if (name.empty()) {
    E.top_line = 1;
    return Next::kScreenRebuild;
  }
  // The save name follows only a file that loaded: after a failed load the
  // document on screen is still the old one.
  bool whole = LoadSource(name);
  E.save_name = name;
  E.modified = 0;  // the document is now what the file holds
  E.top_line = 1;
  ReturnTo(remembered);
  E.current_file_name = E.save_name;
  // A file of another directory is copied into the current one, where
  // compile, link and run work on it; a different file of that name there
  // is replaced only when the user says so. A file that was not loaded
  // whole is not copied nor written back: it stays the file it is.
  size_t last_separator = E.save_name.rfind('\\');
  if (whole && last_separator != std::string::npos) {
    std::string part = E.save_name.substr(last_separator);
    std::string copy = InCurrentDirectory(part);
    if (SameFile(copy, E.save_name) || !NormalFileExists(copy)) {
      E.current_file_name = copy;
    } else {
      color(7, 1);
      locate(11, 1);
      if (AskYesNo(WithNameFitted("Replace ", part.substr(1), " in this directory?",
                                  kQuestionRoom)) == 1)
        E.current_file_name = copy;
    }
  }
  E.program_base_name = ProgramBaseNameOf(E.current_file_name);
  if (whole) SaveSource(E.current_file_name);
  return Next::kScreenRebuild;
}

Next Save() {
  // An empty name (Esc) saves nothing, and the document stays modified.
  SaveUnderAskedName();
  return Next::kScreenRebuild;
}

Next CopyLines() {
  E.current_line_number = CursorLine();
  CopyToBuffer();
  E.redraw = 1;
  return Next::kMainLoop;
}

Next InsertLines() {
  E.current_line_number = CursorLine();
  E.modified = 1;
  InsertBuffer();
  E.redraw = 1;
  return Next::kMainLoop;
}

Next ShowErrors() {
  E.listing_file_name = E.program_base_name + ".lst";
  ShowCompilerErrorList();
  return Next::kScreenRebuild;
}

Next SequenceCommand(void (*command)()) {
  command();
  E.keep_cursor = 1;
  return Next::kScreenRebuild;
}

Next SearchCommand(void (*command)(), int16_t which) {
  E.current_line_number = CursorLine();
  command();
  E.top_line = E.current_line_number;
  E.cursor_row = 2;
  E.cursor_column = E.found_column;
  E.last_search_command = which;
  E.redraw = 1;
  return Next::kMainLoop;
}

Next Print() {
  OpenCentralPanel();
  PrintSource();
  CloseCentralPanel();
  return Next::kMainLoop;
}

Next DosShell() {
  std::string remembered = CurrentDirectory();
  color(7, 0);
  cls();
  shell("");
  ReturnTo(remembered);
  E.keep_cursor = 1;
  return Next::kScreenRebuild;
}

Next Exit() {
  if (!OfferToSave()) return Next::kScreenRebuild;
  OpenCentralPanel();
  locate(11, 1);
  if (AskYesNo("Exit to DOS?") == 0) return Next::kScreenRebuild;
  cursor_visible(false);
  color(7, 0);
  cls();
  return Next::kLeaveEditor;
}

// Compile, link and run always end at the screen rebuild.
Next Build(void (*command)()) {
  command();
  return Next::kScreenRebuild;
}

} // namespace

Next RunCommand(int16_t key_code) {
  switch (CommandCode(key_code)) {
    case cmd::kHelp: return Help();
    case cmd::kCopy: return CopyLines();
    case cmd::kInsert: return InsertLines();
    case cmd::kErrors: return ShowErrors();
    case cmd::kAbout: return About();
    case cmd::kRenumber: return SequenceCommand(Renumber);
    case cmd::kRemoveNumbers: return SequenceCommand(RemoveNumbers);
    case cmd::kSearch: return SearchCommand(Search, 1);
    case cmd::kReplace: return SearchCommand(Replace, 2);
    case cmd::kShell: return DosShell();
    case cmd::kExit: return Exit();
    // The command codes, in the order the dispatcher tests them.
    case cmd::kPrint: return Print();
    case cmd::kSave: return Save();
    case cmd::kLoad: return Load();
    case cmd::kNew: return New();
    case cmd::kCompile: return Build(Compile);
    case cmd::kLink: return Build(Link);
    case cmd::kRun: return Build(Run);
    case cmd::kLinkAssembler: return Build(LinkWithAssemblerObjects);
    default: return Next::kMainLoop;  // Alt-F9, Alt-F10 and the rest do nothing
  }
}

void CommandLineFile(std::string_view command_line) {
  cls();
  std::string name = WithDefaultExtension(trim(command_line));
  E.pending_start_file = name;
  E.emergency_copy = ExistingEmergencySave(name);
  if (!name.empty() && !NormalFileExists(name)) {
    // Cleared before the message, so that a name too long for the box
    // (a run-time error) is not loaded after it.
    E.pending_start_file.clear();
    cls();
    ShowMessage(WithNameFitted("File ", name, " not found", kMessageRoom));
  }
}

void SaveWithoutAsking() {
  if (E.current_file_name.empty()) return;
  bool written = SaveSource(E.current_file_name);
  E.program_base_name = ProgramBaseNameOf(E.current_file_name);
  if (written) E.modified = 0;
}

} // namespace quillet
