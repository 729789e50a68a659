// Print: the editor control's text to a printer chosen in the system's
// print dialog, one text line per printed line, paged by the printer's
// default font, with the modeless PRINTDLGBOX that offers Cancel.
#pragma once

#include <windows.h>

// The calls made on the printer's device context, through a table so that
// tests can stand in for a printer; the program uses the real GDI ones.
struct PrintDevice {
  BOOL(WINAPI* get_text_metrics)(HDC dc, LPTEXTMETRICA metrics);
  int(WINAPI* get_device_caps)(HDC dc, int index);
  int(WINAPI* set_abort_proc)(HDC dc, ABORTPROC procedure);
  int(WINAPI* start_doc)(HDC dc, const DOCINFOA* document);
  int(WINAPI* start_page)(HDC dc);
  BOOL(WINAPI* text_out)(HDC dc, int x, int y, LPCSTR text, int length);
  int(WINAPI* end_page)(HDC dc);
  int(WINAPI* end_doc)(HDC dc);
  BOOL(WINAPI* delete_dc)(HDC dc);
};

extern PrintDevice print_device;
PrintDevice RealPrintDevice();

// Prints the document. True when it was printed, when the dialog was
// cancelled and when there is nothing to print; false when printing failed
// or the user cancelled it from the progress box.
bool PrintDocument();

// Command 3078: PrintDocument, and "Could not print file %s" on failure.
LRESULT CmdPrint();
