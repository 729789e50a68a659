#include "column_aids_win.h"

#include <cstdint>
#include <string>

#include "app_state.h"
#include "column_aids.h"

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
LRESULT WriteSequenceFields(bool renumber) {
  const LRESULT n = SendMessageA(app.editor, EM_GETLINECOUNT, 0, 0);
  for (int16_t i = 0; i <= n - 2; ++i) {  // a 16-bit counter, as the editor's lines fit it
    const std::string field =
        renumber ? wq::RenumberField(i) : std::string(wq::kRemovedNumberField);
    const LRESULT start = SendMessageA(app.editor, EM_LINEINDEX, i, 0);
    const LRESULT length = SendMessageA(app.editor, EM_LINELENGTH, start, 0);
    const size_t selected = wq::SequenceSelectionLength(static_cast<size_t>(length));
    SendMessageA(app.editor, EM_SETSEL, start, start + static_cast<LRESULT>(selected));
    SendMessageA(app.editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(field.c_str()));
    SendMessageA(app.editor, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    if (i == INT16_MAX) break;
  }
  SendMessageA(app.editor, EM_LINESCROLL, 0, 1 - n);
  SendMessageA(app.editor, EM_SETSEL, 0, 0);
  return 0;
}

}  // namespace

LRESULT CmdRenumber() { return WriteSequenceFields(true); }

LRESULT CmdRemoveNumbers() { return WriteSequenceFields(false); }
