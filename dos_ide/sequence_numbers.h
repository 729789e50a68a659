// The sequence-number area of COBOL source: columns 1 to 6 of each line.
// Both commands work in place on lines 1 to the last line number, character
// by character: on a line of length L only the first min(6, L) characters
// are replaced, so no line grows and an empty line stays empty.
#pragma once

#include <string>

namespace quillet {

// Alt-F2: line i gets its number right-aligned to column 4 and two blanks
// ("   12  "), cut to the line's length. Nothing is done past line 9999.
void Renumber();

// Alt-F3: the area is blanked.
void RemoveNumbers();

// The sequence field of line i: the digits of i and two blanks, filled
// with blanks in front to 6 characters.
std::string SequenceField(int line);

} // namespace quillet
