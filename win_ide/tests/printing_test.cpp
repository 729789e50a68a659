// Printing through the print dialog's table entry and a printer the test
// stands in for: it records the pages started and ended and the lines drawn
// with their y, and its default font gives lines 12 units high (10 + 2) and
// characters 5 wide on a page 50 wide and 40 high: 10 characters per line,
// 3 lines per page.
#include "printing.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "app_state.h"
#include "resource.h"
#include "status_updater.h"
#include "system_dialogs.h"
#include "wine_fixture.h"

namespace {

// The fakes below get no context pointer, so they share this one record. A test sets the answers
// before it sends the print command and reads the events afterwards. Assigning Printer{} puts
// every member back, the counters and the copied dialog record included.
struct Printer {
  std::vector<std::string> events;  // "page", "y=12 text", "end", "doc", "enddoc"
  PRINTDLGA dialog;                 // as the dialog was shown
  bool dialog_answers = true;
  WORD copies = 1;
  bool collate = true;
  int start_doc_result = 1;
  // 0 never matches, as end_pages is at least 1 when the two are compared.
  int cancel_on_end_page = 0;  // presses Cancel at that EndPage (1-based)
  int end_pages = 0;
  ABORTPROC abort_procedure = nullptr;
  std::string middle_line;  // the progress box's line 10 when the document starts
  std::string doc_name;
  // Starts as true so that a check for false also fails when StartDocument was never reached.
  bool window_enabled_while_printing = true;
  int deleted = 0;
} printer;

// No device stands behind this handle. FakePrintDlg hands it out and Delete checks that the same
// value comes back.
HDC kPrinterDc() { return reinterpret_cast<HDC>(static_cast<INT_PTR>(0x5150)); }

// Keeps a copy of the record before writing any answer into it, so printer.dialog shows what the
// program asked for. A cancelled dialog is recorded too, but its hDC is left as it came.
BOOL WINAPI FakePrintDlg(LPPRINTDLGA dialog) {
  printer.dialog = *dialog;
  if (!printer.dialog_answers) return FALSE;
  dialog->hDC = kPrinterDc();
  dialog->nCopies = printer.copies;
  // The flag is only ever taken away: with collate true it stays as the program passed it.
  if (!printer.collate) dialog->Flags &= ~PD_COLLATE;
  return TRUE;
}

BOOL WINAPI Metrics(HDC, LPTEXTMETRICA metrics) {
  *metrics = TEXTMETRICA{};
  metrics->tmHeight = 10;
  metrics->tmExternalLeading = 2;
  metrics->tmAveCharWidth = 5;
  return TRUE;
}
// 50 / 5 gives the 10 characters of a line. 40 / 12 gives 3 lines, and the 4 units left over are
// too few for a fourth.
int WINAPI Caps(HDC, int index) { return index == HORZRES ? 50 : index == VERTRES ? 40 : 0; }
int WINAPI AbortProc(HDC, ABORTPROC procedure) {
  printer.abort_procedure = procedure;
  return 1;
}
// Looks at the progress box and the main window here because both states are over by the time the
// print command returns: the box is gone and the window enabled again.
int WINAPI StartDocument(HDC, const DOCINFOA* info) {
  char line[64] = "";
  GetDlgItemTextA(app.progress_box, IDC_PRINT_TITLE, line, sizeof line);
  printer.middle_line = line;
  printer.doc_name = info->lpszDocName ? info->lpszDocName : "<none>";
  printer.window_enabled_while_printing = IsWindowEnabled(app.main_window) != 0;
  // Recorded before the result is returned, so a refused start still leaves "doc" in the events.
  printer.events.push_back("doc");
  return printer.start_doc_result;
}
int WINAPI Page(HDC) {
  printer.events.push_back("page");
  return 1;
}
// An x other than 0 puts "x!" into the event, which then matches no expected line. The text is
// taken by its length, so an empty line at the top is recorded as "y=0 " with nothing after the
// blank.
BOOL WINAPI Text(HDC, int x, int y, LPCSTR text, int length) {
  printer.events.push_back("y=" + std::to_string(y) + (x ? " x!" : " ") +
                           std::string(text, length));
  return TRUE;
}
int WINAPI EndOfPage(HDC dc) {
  printer.events.push_back("end");
  // Counts first and compares then: with cancel_on_end_page at 1, the first page's end makes 1 ==
  // 1 and the click is posted.
  if (++printer.end_pages == printer.cancel_on_end_page) {
    // The user presses Cancel while the spooler works; the spooler asks
    // the abort procedure whether to go on.
    PostMessageA(GetDlgItem(app.progress_box, IDCANCEL), BM_CLICK, 0, 0);
    // A nonzero answer means that printing continues. The click was only posted, so it counts only
    // if messages are dispatched before the procedure answers; otherwise "goes on" spoils the
    // expected events.
    if (printer.abort_procedure && printer.abort_procedure(dc, 0)) printer.events.push_back("goes on");
  }
  return 1;
}
int WINAPI EndDocument(HDC) {
  printer.events.push_back("enddoc");
  return 1;
}
BOOL WINAPI Delete(HDC dc) {
  EXPECT_EQ(dc, kPrinterDc());
  ++printer.deleted;
  return TRUE;
}

// Stands in for Caps with a page of no width and no height.
int WINAPI NoPage(HDC, int) { return 0; }

class PrintingTest : public WinQuilletTest {
 protected:
  void SetUp() override {
    // Must come first: the base class sets both tables to its own defaults and would overwrite the
    // fakes installed below.
    WinQuilletTest::SetUp();
    printer = Printer{};
    system_dialogs.print_dlg = FakePrintDlg;
    // Filled by position, so the order here has to follow the members of PrintDevice.
    print_device = PrintDevice{Metrics, Caps, AbortProc, StartDocument, Page,
                               Text,    EndOfPage, EndDocument, Delete};
  }
};

using Events = std::vector<std::string>;

struct Case {
  const char* name;
  const char* text;
  WORD copies;
  // For two copies of a two-page text, true gives the pages as 1 2 1 2 and false as 1 1 2 2, both
  // within a single document.
  bool collate;
  Events events;
};

TEST_F(PrintingTest, PagesLinesAndCopies) {
  // One line more than a page holds, so the copies show how whole pages are ordered.
  const char* four = "l1\r\nl2\r\nl3\r\nl4";
  const Case cases[] = {
      {"OnePage", "l1\r\nl2", 1, true,
       {"doc", "page", "y=0 l1", "y=12 l2", "end", "enddoc"}},
      // One page's worth plus one: the second page holds one line.
      {"PageAndOneLine", four, 1, true,
       {"doc", "page", "y=0 l1", "y=12 l2", "y=24 l3", "end", "page", "y=0 l4", "end",
        "enddoc"}},
      // Longer than the page is wide: cut at 10 characters, nothing wraps.
      {"LongLineCut", "0123456789ABCDEF\r\nnext", 1, true,
       {"doc", "page", "y=0 0123456789", "y=12 next", "end", "enddoc"}},
      {"TabAndSubAsTheyStand", "\tA\x1a", 1, true,
       {"doc", "page", "y=0 \tA\x1a", "end", "enddoc"}},
      {"EmptyDocumentOneEmptyLine", "", 1, true, {"doc", "page", "y=0 ", "end", "enddoc"}},
      {"TwoCollatedCopies", four, 2, true,
       {"doc", "page", "y=0 l1", "y=12 l2", "y=24 l3", "end", "page", "y=0 l4", "end",
        "page", "y=0 l1", "y=12 l2", "y=24 l3", "end", "page", "y=0 l4", "end", "enddoc"}},
      {"TwoUncollatedCopies", four, 2, false,
       {"doc", "page", "y=0 l1", "y=12 l2", "y=24 l3", "end", "page", "y=0 l1", "y=12 l2",
        "y=24 l3", "end", "page", "y=0 l4", "end", "page", "y=0 l4", "end", "enddoc"}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case: the events and the count of deleted contexts would otherwise
    // add up over the loop.
    printer = Printer{};
    printer.copies = c.copies;
    printer.collate = c.collate;
    SetEditorText(c.text);
    // The command is sent, not posted, so the whole print job is over when this returns and the
    // record can be checked at once.
    EXPECT_EQ(Command(IDM_PRINT), 0);
    EXPECT_EQ(printer.events, c.events);
    EXPECT_EQ(printer.deleted, 1);
    EXPECT_TRUE(shown_boxes.empty());
    EXPECT_TRUE(IsWindowEnabled(app.main_window));
    EXPECT_FALSE(printer.window_enabled_while_printing);
    EXPECT_EQ(app.progress_box, nullptr);
  }
}

// The first print writes 3 copies and no collating into the program's record. The second must ask
// with 1 copy and PD_COLLATE again, so nothing of the earlier answers may survive.
TEST_F(PrintingTest, DialogRecordIsFilledAnewEachTime) {
  Start();
  SetEditorText("x");
  printer.copies = 3;
  printer.collate = false;
  Command(IDM_PRINT);
  // Wipes the copy of the first call, so the checks below can only be met by the second.
  printer.dialog = PRINTDLGA{};
  Command(IDM_PRINT);
  EXPECT_EQ(printer.dialog.lStructSize, sizeof(PRINTDLGA));
  EXPECT_EQ(printer.dialog.hwndOwner, app.main_window);
  EXPECT_EQ(printer.dialog.Flags, static_cast<DWORD>(PD_ALLPAGES | PD_COLLATE | PD_RETURNDC));
  EXPECT_EQ(printer.dialog.nCopies, 1);
  EXPECT_EQ(printer.dialog.hDevMode, nullptr);
  EXPECT_EQ(printer.dialog.nFromPage, 0);
}

TEST_F(PrintingTest, CancelledDialogPrintsNothingAndSaysNothing) {
  Start();
  printer.dialog_answers = false;
  Command(IDM_PRINT);
  EXPECT_TRUE(printer.events.empty());
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_TRUE(IsWindowEnabled(app.main_window));
}

TEST_F(PrintingTest, CancelInTheProgressBoxEndsWithTheNotice) {
  // Seven lines at 3 per page would take three pages, so two are still to come when Cancel is
  // pressed at the end of the first.
  WriteBytes("prog.cob", "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7");
  Start(folder_ + "prog.cob");
  printer.cancel_on_end_page = 1;
  Command(IDM_PRINT);
  // The first page is ended, the abort procedure says stop, no more pages.
  EXPECT_EQ(printer.events,
            (Events{"doc", "page", "y=0 l1", "y=12 l2", "y=24 l3", "end", "enddoc"}));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not print file prog.cob"});
  // The flag keeps its value after the job has ended.
  EXPECT_EQ(app.user_abort, 1);
  EXPECT_TRUE(IsWindowEnabled(app.main_window));
  EXPECT_EQ(app.progress_box, nullptr);
  EXPECT_EQ(printer.deleted, 1);
}

// The untitled window's caption starts with "WinQuillet - (un": 10 characters of name, 3 of
// separator and 3 of title make the 16 that are kept. The progress box shows an empty line for it.
TEST_F(PrintingTest, ProgressBoxNamesTheDocument) {
  const struct {
    std::string path;
    const char* middle_line;
    const char* doc_name;  // the caption, cut to 16 characters
  } cases[] = {
      {"", "", "WinQuillet - (un"},
      {"prog.cob", "prog.cob", "WinQuillet - pro"},
  };
  for (const auto& c : cases) {
    Start(c.path.empty() ? "" : folder_ + c.path);
    printer = Printer{};
    Command(IDM_PRINT);
    EXPECT_EQ(printer.middle_line, c.middle_line);
    EXPECT_EQ(printer.doc_name, c.doc_name);
    // Each round creates its own main window, so the old one goes and its updater is waited for
    // before the next Start.
    DestroyWindow(app.main_window);
    StopStatusUpdater(10000);
  }
}

TEST_F(PrintingTest, FailuresOfThePrinterEndWithTheNotice) {
  Start();
  printer.start_doc_result = 0;
  Command(IDM_PRINT);
  EXPECT_EQ(printer.events, Events{"doc"});  // not ended, no page
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not print file (untitled)"});
  EXPECT_TRUE(IsWindowEnabled(app.main_window));
  // The context came from the dialog, so it is deleted although no document was started.
  EXPECT_EQ(printer.deleted, 1);
}

TEST_F(PrintingTest, PageTooSmallForOneLineIsAFailureNotADivisionByZero) {
  Start();
  // Only this entry changes; the other fakes stay, and SetUp installs the whole table anew for the
  // next test.
  print_device.get_device_caps = NoPage;
  Command(IDM_PRINT);
  // Not even "doc" is recorded: the page size is found unusable before the document starts.
  EXPECT_TRUE(printer.events.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not print file (untitled)"});
  EXPECT_TRUE(IsWindowEnabled(app.main_window));
  EXPECT_EQ(printer.deleted, 1);
}

}  // namespace
