// The texts of the frame that carry the document title.
#pragma once

#include <string>
#include <string_view>

namespace wq {

inline constexpr std::string_view kProgramName = "WinQuillet";
inline constexpr std::string_view kUntitled = "(untitled)";

// Longest document title kept; the title buffer holds 512 bytes.
inline constexpr size_t kDocumentTitleMax = 511;

// The title as the texts show it: "(untitled)" when it is empty.
std::string ShownTitle(std::string_view title);

// "WinQuillet - " + the shown title (the caption format "%s - %s").
std::string CaptionText(std::string_view title);

// A notice or prompt text: the format with its "%s" replaced by the shown
// title, as wsprintfA formats it (at most 1,024 bytes with the final zero).
std::string FormatWithTitle(std::string_view format, std::string_view title);

}  // namespace wq
