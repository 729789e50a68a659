// The editor state's tables.
#include "state.h"

#include "quillet_fixture.h"
#include "basic_runtime.h"

namespace quillet {
namespace {

// Checks that CreateTables fills the shared editor state E with fresh, empty tables and clears
// values left from earlier work, and that TextLine and MacroText refuse an index outside those
// tables.
TEST(EditorState, CreateTablesMakesEmptyTablesAndResetsTheState) {
  E.top_line = 7;
  E.fcb_check_done = 1;
  E.current_file_name = "OLD.COB";
  CreateTables();
  EXPECT_EQ(E.text_line_table.size(), 5001u);
  EXPECT_EQ(E.macro_text_table.size(), 32u);
  EXPECT_EQ(E.top_line, 0);
  EXPECT_EQ(E.fcb_check_done, 0);
  EXPECT_EQ(E.current_file_name, "");
  for (const std::string& line : E.text_line_table) EXPECT_TRUE(line.empty());
}

TEST(EditorState, IndexesOutsideTheTablesAreError9) {
  CreateTables();
  struct Case { bool text; int index; bool ok; };
  // The last valid indexes are 5000 and 31, one below the table sizes 5001 and 32; the next index
  // and -1 must throw.
  const Case cases[] = {{true, 0, true},   {true, 5000, true}, {true, 5001, false},
                        {true, -1, false}, {false, 0, true},   {false, 31, true},
                        {false, 32, false}, {false, -1, false}};
  for (const Case& c : cases) {
    try {
      (c.text ? TextLine(c.index) : MacroText(c.index)) = "x";
      EXPECT_TRUE(c.ok) << c.index;
    } catch (const RuntimeError& e) {
      EXPECT_FALSE(c.ok) << c.index;
      EXPECT_EQ(e.code(), code::kSubscriptOutOfRange);
    }
  }
}

} // namespace
} // namespace quillet
