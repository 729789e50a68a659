#include "find_replace.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "app_state.h"
#include "find_text.h"
#include "frame.h"

namespace {

constexpr char kTextNotFound[] = "Text not found!";

void PrepareRecord(FINDREPLACEA& record, bool with_replace) {
  std::memset(&record, 0, sizeof record);
  record.lStructSize = sizeof record;
  record.hwndOwner = app.main_window;
  record.hInstance = nullptr;
  record.Flags = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD;
  record.lpstrFindWhat = app.find_text;
  record.wFindWhatLen = wq::kFindTextSize;
  record.lpstrReplaceWith = with_replace ? app.replace_text : nullptr;
  record.wReplaceWithLen = with_replace ? wq::kFindTextSize : 0;
}

std::string EditorText() {
  const int n = GetWindowTextLengthA(app.editor);
  std::string text(n + 1, '\0');
  const int got = GetWindowTextA(app.editor, text.data(), n + 1);
  text.resize(got > 0 ? got : 0);
  return text;
}

// The search position becomes the end of the current selection (the caret
// when nothing is selected).
void SearchFromSelectionEnd() {
  DWORD start = 0, end = 0;
  SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  app.search_position = static_cast<LONG>(end);
}

// Selects the next occurrence of the find text from the search position,
// which moves past it. Sets `found` to it.
bool Search(wq::Occurrence* found = nullptr) {
  const auto occurrence =
      wq::FindFrom(EditorText(), app.search_position, app.find_text);
  if (!occurrence) return false;
  app.search_position = occurrence->end;
  SendMessageA(app.editor, EM_SETSEL, occurrence->start, occurrence->end);
  SendMessageA(app.editor, EM_SCROLLCARET, 0, 0);
  if (found) *found = *occurrence;
  return true;
}

enum class Replaced { kOne, kNotFound, kNoRoom };

// Replaces the next occurrence by the replace text; the search goes on just
// after the inserted text. A replacement that would pass the control's limit
// is not made (the control would cut the inserted text), and the user is
// told the buffer is full.
Replaced ReplaceOne() {
  wq::Occurrence found{};
  if (!Search(&found)) return Replaced::kNotFound;
  const long length = GetWindowTextLengthA(app.editor);
  const long limit = static_cast<long>(SendMessageA(app.editor, EM_GETLIMITTEXT, 0, 0));
  const long replacement = static_cast<long>(std::strlen(app.replace_text));
  if (length - (found.end - found.start) + replacement > limit) {
    ErrorBox("WinQuillet out of space for edit buffer");
    return Replaced::kNoRoom;
  }
  SendMessageA(app.editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(app.replace_text));
  app.search_position = found.start + replacement;
  return Replaced::kOne;
}

void NotFoundFromTheDialog() {
  app.search_position = 0;
  ShowNotice(kTextNotFound);
}

}  // namespace

LRESULT CmdFind() {
  SearchFromSelectionEnd();
  PrepareRecord(app.find_record, false);
  app.find_dialog = FindTextA(&app.find_record);
  return 0;
}

LRESULT CmdFindNext() {
  SearchFromSelectionEnd();
  if (app.find_text[0] == '\0') return CmdFind();
  Search();  // nothing found: silence, the position stays
  return 0;
}

LRESULT CmdReplace() {
  SearchFromSelectionEnd();
  PrepareRecord(app.replace_record, true);
  app.find_dialog = ReplaceTextA(&app.replace_record);
  return 0;
}

LRESULT FindReplaceMessage(LPARAM lparam) {
  const FINDREPLACEA* record = reinterpret_cast<const FINDREPLACEA*>(lparam);
  if (!record) return 0;
  const DWORD flags = record->Flags;
  if (flags & FR_DIALOGTERM) app.find_dialog = nullptr;
  if ((flags & FR_FINDNEXT) && !Search()) NotFoundFromTheDialog();
  if (flags & (FR_REPLACE | FR_REPLACEALL)) {
    const Replaced first = ReplaceOne();
    if (first == Replaced::kNoRoom) return 0;
    if (first == Replaced::kNotFound) NotFoundFromTheDialog();
  }
  if (flags & FR_REPLACEALL)
    while (ReplaceOne() == Replaced::kOne) {
    }
  return 0;
}
