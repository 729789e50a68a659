// The compile listing that both editors read: every error is a line whose
// columns 1-4 hold the line number of the main source (leading zeros,
// 9999 for a larger one) and whose column 5 is ":" ("0012: TEXT"); an
// error in a copybook is put on its COPY line with the copybook's place
// in front of the text. No other line of the listing has ":" in column 5:
// the source lines follow as "NNNN  TEXT" and the data layout after them.
#pragma once

#include <ostream>
#include <string>

#include "diagnostics.h"
#include "source_reader.h"

namespace cobolc {

// "NNNN: TEXT".
std::string listing_error_line(int line, const std::string& text);

void write_listing(std::ostream& out, const SourceFile& source, const Diagnostics& diagnostics,
                   const std::string& layout_table);

}  // namespace cobolc
