/*
 * Polls the editor from a second thread and sends the caret and line count texts to the status
 * bar. Its SendMessageA calls wait for the thread that owns those windows, so StopStatusUpdater
 * has to keep answering sent messages while it waits for the loop to end. The two sides share
 * app.stop_flag, which the loop checks once per pass.
 */
#include "status_updater.h"

#include <commctrl.h>

#include <string>

#include "app_state.h"
#include "status_text.h"

namespace {

constexpr DWORD kPass = 100;  // ms between two passes

void SetPart(int part, const std::string& text) {
  SendMessageA(app.status_bar, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text.c_str()));
}

DWORD WINAPI StatusUpdaterLoop(LPVOID) {
  long stored_column = 0;  // the column of the previous pass
  while (app.stop_flag.load() == 0) {
    Sleep(kPass);
    // The caret's line, or the line where the selection starts.
    const long line = static_cast<long>(
        SendMessageA(app.editor, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
    DWORD start = 0, end = 0;
    SendMessageA(app.editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const long caret = wq::CaretEnd(static_cast<long>(start), static_cast<long>(end),
                                    stored_column);
    // Counted from zero: caret 130 on a line that starts at 120 gives column 10.
    const long column =
        caret - static_cast<long>(SendMessageA(app.editor, EM_LINEINDEX, line, 0));
    stored_column = column;
    SetPart(0, wq::CaretStatusText(line, column));
    SetPart(1, wq::LineCountStatusText(
                   static_cast<long>(SendMessageA(app.editor, EM_GETLINECOUNT, 0, 0))));
  }
  return 0;
}

}  // namespace

void StartStatusUpdater() {
  // Cleared before the thread exists, or a flag left by an earlier stop would end the loop at
  // once.
  app.stop_flag.store(0);
  DWORD id = 0;
  app.status_updater = CreateThread(nullptr, 0, StatusUpdaterLoop, nullptr, 0, &id);
}

void StopStatusUpdater(DWORD wait_ms) {
  app.stop_flag.store(1);
  if (!app.status_updater) return;
  const DWORD started = GetTickCount();
  for (;;) {
    // Unsigned subtraction stays right when the tick count wraps. Each round waits only for what
    // is left, so all rounds share the one limit.
    const DWORD spent = GetTickCount() - started;
    if (spent >= wait_ms) return;  // still running: the process ends without it
    const DWORD woke = MsgWaitForMultipleObjects(1, &app.status_updater, FALSE,
                                                 wait_ms - spent, QS_SENDMESSAGE);
    if (woke == WAIT_OBJECT_0) break;
    if (woke != WAIT_OBJECT_0 + 1) return;
    MSG message;  // handles the messages sent to this thread, nothing else
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  CloseHandle(app.status_updater);
  app.status_updater = nullptr;
}
