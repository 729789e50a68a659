// The screen field editor on the headless machine with scripted keys: the
// terminator codes, REQUIRED, AUTO-SKIP, calculator entry, Delete, SECURE,
// UPDATE and the bell for refused keys.
#include "program_fixture.h"

namespace {

using namespace cobolrt_test;

// These values go into the f argument of accept_field. Those on the next line go into g, and the
// two sets overlap (kScreen and kUpdate are both 0x10), so a flag passed in the wrong argument
// compiles and means something else.
constexpr unsigned kScreen = 0x10, kRequired = 0x20, kNumeric = 0x40, kAt = 0x08 | 0x02;  // line and column given
constexpr unsigned kSecure = 0x02, kFull = 0x04, kAutoSkip = 0x08, kUpdate = 0x10, kSpaceFill = 0x40;
// row_text counts rows from 0, so field_row reads row 4, and a field at column 10 has nine blanks
// before it.
constexpr unsigned kRow = 5, kColumn = 10;  // where the fields are (1-based)

struct Key {
  uint8_t ch = 0, scan = 0;  // scan set: an extended key
};
Key ch(uint8_t c) { return {c, 0}; }
Key ext(uint8_t scan) { return {0, scan}; }
std::vector<Key> text(const std::string& s) {
  std::vector<Key> keys;
  for (unsigned char c : s) keys.push_back(ch(c));
  return keys;
}
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FieldEditor : public ProgramTest {
protected:
  // One screen ACCEPT into items + 0 at row 5, column 10, then the
  // terminator code into items + 40.
  Outcome accept_field(unsigned size, unsigned f, unsigned g, const std::vector<Key>& keys_typed,
                       const std::string& before = "") {
    headless = true;
    // The script is captured by value because the callback is stored and run later. A nonzero scan
    // sends an extended key, otherwise ch is pressed.
    keys = [keys_typed](pc::HeadlessBackend& k) {
      for (const Key& key : keys_typed) {
        if (key.scan) k.press_extended(key.scan);
        else k.press(pc::DosKey{key.ch, 0});
      }
    };
    return run(program(before + " line 1\n" + accept(0x1000, size, kScreen | kAt | f, g, kRow << 8 | kColumn) +
                       accept_from(5, 0x1028) + " line 2\n stop\n"));
  }
  std::string item(size_t n) const { return bytes_at(data(0x868), n); }
  std::string code() const { return bytes_at(data(0x868 + 40), 2); }
  std::string field_row() const { return row_text(kRow - 1); }
};

TEST_F(FieldEditor, TerminatorCodes) {
  struct Case {
    const char* name;
    Key key;
    std::string code;
  };
  // F1 to F10 give their number plus one, with Shift or without: scan codes 0x3B and 0x54 both
  // give 02, 0x44 and 0x5D both give 11.
  const Case cases[] = {
      {"Esc", ch(0x1B), "01"},        {"Shift-Tab", ext(0x0F), "99"}, {"Enter", ch('\r'), "00"},
      {"Tab", ch('\t'), "00"},        {"Ctrl-Enter", ch('\n'), "00"}, {"F1", ext(0x3B), "02"},
      {"F10", ext(0x44), "11"},       {"Shift-F10", ext(0x5D), "11"}, {"Shift-F1", ext(0x54), "02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r = accept_field(5, 0, kSpaceFill, text("AB") + std::vector<Key>{c.key});
    EXPECT_FALSE(r.input_exhausted);
    EXPECT_EQ(r.lines, (std::vector<int>{1, 2}));
    EXPECT_EQ(item(5), "AB   ");
    EXPECT_EQ(code(), c.code);
  }
}

TEST_F(FieldEditor, RequiredRingsAndWaitsUntilAKeyIsTyped) {
  // The first Enter comes before any data and is refused with one bell. After X the second Enter
  // is taken.
  Outcome r = accept_field(5, kRequired, kSpaceFill, text("\r") + text("X\r"));
  EXPECT_FALSE(r.input_exhausted);
  EXPECT_EQ(item(5), "X    ");
  EXPECT_EQ(pc::HeadlessBackend::of(*machine).tones().size(), 1u) << "the bell for the first Enter";
  Outcome only_enter = accept_field(5, kRequired, kSpaceFill, text("\r"));
  EXPECT_TRUE(only_enter.input_exhausted) << "still waiting for a key";
}

TEST_F(FieldEditor, RequiredSignedNumericWithUpdateTakesEnter) {
  // Size 3 | 0x20 is three digits plus a sign, four characters in the item. Enter alone is enough
  // here despite REQUIRED, and the old value stays.
  Outcome r = accept_field(3 | 0x20, kRequired | kNumeric, kUpdate, text("\r"), text_at(0, "042-"));
  EXPECT_FALSE(r.input_exhausted);
  EXPECT_EQ(item(4), "042-");
  EXPECT_EQ(pc::HeadlessBackend::of(*machine).tones().size(), 0u);
}

TEST_F(FieldEditor, AutoSkipEndsWhenTheFieldIsFull) {
  // The script holds no Enter: the third character itself ends the field, with the same code 00 as
  // Enter.
  Outcome r = accept_field(3, 0, kSpaceFill | kAutoSkip, text("XYZ"));
  EXPECT_FALSE(r.input_exhausted);
  EXPECT_EQ(r.lines, (std::vector<int>{1, 2}));
  EXPECT_EQ(item(3), "XYZ");
  EXPECT_EQ(code(), "00");
  EXPECT_EQ(field_row(), std::string(kColumn - 1, ' ') + "XYZ");
}

TEST_F(FieldEditor, CalculatorEntry) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::string item;
  };
  // The item has three integer digits and two decimals with no point stored, so 12.5 becomes
  // 012.50, held as 01250. In 1234.56 the 4 finds the integer part full and is dropped, giving
  // 12356.
  const unsigned size = 5 | 2 << 6;  // five digits, two decimal places
  const Case cases[] = {
      {"1, 2, point, 5", text("12.5\r"), "01250"},
      {"Delete after 1, 2", text("12") + std::vector<Key>{ch(0x08)} + text("\r"), "00100"},
      {"digits past the integer part wait for the point", text("1234.56\r"), "12356"},
      {"fraction digits past the field are refused", text(".987\r"), "00098"},
      {"a letter is refused", text("1A2\r"), "01200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r = accept_field(size, kNumeric, 0, c.keys);
    EXPECT_FALSE(r.input_exhausted);
    EXPECT_EQ(item(5), c.item);
  }
  // On the screen the digits stand right-aligned before the point.
  accept_field(size, kNumeric, 0, text("12.5\r"));
  EXPECT_EQ(field_row(), std::string(kColumn - 1, ' ') + " 12.5");
}

TEST_F(FieldEditor, SecureShowsAsterisks) {
  Outcome r = accept_field(4, 0, kSecure | kSpaceFill, text("ab\r"));
  EXPECT_EQ(item(4), "ab  ");
  // Only the display is masked and shifted: the item holds the typed letters from the left, padded
  // with blanks.
  EXPECT_EQ(field_row(), std::string(kColumn - 1, ' ') + "  **") << "redrawn right-aligned";
  EXPECT_EQ(field_row().find('a'), std::string::npos);
}

TEST_F(FieldEditor, FullRefusesTerminatorsUntilTheFieldIsFull) {
  // The Enter after A is refused with the one bell counted below. B and C fill the field, so the
  // last Enter is accepted.
  Outcome r = accept_field(3, 0, kFull | kSpaceFill, text("A\rBC\r"));
  EXPECT_FALSE(r.input_exhausted);
  EXPECT_EQ(item(3), "ABC");
  EXPECT_EQ(pc::HeadlessBackend::of(*machine).tones().size(), 1u);
}

TEST_F(FieldEditor, UpdateStartsFromTheItem) {
  // Alphanumeric: editable over its whole length; Right moves within it.
  Outcome r = accept_field(4, 0, kUpdate | kSpaceFill, std::vector<Key>{ext(0x4D)} + text("Z\r"), text_at(0, "ABCD"));
  EXPECT_EQ(item(4), "AZCD");
  // Numeric: the first digit starts a fresh entry.
  Outcome n = accept_field(4, kNumeric, kUpdate, text("7\r"), text_at(0, "1234"));
  // Typing 7 discards 1234, and the places after it are filled with zeros.
  EXPECT_EQ(item(4), "7000") << "left to right: no decimal places, no calculator entry";
}

TEST_F(FieldEditor, SignedFieldTakesTheSignKeys) {
  Outcome r = accept_field(3 | 0x20, kNumeric, 0, text("12-\r"));
  EXPECT_EQ(item(4), "120-");
  // The minus is refused with a bell and the entry goes on, so 1 and 2 still become 120.
  Outcome unsigned_field = accept_field(3, kNumeric, 0, text("1-2\r"));
  EXPECT_EQ(item(3), "120") << "no sign keys in an unsigned field";
  EXPECT_EQ(pc::HeadlessBackend::of(*machine).tones().size(), 1u);
}

}  // namespace
