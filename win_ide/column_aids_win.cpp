#include "column_aids_win.h"

#include <cstdint>
#include <string>

#include "app_state.h"
#include "column_aids.h"
#include "frame.h"

void ExpandTabsOnCaretLine() {
  const LRESULT line = SendMessageA(app.editor, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0);
  const LRESULT start = SendMessageA(app.editor, EM_LINEINDEX, line, 0);
  const LRESULT length = SendMessageA(app.editor, EM_LINELENGTH, start, 0);
  if (start < 0 || length > static_cast<LRESULT>(wq::kTabLineMax)) return;
  // EM_GETLINE: the first word of the buffer holds its size.
  char buffer[1000];
  *reinterpret_cast<WORD*>(buffer) = sizeof buffer;
  const LRESULT got = SendMessageA(app.editor, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer));
  const auto expanded = wq::ExpandTabs(std::string_view(buffer, got > 0 ? got : 0));
  if (!expanded) return;
  SendMessageA(app.editor, EM_SETSEL, start, start + length);
  SendMessageA(app.editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(expanded->c_str()));
  SendMessageA(app.editor, EM_SETSEL, static_cast<WPARAM>(-1), 0);
}

namespace {

// Writes a sequence field into the first four columns of every line but the
// last. A line shorter than four characters is padded to the full field;
// its line end and the next line stay intact.
//
// Each field written through the control is a change of its text and so runs
// the tab expansion on that line, the caret's. The new text of all the lines
// is therefore built here, line by line as those replacements would leave it,
// and put into the control with one replacement: line by line the edit
// control repaints and rescans for every field, which takes minutes for a
// text of 10,000 lines.
LRESULT WriteSequenceFields(bool renumber) {
  const LRESULT n = SendMessageA(app.editor, EM_GETLINECOUNT, 0, 0);
  if (n < 2) {  // no line but the last: nothing to write, the caret still goes home
    SendMessageA(app.editor, EM_SETSEL, 0, 0);
    return 0;
  }
  const int length_of_text = GetWindowTextLengthA(app.editor);
  std::string text(length_of_text + 1, '\0');
  text.resize(GetWindowTextA(app.editor, text.data(), length_of_text + 1));

  std::string replaced;
  replaced.reserve(text.size() + 64);
  size_t done = 0;  // characters of the old text accounted for
  for (int16_t i = 0; i <= n - 2; ++i) {  // a 16-bit counter, as the editor's lines fit it
    const std::string field =
        renumber ? wq::RenumberField(i) : std::string(wq::kRemovedNumberField);
    const size_t start = static_cast<size_t>(SendMessageA(app.editor, EM_LINEINDEX, i, 0));
    const size_t length = static_cast<size_t>(SendMessageA(app.editor, EM_LINELENGTH, start, 0));
    if (start < done || start + length > text.size()) break;
    replaced.append(text, done, start - done);  // the previous line end
    std::string line =
        field + text.substr(start + wq::SequenceSelectionLength(length),
                            length - wq::SequenceSelectionLength(length));
    if (auto expanded = wq::ExpandTabs(line)) line = *expanded;
    replaced += line;
    done = start + length;
    if (i == INT16_MAX) break;
  }
  // The control would cut a replacement that passes its limit, and the
  // last lines of the text would be lost: nothing is changed then.
  const size_t new_length = replaced.size() + (text.size() - done);
  if (new_length > static_cast<size_t>(SendMessageA(app.editor, EM_GETLIMITTEXT, 0, 0))) {
    ErrorBox("WinQuillet out of space for edit buffer");
    return 0;
  }
  SendMessageA(app.editor, EM_SETSEL, 0, static_cast<LPARAM>(done));
  SendMessageA(app.editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(replaced.c_str()));
  SendMessageA(app.editor, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  SendMessageA(app.editor, EM_LINESCROLL, 0, 1 - n);
  SendMessageA(app.editor, EM_SETSEL, 0, 0);
  return 0;
}

}  // namespace

LRESULT CmdRenumber() { return WriteSequenceFields(true); }

LRESULT CmdRemoveNumbers() { return WriteSequenceFields(false); }
