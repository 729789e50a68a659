#include "print.h"

#include <string>

#include "basic_runtime.h"
#include "state.h"

namespace quillet {

namespace {

constexpr std::string_view kLeftMargin = "          ";  // 10 blanks
constexpr char kFormFeed = 0x0C;
constexpr char kSingleLine = char(0xC4);

void ShowPrintPanel() {
  color(1, 7);
  for (int row = 8; row <= 17; ++row) print_at(row, 20, std::string(40, ' '));
  print_at(8, 32, "PRINT DOCUMENT");
  print_at(9, 20, std::string(40, kSingleLine));
  print_at(11, 25, "Output to " + std::string(kPrinterDevice));
  print_at(13, 25, "Prepare your printer and press");
  print_at(14, 25, "ENTER to print or press ESCAPE");
  print_at(15, 25, "to abandon print operation...");
}

// A key that is neither Enter nor Esc: five falling tones.
void RefusalTones() {
  sound(50, 0.1);
  for (unsigned hz : {1000u, 500u, 100u, 50u}) sound(hz, 0.5);
}

} // namespace

bool IsEndOfPrintMarker(std::string_view line) {
  return rtrim(line) == "$ENDTYPE";
}

void PrintSource() {
  ShowPrintPanel();
  std::string key = wait_key();
  if (key == std::string(1, kEsc)) return;
  if (key != std::string(1, kEnter)) {
    RefusalTones();
    return;
  }
  int16_t printer = freefile();
  open_file(kPrinterDevice, FileMode::kOutput, printer);
  bool form_feed = true;
  for (int i = 1; i <= E.last_line_number; ++i) {
    const std::string& line = TextLine(i);
    if (IsEndOfPrintMarker(line)) {
      form_feed = false;
      break;
    }
    print_file(printer, std::string(kLeftMargin) + line);
    if (inkey() == std::string(1, kEsc)) break;  // other keys are read and dropped
  }
  if (form_feed) print_file(printer, std::string(1, kFormFeed));
  close_file(printer);
}

} // namespace quillet
