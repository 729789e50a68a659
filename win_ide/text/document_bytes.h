// The Windows edition's document reader and writer, as rules on bytes.
//
// A source file is the editor control's text in the MS-DOS character set,
// one byte per character, lines ended by CR LF. The COBOL compiler wants a
// SUB (0x1A) after the last line, so the writer ends a program whose last
// full stop lies near the end of the text with CR LF SUB, a space and a
// zero byte; the reader drops one SUB at the very end of a file and stops at
// the first zero byte.
#pragma once

#include <string>
#include <string_view>

namespace wq {

// How far back from the end of the text the writer looks for the last full
// stop: positions n down to n - 50, 51 characters.
inline constexpr int kFullStopWindow = 51;

// The ending the writer puts after the last full stop.
inline constexpr std::string_view kDocumentEnding{"\r\n\x1a \0", 5};

// The text the editor control shows for the bytes of a file: one SUB as
// the very last byte is dropped, and the text ends at the first zero byte.
std::string DocumentTextFromBytes(std::string_view bytes);

// True when that text is the whole file: the file holds no zero byte, or
// its only one is the last byte of the writer's ending (SUB, space, zero).
// A file cut at a zero byte must not be written back without asking.
bool DocumentBytesHeldWhole(std::string_view bytes);

// The bytes stored for the editor control's text.
// - An ending an earlier save left inside the text (a SUB and its space,
//   where the user went on typing after it or before it) is taken out
//   wherever it stands: the compiler would stop reading there. When the
//   ending stood alone on its line, that line end goes too. The one ending
//   is then written at the end of the text, even when no full stop lies
//   near it.
// - No full stop among the last 51 characters: the text unchanged.
// - A full stop there followed only by blanks and by the ending an earlier
//   save wrote (CR, LF, SUB, space, tab, zero byte): the text up to and
//   including that full stop, then the ending.
// - A full stop there followed by anything typed (a comment line after the
//   last sentence, say): nothing typed is dropped; only the trailing blanks
//   and the old ending at the very end give way to the new ending.
// Saving the reloaded text again gives the same bytes.
std::string DocumentBytesFromText(std::string_view text);

}  // namespace wq
