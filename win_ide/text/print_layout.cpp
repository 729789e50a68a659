/*
 * Derives the page count from printer metrics by integer division, and lists page indexes in
 * printing order for several copies.
 */
#include "print_layout.h"

namespace wq {

PrintLayout LayOutPrint(const PrinterMetrics& metrics, long line_count) {
  // Zeroed first, so the early returns report no pages and no division by zero is reached.
  PrintLayout layout{};
  layout.line_height = metrics.font_height + metrics.external_leading;
  if (layout.line_height <= 0 || metrics.average_width <= 0) return layout;
  layout.line_width = metrics.page_width / metrics.average_width;
  layout.lines_per_page = metrics.page_height / layout.line_height;
  if (layout.lines_per_page <= 0 || line_count <= 0) return layout;
  // Rounds up: 61 lines at 60 per page give 120 / 60 = 2.
  layout.pages = (layout.lines_per_page + line_count - 1) / layout.lines_per_page;
  return layout;
}

std::vector<long> PageOrder(long pages, long copies, bool collate) {
  std::vector<long> order;
  // One of the two counts is always 1, so the same three loops serve both orders.
  const long collated = collate ? copies : 1;
  const long uncollated = collate ? 1 : copies;
  for (long c = 0; c < collated; ++c)
    for (long page = 0; page < pages; ++page)
      for (long u = 0; u < uncollated; ++u) order.push_back(page);
  return order;
}

}  // namespace wq
