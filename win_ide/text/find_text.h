// Find and replace as rules on a string: where the next occurrence of the
// find text starts, looking forward from the search position, byte for byte
// (case matters, no wildcard, no whole-word rule).
#pragma once

#include <optional>
#include <string_view>

namespace wq {

// Size of the find and replace text buffers, the zero byte included.
inline constexpr size_t kFindTextSize = 256;

struct Occurrence {
  long start;  // offset of its first character, counting from 0
  long end;    // offset just after it
};

// The first occurrence of `find` in `text` that begins at `position` or
// later. Nothing when there is none, when `find` is empty, or when the
// position lies outside the text.
std::optional<Occurrence> FindFrom(std::string_view text, long position,
                                   std::string_view find);

}  // namespace wq
