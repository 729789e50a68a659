// Code page 437, the character set of the PC's text screen, and its glyphs
// in Unicode. Every one of the 256 codes has a glyph, the control codes
// 01h-1Fh and 7Fh included (smileys, card suits, arrows, the house), as
// the video adapter draws them; 00h is drawn as a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc::cp437 {

// The Unicode code point of the glyph that the adapter draws for code.
char32_t to_unicode(uint8_t code);

// The glyph of code in UTF-8 (1 to 3 bytes).
std::string_view to_utf8(uint8_t code);

// The code whose glyph is the code point; none when code page 437 has no
// such glyph. Printable ASCII maps to itself; 00h-1Fh and 7Fh are not
// returned for their glyphs, only for the control characters themselves.
std::optional<uint8_t> from_unicode(char32_t code_point);

// A whole string of code page 437 bytes as UTF-8 glyphs.
std::string to_utf8(std::string_view cp437_text);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);

} // namespace pc::cp437
