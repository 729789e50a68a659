// PrintSource against printers the test controls: a file, /dev/full (out of
// paper), a file in a missing folder (not ready) and a command that fails.
#include "print.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "startup.h"
#include "state.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::QuilletTest;

constexpr const char* kMargin = "          ";

class Print : public QuilletTest {
protected:
  // The base SetUp has to come first: Scratch() needs a machine to change the directory of.
  // UsePrinter then replaces that machine by one with the printer attached.
  void SetUp() override {
    QuilletTest::SetUp();
    printer_ = Scratch() / "lpt1.out";
    UsePrinter(printer_.string());
  }
  // Builds a new machine and new tables, so call it before filling in a document or queuing keys.
  void UsePrinter(const std::string& lpt1) {
    pc::MachineOptions options;
    options.lpt1 = lpt1;
    Rebuild(options);
    color(7, 1);
    cls();
  }
  void Document(const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) TextLine(int(i + 1)) = lines[i];
    E.last_line_number = int16_t(lines.size());
  }
  // Binary mode keeps CR, LF and form feed as sent. A printer file that was never made reads as an
  // empty string.
  std::string Printed() {
    std::ifstream in(printer_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Alt-F4 on the lines L1 to L3, marked modified, through the start-up
  // (which makes the tables), so that a printer error reaches the run-time
  // error screen; returns the message row seen after it.
  std::string PrintThroughErrorScreen() {
    // The lambdas below capture nothing, so the row travels through a static. It is reset on each
    // call, and the placeholder comes back if the error screen never ran.
    static std::string seen;
    seen = "(no error screen)";
    StartUp(
        "",
        [](std::string_view) {
          for (int i = 1; i <= 3; ++i) TextLine(i) = "L" + std::to_string(i);
          E.last_line_number = 3;
          E.modified = 1;
          RunCommand(107);
        },
        [] { seen = testing::RowText(quillet::machine(), 10); });
    return seen;
  }
  fs::path printer_;
};

struct PrintCase {
  std::vector<std::string> lines;
  std::string printed;
};

TEST_F(Print, EnterSendsTheLinesWithTheirMarginAndAFormFeed) {
  const std::string m = kMargin;
  // $ENDTYPE ends the printing only in capitals, from column 1 and with nothing but blanks after
  // it; then neither that line nor a form feed is sent. The other spellings print as ordinary
  // text.
  const PrintCase cases[] = {
      {{"L1", "L2  ", "L3"}, m + "L1\r\n" + m + "L2  \r\n" + m + "L3\r\n\f\r\n"},
      {{"L1", "$ENDTYPE   ", "L3"}, m + "L1\r\n"},                       // no form feed
      {{"$ENDTYPE"}, ""},
      {{"L1", "$endtype", "L3"}, m + "L1\r\n" + m + "$endtype\r\n" + m + "L3\r\n\f\r\n"},
      {{" $ENDTYPE", "L2"}, m + " $ENDTYPE\r\n" + m + "L2\r\n\f\r\n"},
      {{"$ENDTYPEX"}, m + "$ENDTYPEX\r\n\f\r\n"},
      {{}, "\f\r\n"},
  };
  for (const PrintCase& c : cases) {
    // Output left by the previous case would spoil the next one, above all the case that expects
    // nothing printed.
    fs::remove(printer_);
    CreateTables();
    Document(c.lines);
    keys().type("\r");
    PrintSource();
    EXPECT_EQ(Printed(), c.printed) << (c.lines.empty() ? "" : c.lines[0]) << " ...";
    EXPECT_TRUE(keys().tones().empty());
  }
}

TEST_F(Print, ThePanelAsksBeforePrinting) {
  Document({"L1"});
  keys().press(pc::DosKey{27, 0});
  PrintSource();
  ExpectScreen("print_panel");
  EXPECT_EQ(Row(8).substr(31, 14), "PRINT DOCUMENT");
  EXPECT_EQ(Row(9).substr(19, 40), std::string(40, '\xC4'));
  EXPECT_EQ(Row(11).substr(24, 15), "Output to LPT1:");
  // 0x71 is blue on light grey, the reverse of the 0x17 that color(7, 1) sets for the screen.
  EXPECT_EQ(Attribute(15, 25), 0x71);
  EXPECT_FALSE(fs::exists(printer_)) << "Esc prints nothing";
  EXPECT_TRUE(keys().tones().empty());
}

TEST_F(Print, ALetterAtThePromptSoundsFiveTonesAndPrintsNothing) {
  Document({"L1", "L2"});
  // One ordinary key and one extended key, whose character code is 0, must be refused alike.
  for (pc::DosKey key : {pc::DosKey{'a', 0}, pc::DosKey{0, pc::scan::kF1}}) {
    // Tones pile up over the loop, so they are cleared for each key to be compared with exactly
    // five.
    keys().clear_tones();
    keys().press(key);
    PrintSource();
    using Tone = pc::HeadlessBackend::Tone;
    EXPECT_EQ(keys().tones(), (std::vector<Tone>{
                                  {50, 0.1}, {1000, 0.5}, {500, 0.5}, {100, 0.5}, {50, 0.5}}));
    EXPECT_FALSE(fs::exists(printer_));
  }
}

TEST_F(Print, EscBetweenLinesStopsAfterTheLineButSendsTheFormFeed) {
  Document({"L1", "L2", "L3"});
  keys().type("\r");
  // Enter answers the panel; Esc stays queued and is first seen after L1 has gone out. Unlike
  // $ENDTYPE, this way of stopping still ejects the page.
  keys().press(pc::DosKey{27, 0});
  PrintSource();
  EXPECT_EQ(Printed(), std::string(kMargin) + "L1\r\n\f\r\n");
}

TEST_F(Print, OtherKeysDuringPrintingAreReadAndIgnored) {
  Document({"L1", "L2", "L3"});
  keys().type("\rxy");
  PrintSource();
  EXPECT_EQ(Printed(), std::string(kMargin) + "L1\r\n" + kMargin + "L2\r\n" + kMargin + "L3\r\n\f\r\n");
  // An empty script proves that x and y were taken during printing and not left for the editor.
  EXPECT_TRUE(keys().script_done());
}

TEST_F(Print, DeviceErrorsReachTheErrorScreenAndKeepTheDocument) {
  // /dev/full opens but refuses every write, while the path in a missing folder already fails to
  // open, so the two cases fail at different steps.
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/full", "NO PAPER "},
      {(Scratch() / "no-such-folder" / "lpt1.out").string(), "DISK IS NOT READY "},
  };
  for (const auto& [lpt1, message] : cases) {
    UsePrinter(lpt1);
    keys().type("\r");
    std::string row = PrintThroughErrorScreen();
    // The border character \xBA on both sides pins the complete message, not just a part of it.
    EXPECT_NE(row.find("\xBA " + message + "  \xBA"), std::string::npos) << lpt1 << ": " << row;
    EXPECT_EQ(E.last_line_number, 3) << lpt1;
    EXPECT_EQ(TextLine(2), "L2") << lpt1;
    EXPECT_EQ(E.modified, 1) << lpt1;
  }
}

TEST_F(Print, AFailingPrinterCommandIsADeviceError) {
  // A leading bar makes the printer a command; false reads nothing and exits with status 1.
  UsePrinter("|false");
  keys().type("\r");
  std::string row = PrintThroughErrorScreen();
  EXPECT_NE(row.find("DEVICE I/O "), std::string::npos) << row;
}

} // namespace
} // namespace quillet
