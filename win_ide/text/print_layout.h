// How the printed text falls into pages, from the metrics of the printer's
// default font: as many lines as fit the page height and as many characters
// as fit the page width, one text line per printed line, nothing wrapped.
#pragma once

#include <vector>

namespace wq {

// What the printer's device context tells about its default font and page.
struct PrinterMetrics {
  long font_height;       // tmHeight
  long external_leading;  // tmExternalLeading
  long average_width;     // tmAveCharWidth
  long page_width;        // HORZRES, in device units
  long page_height;       // VERTRES
};

struct PrintLayout {
  long line_height;     // font height + external leading
  long line_width;      // characters per line: page width / average width
  long lines_per_page;  // page height / line height
  long pages;           // (lines per page + lines - 1) / lines per page
};

// The layout for a text of `line_count` lines (integer divisions). A
// device whose font has no height or width, or whose page holds no whole
// line, has nothing to print on: the layout then has no pages.
PrintLayout LayOutPrint(const PrinterMetrics& metrics, long line_count);

// The page printed by each StartPage..EndPage, in order, for `copies`
// copies: collated 0, 1, ..., 0, 1, ...; uncollated 0, 0, 1, 1, ....
std::vector<long> PageOrder(long pages, long copies, bool collate);

}  // namespace wq
