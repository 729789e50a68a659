// DISPLAY on the headless screen, in a pipe (the stream console), and upon
// the printer.
#include <filesystem>
#include <fstream>

#include "program_fixture.h"

namespace {

using namespace cobolrt_test;

class ConsoleDisplay : public ProgramTest {};

constexpr unsigned kEndOfLine = 0x10, kErase = 0x08, kPrinter = 0x01;

TEST_F(ConsoleDisplay, WithoutEndOfLineTheNextDisplayContinuesTheLine) {
  headless = true;
  Outcome r = run(program(text_at(0, "ABCDEF") + display(0x1000, 3, 0) + display(0x1003, 3, kEndOfLine) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  // Output begins on the last row; the end of the line scrolled it up.
  EXPECT_EQ(row_text(23), "ABCDEF");
  EXPECT_EQ(row_text(24), "");
  EXPECT_EQ(machine->video.cursor_row(), 24);
  EXPECT_EQ(machine->video.cursor_column(), 0);
}

TEST_F(ConsoleDisplay, InAPipeTheSameDisplaysAreOneLine) {
  Outcome r = run(program(text_at(0, "ABCDEF") + display(0x1000, 3, 0) + display(0x1003, 3, kEndOfLine) +
                          display(0x1000, 2, kEndOfLine) + " stop\n"));
  EXPECT_EQ(r.output, "ABCDEF\r\nAB\r\n");
}

// Positions from the literals and from base slot 15 (line at offset 4,
// column at offset 6, low bytes of big-endian words); 0 keeps the current
// row or column.
TEST_F(ConsoleDisplay, PositionsFromLiteralsAndVariables) {
  struct Case {
    unsigned flags, position;
    int line, column;  // where the text lands, 1-based
  };
  const Case cases[] = {
      {8 | 2, 0x050A, 5, 10},  // line 5 column 10
      {4 | 1, 0x0000, 3, 7},   // both from the variables
      {8 | 4 | 2 | 1, 0x0102, 4, 9},  // literal plus variable
      {2, 0x0014, 25, 20},     // column only: the current (last) row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    headless = true;
    const std::string vars = ".data\n.org scratch + 4\n.word 3, 7\n.code\n";
    Outcome r = run(program(vars + text_at(0, "XYZ") + display(0x1000, 3, kEndOfLine, c.flags, c.position) + " stop\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(row_text(c.line - 1), std::string(size_t(c.column - 1), ' ') + "XYZ");
    EXPECT_EQ(machine->video.cursor_row(), c.line - 1) << "a positioned DISPLAY does not end the line";
  }
}

TEST_F(ConsoleDisplay, EraseClearsFromThePositionToTheEndOfTheScreen) {
  headless = true;
  keys = [this](pc::HeadlessBackend&) {
    for (int row = 0; row < 25; ++row)
      for (int c = 0; c < 80; ++c) machine->video.put(row, c, '#', 0x07);
  };
  Outcome r = run(program(text_at(0, "HI") + display(0x1000, 2, kErase, 8 | 2, 0x0A05) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(row_text(8), std::string(80, '#'));
  EXPECT_EQ(row_text(9), "####HI");
  EXPECT_EQ(row_text(10), "");
  EXPECT_EQ(row_text(24), "");
}

// In a pipe, positioned output is one line per row change, in the order
// of the writes.
TEST_F(ConsoleDisplay, PositionedOutputInAPipe) {
  Outcome r = run(program(text_at(0, "ABCD") + display(0x1000, 1, 0, 8 | 2, 0x0301) +
                          display(0x1001, 1, 0, 8 | 2, 0x0350) + display(0x1002, 1, 0, 8 | 2, 0x0701) +
                          display(0x1003, 1, kEndOfLine) + " stop\n"));
  EXPECT_EQ(r.output, "AB\r\nCD\r\n");
}

TEST_F(ConsoleDisplay, StopLiteralWaitsForEnter) {
  input = "ignored\n";
  Outcome r = run(program(text_at(0, "PRESS ENTER") + " line 1\n" + display_stop(0x1000, 11) + " line 2\n stop\n"));
  EXPECT_EQ(r.lines, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.output, "PRESS ENTER\r\n\r\n");
  input = "";
  Outcome ended = run(program(text_at(0, "PRESS ENTER") + " line 1\n" + display_stop(0x1000, 11) + display_stop(0x1000, 11) +
                              " line 2\n stop\n"));
  EXPECT_EQ(ended.lines, (std::vector<int>{1})) << "with the input at its end the run stops, as at Ctrl-Break";
}

TEST_F(ConsoleDisplay, UponPrinterMakesEightyCharacterLines) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / ("cobolrt_printer_" + std::to_string(::getpid()));
  fs::remove(file);
  options.lpt1 = file.string();
  std::string text;
  for (int i = 0; i < 100; ++i) text += char('A' + i % 26);
  Outcome r = run(program(text_at(0, text) + text_at(100, "XY  ") + display(0x1000, 100, kPrinter | kEndOfLine) +
                          display(0x1064, 4, kPrinter) + display(0x1064, 0, kPrinter | kEndOfLine) +
                          display(0x1064, 0, kPrinter | kEndOfLine) + " stop\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "") << "nothing on the screen";
  machine->printer.close();  // the job is handed on
  std::ifstream in(file, std::ios::binary);
  std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(file);
  EXPECT_EQ(printed, text.substr(0, 80) + "\r\n" + text.substr(80) + "\r\nXY\r\n")
      << "an empty buffer prints nothing; trailing spaces are not printed";
}

}  // namespace
