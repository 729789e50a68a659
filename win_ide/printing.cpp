/*
 * Prints the editor's text page by page on the device context that the print dialog returns.
 * PrintDocument measures that context, has the layout worked out from it, and sends each page
 * through PrintPage between StartDoc and EndDoc. Meanwhile the main window is disabled and a
 * modeless progress box is up. The two callbacks and the page loop meet in app.user_abort: the box
 * sets it, AbortProcedure reports it to GDI, and the loop checks it after each page.
 */
#include "printing.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app_state.h"
#include "frame.h"
#include "print_layout.h"
#include "resource.h"
#include "system_dialogs.h"

PrintDevice RealPrintDevice() {
  // The entries are matched to the fields by position. Several share one signature, such as
  // StartPage and EndPage, so a swap would still compile.
  return PrintDevice{GetTextMetricsA, GetDeviceCaps, SetAbortProc, StartDocA, StartPage,
                     TextOutA,        EndPage,       EndDoc,       DeleteDC};
}

PrintDevice print_device = RealPrintDevice();

namespace {

// Keeps the window thread answering while the spooler works: the progress
// box (its Cancel) and repainting. False once the user has cancelled.
BOOL CALLBACK AbortProcedure(HDC, int) {
  MSG message;
  // Dispatching a message can run ProgressBoxProcedure, which sets user_abort and clears
  // progress_box, so both are read afresh on each round. PeekMessageA does not wait, so printing
  // goes on once the queue is empty.
  while (!app.user_abort && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (app.progress_box && IsDialogMessageA(app.progress_box, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return !app.user_abort;
}

INT_PTR CALLBACK ProgressBoxProcedure(HWND box, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_GRAYED);
      return TRUE;
    case WM_COMMAND:  // only the Cancel button sends it
      app.user_abort = 1;
      // Enabled before the box goes: a disabled window cannot take the activation, and Windows
      // would hand it to another program's window.
      EnableWindow(app.main_window, TRUE);
      DestroyWindow(box);
      app.progress_box = nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

// Done once, guarded by doc_info_ready. lpszDocName points at app.doc_name, so later prints change
// the job's name by filling that buffer and leave the structure alone.
void PrepareDocInfo() {
  std::memset(&app.doc_info, 0, sizeof app.doc_info);
  app.doc_info.cbSize = sizeof app.doc_info;
  app.doc_name[0] = '\0';
  app.doc_info.lpszDocName = app.doc_name;
  app.doc_info.lpszOutput = nullptr;
  app.doc_info_ready = true;
}

void FillPrintDialog() {
  PRINTDLGA& d = app.print_dialog;
  std::memset(&d, 0, sizeof d);
  d.lStructSize = sizeof d;
  d.hwndOwner = app.main_window;
  d.hDevMode = d.hDevNames = nullptr;
  d.Flags = PD_ALLPAGES | PD_COLLATE | PD_RETURNDC;
  d.nFromPage = d.nToPage = d.nMinPage = d.nMaxPage = 0;
  d.nCopies = 1;
}

// The dialog may hand back device settings; nothing here keeps them.
void FreeDeviceSettings() {
  if (app.print_dialog.hDevMode) GlobalFree(app.print_dialog.hDevMode);
  if (app.print_dialog.hDevNames) GlobalFree(app.print_dialog.hDevNames);
  app.print_dialog.hDevMode = app.print_dialog.hDevNames = nullptr;
}

wq::PrinterMetrics MetricsOf(HDC dc) {
  TEXTMETRICA metrics;
  std::memset(&metrics, 0, sizeof metrics);
  print_device.get_text_metrics(dc, &metrics);  // the default font: none is selected
  return wq::PrinterMetrics{metrics.tmHeight, metrics.tmExternalLeading,
                            metrics.tmAveCharWidth,
                            print_device.get_device_caps(dc, HORZRES),
                            print_device.get_device_caps(dc, VERTRES)};
}

// Draws the lines of one page; false when the page could not be started or
// ended.
bool PrintPage(HDC dc, long page, const wq::PrintLayout& layout, long line_count,
               std::vector<char>& line) {
  if (print_device.start_page(dc) < 0) return false;
  for (long slot = 0; slot < layout.lines_per_page; ++slot) {
    const long index = page * layout.lines_per_page + slot;
    if (index >= line_count) break;
    // EM_GETLINE: the first word of the buffer is the most it may copy, so a
    // longer line is cut at characters per line.
    const WORD most = static_cast<WORD>(std::min<long>(layout.line_width, 0xFFFF));
    std::memcpy(line.data(), &most, sizeof most);
    const LRESULT got =
        most == 0 ? 0
                  : SendMessageA(app.editor, EM_GETLINE, index,
                                 reinterpret_cast<LPARAM>(line.data()));
    // EM_GETLINE adds no closing NUL, so the length comes from its result. An empty line draws
    // nothing but still takes up its slot.
    print_device.text_out(dc, 0, static_cast<int>(slot * layout.line_height), line.data(),
                          static_cast<int>(std::max<LRESULT>(got, 0)));
  }
  return print_device.end_page(dc) >= 0;
}

}  // namespace

bool PrintDocument() {
  if (!app.doc_info_ready) PrepareDocInfo();
  FillPrintDialog();
  if (!system_dialogs.print_dlg(&app.print_dialog)) return true;  // cancelled
  FreeDeviceSettings();
  // PD_RETURNDC made the dialog create this context, so each way out from here on has to delete
  // it.
  HDC dc = app.printer = app.print_dialog.hDC;

  const long line_count = static_cast<long>(SendMessageA(app.editor, EM_GETLINECOUNT, 0, 0));
  if (line_count == 0) {
    print_device.delete_dc(dc);
    return true;
  }
  const wq::PrintLayout layout = wq::LayOutPrint(MetricsOf(dc), line_count);
  if (layout.pages == 0) {  // not one whole line fits the page
    print_device.delete_dc(dc);
    return false;
  }

  // AbortProcedure dispatches messages during the print, so an enabled main window would let the
  // user change the text halfway through.
  EnableWindow(app.main_window, FALSE);
  bool success = true;
  app.user_abort = 0;
  app.progress_box = CreateDialogParamA(app.instance, "PrintDlgBox", app.main_window,
                                        ProgressBoxProcedure, 0);
  SetDlgItemTextA(app.progress_box, IDC_PRINT_TITLE, app.document_title);
  print_device.set_abort_proc(dc, AbortProcedure);
  GetWindowTextA(app.main_window, app.doc_name, sizeof app.doc_name);

  if (print_device.start_doc(dc, &app.doc_info) <= 0) {
    success = false;
  } else {
    // At least 2 bytes even for a narrower line, because PrintPage stores a WORD at the start of
    // the buffer.
    std::vector<char> line(std::max<long>(layout.line_width, 2) + 1, '\0');
    const bool collate = (app.print_dialog.Flags & PD_COLLATE) != 0;
    for (long page : wq::PageOrder(layout.pages, app.print_dialog.nCopies, collate)) {
      if (!PrintPage(dc, page, layout, line_count, line)) {
        success = false;
        break;
      }
      if (app.user_abort) break;
    }
  }
  if (success) print_device.end_doc(dc);
  if (!app.user_abort) {  // after a Cancel the box has done both itself
    EnableWindow(app.main_window, TRUE);
    if (app.progress_box) DestroyWindow(app.progress_box);
    app.progress_box = nullptr;
  }
  print_device.delete_dc(dc);
  app.printer = nullptr;
  // Cancel can end the loop after a page that went well, with success still true, so the flag
  // counts as well.
  return success && !app.user_abort;
}

LRESULT CmdPrint() {
  // Cancel in the progress box also brings up this notice, while leaving the print dialog does
  // not.
  if (!PrintDocument()) ShowNotice("Could not print file %s");
  return 0;
}
