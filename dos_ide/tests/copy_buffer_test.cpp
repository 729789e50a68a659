// F5 and F6: copying a range of lines into the copy buffer and inserting it.
#include "copy_buffer.h"

#include <string>
#include <vector>

#include "quillet_fixture.h"
#include "basic_runtime.h"
#include "state.h"

namespace quillet {
namespace {

using testing::QuilletTest;

// Tests copying a range of lines into the copy buffer and inserting them before another line. Both
// steps take their line from E.current_line_number, which the helpers set before each call; the
// copy reads the end of the range from the scripted keys, so these are queued first. The buffer
// and its count outlive a call, so an insert depends on the last copy that succeeded. Errors
// arrive as RuntimeError and are checked by code. The last test goes the same way through the real
// editor.
class CopyBuffer : public QuilletTest {
protected:
  // Lines "L1" to "Ln".
  void Document(int n) {
    // Each line carries its own number, so after a shift its text still tells where it came from.
    for (int i = 1; i <= n; ++i) TextLine(i) = "L" + std::to_string(i);
    E.last_line_number = int16_t(n);
  }
  void Copy(int from, const std::string& typed) {
    E.current_line_number = int16_t(from);
    keys().type(typed);
    CopyToBuffer();
  }
  void Insert(int at) {
    E.current_line_number = int16_t(at);
    InsertBuffer();
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int i = 1; i <= E.last_line_number; ++i) out.push_back(TextLine(i));
    return out;
  }
  // Entries count from 0, unlike text lines, and only the first copy_buffer_count are read.
  std::vector<std::string> Buffer() {
    std::vector<std::string> out;
    for (int k = 0; k < E.copy_buffer_count; ++k) out.push_back(CopyBufferEntry(k));
    return out;
  }
  // Returns 0 when nothing is thrown, so comparing with an expected code also fails if the error
  // does not come.
  static int16_t CodeOf(void (*f)()) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.code();
    }
    return 0;
  }
};

// typed is the whole key script, with refused entries and the Enter after each.
struct CopyCase {
  int from;
  std::string typed;
  std::vector<std::string> buffer;
};

TEST_F(CopyBuffer, CopiesTheRangeFromTheCurrentLineToTheLineTyped) {
  // The count is end - start + 1: 12 - 10 + 1 = 3, and 9 - 10 + 1 = 0. In the last case "abc", an
  // empty entry and "4x" are refused before 4 is taken.
  const CopyCase cases[] = {
      {10, "12\r", {"L10", "L11", "L12"}},
      {10, "10\r", {"L10"}},
      {10, "9\r", {}},                        // c - 1 empties the buffer
      {10, " 11.4 \r", {"L10", "L11"}},       // rounded, blanks around it allowed
      {10, "10.5\r", {"L10"}},                // halves go to the even number
      {14, "16\r", {"L14", "L15", ""}},       // beyond the text: empty entries
      {3, "abc\r\r4x\r4\r", {"L3", "L4"}},   // not a number: asked again
  };
  for (const CopyCase& c : cases) {
    CreateTables();
    Document(15);
    Copy(10, "12\r");  // a longer copy before, whose entries must not stay
    Copy(c.from, c.typed);
    EXPECT_EQ(Buffer(), c.buffer) << c.from << " to " << c.typed;
    for (int k = int(c.buffer.size()); k < 3; ++k)
      EXPECT_EQ(CopyBufferEntry(k), "") << c.typed << " entry " << k;
    EXPECT_EQ(Lines().size(), 15u) << "the document is not touched";
  }
}

TEST_F(CopyBuffer, AskingShowsThePanelInBlueOnLightGrey) {
  color(7, 1);
  cls();
  Document(12);
  Copy(10, "12\r");
  EXPECT_EQ(Row(8).substr(19, 40), std::string(40, ' '));
  // 0x71 is blue on light grey. Columns 20 to 59 of the panel have it, while column 60 still has
  // the screen's 0x17.
  EXPECT_EQ(Attribute(8, 20), 0x71);
  EXPECT_EQ(Attribute(17, 59), 0x71);
  EXPECT_EQ(Attribute(17, 60), 0x17);
  // The number has a blank on each side, as BASIC prints it, hence the two blanks before 10.
  EXPECT_EQ(Row(11).substr(24, 32), "Copying to buffer from line  10 ");
  EXPECT_EQ(Row(14).substr(24, 11), "to line: 12");
  EXPECT_EQ(current_attribute(), 0x17);  // 7 / 1 again
}

TEST_F(CopyBuffer, AnEndBeforeTheLineAboveIsError9AndKeepsTheBuffer) {
  Document(15);
  Copy(10, "12\r");
  E.current_line_number = 10;
  // 5 - 10 + 1 = -4, a negative count. An end of 9 gives 0 and is allowed, so the error starts one
  // line further up.
  keys().type("5\r");
  EXPECT_EQ(CodeOf(CopyToBuffer), code::kSubscriptOutOfRange);
  EXPECT_EQ(Buffer(), (std::vector<std::string>{"L10", "L11", "L12"}));
}

TEST_F(CopyBuffer, ANumberOutsideSixteenBitsIsOverflow) {
  Document(3);
  E.current_line_number = 1;
  // 40000 is above 32767, the largest signed 16-bit number.
  keys().type("40000\r");
  EXPECT_EQ(CodeOf(CopyToBuffer), code::kOverflow);
  EXPECT_EQ(E.copy_buffer_count, 0);
}

TEST_F(CopyBuffer, InsertPutsTheLinesBeforeTheCurrentLine) {
  Document(15);
  Copy(10, "12\r");
  Insert(2);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"L1", "L10", "L11", "L12", "L2", "L3"}));
  EXPECT_EQ(lines.back(), "L15");
  EXPECT_EQ(E.copy_buffer_count, 3) << "the buffer keeps its lines";
}

TEST_F(CopyBuffer, InsertTwiceInsertsTheSameLinesTwice) {
  Document(5);
  Copy(4, "5\r");
  Insert(2);
  // The second insert goes in front of the first one. It gives the same lines although the
  // originals have moved down, since the buffer holds their text and not their positions.
  Insert(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L1", "L4", "L5", "L4", "L5", "L2", "L3", "L4",
                                               "L5"}));
}

TEST_F(CopyBuffer, InsertBeforeAnyCopyAndAfterAnEmptyingCopyChangesNothing) {
  Document(5);
  Insert(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5"}));
  Copy(3, "2\r");
  Insert(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5"}));
}

TEST_F(CopyBuffer, InsertThatWouldPassLine5000IsRefusedWithTheDocumentIntact) {
  Document(3);
  Copy(1, "2\r");
  // last + n + 1 = 5000 still fits.
  E.last_line_number = 4997;
  TextLine(4997) = "end";
  Insert(4997);
  EXPECT_EQ(E.last_line_number, 4999);
  EXPECT_EQ(TextLine(4999), "end");
  EXPECT_EQ(TextLine(4997), "L1");
  // One more line would be too many: nothing moves.
  E.last_line_number = 4998;
  TextLine(4998) = "last";
  TextLine(4999) = "";
  auto insert_at_4000 = [] {
    E.current_line_number = 4000;
    InsertBuffer();
  };
  try {
    insert_at_4000();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), code::kSubscriptOutOfRange);
  }
  EXPECT_EQ(E.last_line_number, 4998);
  EXPECT_EQ(TextLine(4998), "last");
  EXPECT_EQ(TextLine(4999), "");
  // A partly done insert would have put "L1" here, so the limit is checked before any line moves.
  EXPECT_EQ(TextLine(4000), "");
}

} // namespace
} // namespace quillet

#include "startup.h"

namespace quillet {
namespace {

// Through the editor: F5, then Esc at "to line:" cancels the copy; the
// buffer keeps what an earlier copy put there.
TEST_F(QuilletTest, EscCancelsTheCopyPrompt) {
  Scratch();
  WriteFile("C.COB", "one\r\ntwo\r\nthree\r\n");
  const uint8_t kF5 = uint8_t(pc::scan::kF1 + 4), kF6 = uint8_t(pc::scan::kF1 + 5);
  keys().press_extended(kF5);
  keys().type("2\r");              // lines 1 to 2 into the buffer
  keys().press_extended(kF5);
  // No Enter follows, so Esc meets a half typed number. Had it been taken, the count below would
  // be 3.
  keys().type("3");
  keys().press(pc::DosKey{27, 0});  // Esc: no copy
  keys().press_extended(kF6);       // the earlier two lines go in
  keys().pause_ms(1);
  EXPECT_THROW(RunQuillet("C.COB"), pc::InputExhausted);
  EXPECT_EQ(E.copy_buffer_count, 2);
  EXPECT_EQ(TextLine(1), "one");
  EXPECT_EQ(TextLine(2), "two");
  EXPECT_EQ(TextLine(3), "one");
  // 6 and not 5, because after a load the count is one past the three lines of the file: 4 + 2.
  EXPECT_EQ(E.last_line_number, 6);
  EXPECT_EQ(Row(14).find("to line:"), std::string::npos) << "back in the editor";
}

} // namespace
} // namespace quillet
