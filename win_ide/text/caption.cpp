/*
 * Builds the caption and notice strings by one route: the caption is itself a format handed to the
 * substitution, which swaps an empty title for its placeholder before inserting it.
 */
#include "caption.h"

namespace wq {

std::string ShownTitle(std::string_view title) {
  return std::string(title.empty() ? kUntitled : title);
}

std::string CaptionText(std::string_view title) {
  return FormatWithTitle(std::string(kProgramName) + " - %s", title);
}

std::string FormatWithTitle(std::string_view format, std::string_view title) {
  std::string text;
  const size_t at = format.find("%s");
  if (at == std::string_view::npos) {
    text = std::string(format);
  } else {
    text = std::string(format.substr(0, at)) + ShownTitle(title) +
           std::string(format.substr(at + 2));
  }
  // The cut counts the whole result, so a long title can push out the words after it.
  if (text.size() > 1023) text.resize(1023);  // wsprintfA's output limit
  return text;
}

}  // namespace wq
