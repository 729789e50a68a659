// Printing the document on LPT1.
#pragma once

#include <string_view>

namespace quillet {

// Alt-F4's procedure (the command opens the central panel before it and
// closes it after). Shows the print panel and waits for a key: Esc
// returns, Enter prints, any other key sounds five tones and returns.
// Printing sends each line, after a left margin of 10 blanks, with CR LF,
// then a form feed line; it stops early at the end-of-print marker (no
// form feed then) or when Esc is pressed between lines (the form feed is
// still sent). A device error of the printer is a run-time error with its
// code; the lines already sent stay sent.
void PrintSource();

// A line whose text without trailing blanks is exactly "$ENDTYPE".
bool IsEndOfPrintMarker(std::string_view line);

inline constexpr std::string_view kPrinterDevice = "LPT1:";

} // namespace quillet
