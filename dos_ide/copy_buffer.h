// The copy buffer: F5 copies a range of whole lines into it, F6 inserts its
// lines before the cursor line. Both start from E.current_line_number, which
// the command keys set to the cursor line; the buffer keeps its lines after
// an insertion, so F6 can insert them again.
#pragma once

#include <cstdint>
#include <string>

namespace quillet {

// F5: in the central panel, asks "to line: " for the last line e of the
// range and copies lines c to e (c = E.current_line_number) into entries 0
// on. e = c copies one line, e = c - 1 empties the buffer; e below c - 1 is
// error 9 and leaves the buffer as it was. A typed text that is not a
// number is asked for again; a number outside the 16-bit range is error 6.
void CopyToBuffer();

// F6: the buffer's lines stand at lines c to c + n - 1, the former lines c
// onwards after them, and the last line number grows by n. When the text
// line table cannot take them (last line number + n + 1 beyond 5000) it is
// error 9, and the document is left as it was.
void InsertBuffer();

// Entry k of the copy buffer (0 to 5000); another index is error 9.
std::string& CopyBufferEntry(int k);

} // namespace quillet
