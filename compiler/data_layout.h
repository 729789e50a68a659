// The data layout: where each item of the DATA DIVISION lies, how long it
// is and how it is stored, and the names by which statements find items.
// The layout is a table a test can print, as a linker map is:
//
//   LEVEL NAME                  OFFSET  SIZE USAGE    PICTURE
//      01 WS-RECORD             0x0000    12 GROUP
//      05 WS-COUNT              0x0000     3 DISPLAY  9(3)
//
// Offsets of WORKING-STORAGE and FILE SECTION items are from the start of
// the program's item area; LINKAGE SECTION records each start at 0 in
// their own base slot. COMP items of 1-4 digits are 2-byte big-endian
// binary; COMP items of 5 digits or more are stored as packed decimal,
// since the run-time's binary numbers are 16 bits.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ast.h"
#include "diagnostics.h"

namespace cobolc {

// How the code generator treats an elementary item.
enum class Storage {
  Alphanumeric,   // bytes (alphanumeric, alphabetic, edited and groups)
  Display,        // numeric display digits with their sign form
  Packed,         // packed decimal
  Binary,         // 16-bit big-endian binary (COMP of 1-4 digits, INDEX)
};

Storage storage_of(const DataItem& item);
bool is_numeric(const DataItem& item);
int digits_of(const DataItem& item);   // numeric items: digit positions
int scale_of(const DataItem& item);    // numeric items: decimal places

class DataLayout {
public:
  // Lays out every item of the program, reporting what is wrong at its line.
  void build(Program& program, Diagnostics& diagnostics);

  // The item a reference names, with its qualifiers; nullptr (and a
  // message) when it names none or more than one.
  DataItem* resolve(const Reference& ref, Diagnostics& diagnostics) const;
  // The same without a message, for names that may be something else.
  DataItem* find(const std::string& name) const;

  int working_size() const { return working_size_; }  // bytes of WORKING-STORAGE and FILE records
  const std::vector<DataItem*>& linkage_records() const { return linkage_; }

  // One line per item, as in the table above.
  void print(std::ostream& out) const;

private:
  int lay_out(DataItem& item, int offset, int depth, Diagnostics& d);
  void index(DataItem& item);
  void lay_out_renames(DataItem& record, DataItem& entry, Diagnostics& d);
  std::multimap<std::string, DataItem*> names_;
  std::vector<DataItem*> all_;          // in source order
  std::vector<DataItem*> linkage_;
  std::vector<std::unique_ptr<DataItem>> index_items_;  // the items INDEXED BY names
  int working_size_ = 0;
};

// The outermost OCCURS tables above an item (and itself), outermost first.
std::vector<const DataItem*> tables_of(const DataItem& item);

}  // namespace cobolc
