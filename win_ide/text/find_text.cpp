/*
 * Wraps a forward string search, converting between the long offsets of its callers and size_t.
 */
#include "find_text.h"

namespace wq {

std::optional<Occurrence> FindFrom(std::string_view text, long position,
                                   std::string_view find) {
  // The sign is tested before the cast, since a negative long would become a huge size_t.
  if (find.empty() || position < 0 || static_cast<size_t>(position) > text.size())
    return std::nullopt;
  const size_t at = text.find(find, static_cast<size_t>(position));
  if (at == std::string_view::npos) return std::nullopt;
  const long start = static_cast<long>(at);
  return Occurrence{start, start + static_cast<long>(find.size())};
}

}  // namespace wq
