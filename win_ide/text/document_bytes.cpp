#include "document_bytes.h"

namespace wq {

namespace {

// Characters that an earlier save wrote after the last full stop, and the
// blanks a user leaves at the end of a line. They carry nothing typed.
bool IsEndingOrBlank(char c) {
  return c == '\r' || c == '\n' || c == '\x1a' || c == ' ' || c == '\t' ||
         c == '\0';
}

// The text without the endings earlier saves left in it: a SUB with the
// space after it wherever it stands (text typed before it on its line moved
// it), or a SUB alone at the start of a line or at the end of the text (its
// space deleted). When the ending stood alone on its line, the line end
// after it goes too. A SUB inside a line without a space after it is part of
// the text and stays. Sets `taken_out` when there was an ending.
std::string WithoutEarlierEndings(std::string_view text, bool& taken_out) {
  std::string out;
  out.reserve(text.size());
  taken_out = false;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '\x1a') {
      out.push_back(text[i++]);
      continue;
    }
    const bool line_start = i == 0 || text[i - 1] == '\n';
    const bool spaced = i + 1 < text.size() && text[i + 1] == ' ';
    if (!spaced && !line_start && i + 1 < text.size()) {
      out.push_back(text[i++]);
      continue;
    }
    taken_out = true;
    i += spaced ? 2 : 1;
    if (line_start && text.substr(i, 2) == "\r\n") i += 2;
  }
  return out;
}

}  // namespace

bool DocumentBytesHeldWhole(std::string_view bytes) {
  const size_t zero = bytes.find('\0');
  if (zero == std::string_view::npos) return true;
  return zero + 1 == bytes.size() && zero >= 2 && bytes.substr(zero - 2, 2) == "\x1a ";
}

std::string DocumentTextFromBytes(std::string_view bytes) {
  if (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
  const size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);
  return std::string(bytes);
}

std::string DocumentBytesFromText(std::string_view typed) {
  bool ending_taken_out = false;
  const std::string cleaned = WithoutEarlierEndings(typed, ending_taken_out);
  const std::string_view text = cleaned;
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
  if (stop == std::string_view::npos && !ending_taken_out) return std::string(text);

  size_t keep = n;  // characters of the text that stay before the ending
  const size_t floor = stop == std::string_view::npos ? 0 : stop + 1;
  while (keep > floor && IsEndingOrBlank(text[keep - 1])) --keep;
  std::string bytes(text.substr(0, keep));
  bytes.append(kDocumentEnding);
  return bytes;
}

}  // namespace wq
