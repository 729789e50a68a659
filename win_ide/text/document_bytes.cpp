#include "document_bytes.h"

namespace wq {

namespace {

// Characters that an earlier save wrote after the last full stop, and the
// blanks a user leaves at the end of a line. They carry nothing typed.
bool IsEndingOrBlank(char c) {
  return c == '\r' || c == '\n' || c == '\x1a' || c == ' ' || c == '\t' ||
         c == '\0';
}

}  // namespace

std::string DocumentTextFromBytes(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
  const size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);
  return std::string(bytes);
}

std::string DocumentBytesFromText(std::string_view text) {
  const size_t n = text.size();
  // Positions n down to n - 50 (1-based) are offsets n - 1 down to n - 51.
  const size_t lowest = n > kFullStopWindow ? n - kFullStopWindow : 0;
  size_t stop = std::string_view::npos;
  for (size_t i = n; i > lowest; --i) {
    if (text[i - 1] == '.') {
      stop = i - 1;
      break;
    }
  }
  if (stop == std::string_view::npos) return std::string(text);

  size_t keep = n;  // characters of the text that stay before the ending
  while (keep > stop + 1 && IsEndingOrBlank(text[keep - 1])) --keep;
  std::string bytes(text.substr(0, keep));
  bytes.append(kDocumentEnding);
  return bytes;
}

}  // namespace wq
