// Screens as text, for tests (namespace pc::screen_dump, apart from
// ::testing so that tests inside namespace pc can name both): the 80 x 25
// text page as 25 lines of glyphs (code page 437 shown as UTF-8) and as 25
// lines of attributes (two hex digits per cell), and their comparison with
// expected files, so that a screen worth pinning is kept as a file beside
// the tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "machine.h"

namespace pc::screen_dump {

// 25 lines of 80 glyphs, each ended by "\n". Trailing blanks are kept, so
// every line is the full row.
std::string text_dump(const Memory& memory);
std::string text_dump(const Machine& machine);

// 25 lines of 160 hex digits (upper case), each ended by "\n".
std::string attribute_dump(const Memory& memory);
std::string attribute_dump(const Machine& machine);

// The whole screen in one file: the text dump, a line "--", then the
// attribute dump.
std::string full_dump(const Machine& machine);

// One row of the page as UTF-8, trailing blanks removed (row 0-based).
std::string row_text(const Machine& machine, int row);
// One row (0-based) as its 80 code page 437 bytes, blanks kept.
std::string row_bytes(const Machine& machine, int row);

// Compares a dump with the expected file at path. A mismatch names the
// first line that differs and shows both. With KIT_UPDATE_EXPECTED=1 in
// the environment the file is written instead (to pin a new screen), and
// the check passes only if the file could be written.
::testing::AssertionResult matches_expected_file(const std::string& actual,
                                                 const std::string& path);

} // namespace pc::screen_dump
