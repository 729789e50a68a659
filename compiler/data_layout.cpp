/*
 * Gives every data item of a program its offset and size, and answers lookups by name afterwards.
 * build first indexes the whole item tree, then lays out the records in program order with a
 * running offset, and only then handles RENAMES, index items and DEPENDING ON, which need finished
 * offsets or the full name table. File and working storage share one run of offsets, while each
 * linkage record starts at 0. The tables hold plain pointers into the Program, which must
 * therefore outlive the layout.
 */
#include "data_layout.h"

#include <algorithm>
#include <cstdio>

namespace cobolc {

// Groups have no picture and so count as alphanumeric. A COMP item is binary only up to 4 digits;
// with 5 or more it is stored packed, so code must ask here and not look at the usage alone.
Storage storage_of(const DataItem& item) {
  if (item.usage == Usage::Index) return Storage::Binary;
  if (!item.picture || item.picture->category != Picture::Category::Numeric) return Storage::Alphanumeric;
  switch (item.usage) {
    case Usage::Binary: return item.picture->digits <= 4 ? Storage::Binary : Storage::Packed;
    case Usage::Packed: return Storage::Packed;
    default: return Storage::Display;
  }
}

// Numeric-edited items are not numeric here, since their category differs from Numeric.
bool is_numeric(const DataItem& item) {
  return item.usage == Usage::Index || (item.picture && item.picture->category == Picture::Category::Numeric);
}

// Returns 0 for an item without a picture, such as a group; a non-numeric picture still gives its
// own digit count.
int digits_of(const DataItem& item) {
  if (item.usage == Usage::Index) return 4;
  return item.picture ? item.picture->digits : 0;
}

int scale_of(const DataItem& item) { return item.picture && item.usage != Usage::Index ? item.picture->scale : 0; }

// Climbs from the item to its record and puts each table found at the front, so the result runs
// from the outermost table to the innermost. The item itself is included when it has OCCURS.
std::vector<const DataItem*> tables_of(const DataItem& item) {
  std::vector<const DataItem*> out;
  for (const DataItem* p = &item; p; p = p->parent)
    if (p->occurs) out.insert(out.begin(), p);
  return out;
}

namespace {

// Size in bytes of one occurrence. Except for an INDEX item, the picture must exist; lay_out deals
// with a missing one before calling.
int elementary_size(const DataItem& item) {
  if (item.usage == Usage::Index) return 2;
  const Picture& pic = *item.picture;
  switch (storage_of(item)) {
    case Storage::Binary: return 2;
    // Two digits to a byte plus a half byte for the sign, rounded up: 4 and 5 digits both take 3
    // bytes.
    case Storage::Packed: return pic.digits / 2 + 1;
    case Storage::Display:
      // A sign takes a byte only when it is separate: 4 digits need 4 bytes, or 5 with SIGN
      // SEPARATE.
      return pic.digits + (item.sign_separate ? 1 : 0);
    case Storage::Alphanumeric: return pic.length;
  }
  return 0;
}

const char* usage_name(const DataItem& item) {
  if (item.level == 88) return "CONDITION";
  if (item.is_group()) return "GROUP";
  switch (item.usage) {
    case Usage::Display: return "DISPLAY";
    // COMP-P in the table marks a COMP item that storage_of keeps in packed form because of its
    // digit count.
    case Usage::Binary: return storage_of(item) == Storage::Binary ? "COMP" : "COMP-P";
    case Usage::Packed: return "COMP-3";
    case Usage::Index: return "INDEX";
  }
  return "";
}

}  // namespace

// Visits a parent before its children, which gives the order of the printed table. Unnamed items
// are listed but cannot be looked up. Duplicate names are all kept, so that resolve can choose by
// qualifier.
void DataLayout::index(DataItem& item) {
  all_.push_back(&item);
  if (!item.name.empty()) names_.insert({item.name, &item});
  for (auto& c : item.children) index(*c);
  for (auto& r : item.renamings) index(*r);
}

// Lays out one item at `offset` and returns its size (one occurrence).
int DataLayout::lay_out(DataItem& item, int offset, int depth, Diagnostics& d) {
  // For an item in a table this is the offset of its first occurrence; subscripts are not taken
  // into account.
  item.offset = offset;
  item.laid_out = true;
  const std::string shown = item.name.empty() ? "FILLER" : item.name;
  if (item.occurs) {
    // `depth` is a copy, so the count covers this item and what lies below it, but not its
    // siblings.
    ++depth;
    if (depth > 3) d.error(item.where, "OCCURS nested more than three levels deep in " + shown);
    if (item.level == 1 || item.level == 77) d.error(item.where, "OCCURS is not allowed at level " + std::to_string(item.level));
  }
  for (const std::string& index_name : item.indexed_by) {
    // Each index is an item of its own: a 16-bit occurrence number.
    auto idx = std::make_unique<DataItem>();
    idx->where = item.where;
    idx->level = 77;
    idx->name = index_name;
    idx->usage = Usage::Index;
    // Working storage even when the table is in the LINKAGE SECTION, because build places the
    // index after the working storage items.
    idx->section = Section::Working;
    idx->size = 2;
    // The name can be looked up at once, but the offset is set only near the end of build.
    names_.insert({index_name, idx.get()});
    index_items_.push_back(std::move(idx));
  }
  bool has_data_children = false;
  // Condition names do not make a group: an item with nothing but level-88 children is still
  // elementary and needs a picture.
  for (auto& c : item.children) has_data_children |= c->level != 88;
  if (has_data_children) {
    if (item.picture) d.error(item.where, "group item " + shown + " cannot have a PICTURE");
    if (item.usage_given && item.usage != Usage::Display) d.not_supported(item.where, "USAGE on a group item");
    // `at` is the next free offset and `size` the furthest extent so far. With A of 4 bytes at
    // offset 10 and B of 6 bytes redefining it, B starts at 10, `at` becomes 16 and the group size
    // 6.
    int size = 0, at = offset;
    std::map<std::string, DataItem*> siblings;
    for (auto& c : item.children) {
      if (c->level == 88) continue;
      int start = at;
      if (!c->redefines.empty()) {
        auto it = siblings.find(c->redefines);
        if (it == siblings.end()) {
          // After this error the item is laid out at the next free offset, as if it had no
          // REDEFINES.
          d.error(c->where, "REDEFINES " + c->redefines + " names no item just before it at this level");
        } else {
          start = it->second->offset;
        }
      }
      // lay_out returns the size of one occurrence, so the space for a table is multiplied here;
      // `occurs` is 0 without OCCURS, hence the max with 1.
      int one = lay_out(*c, start, depth, d);
      int total = one * std::max(1, c->occurs);
      // Entered after the item is laid out, so an item cannot redefine itself.
      if (!c->name.empty()) siblings[c->name] = c.get();
      at = std::max(at, start + total);
      size = std::max(size, at - offset);
    }
    item.size = size;
  } else {
    if (!item.picture && item.usage != Usage::Index) {
      d.error(item.where, "elementary item " + shown + " needs a PICTURE");
      // The item still takes one byte, so the layout can continue and report further errors.
      item.size = 1;
      return 1;
    }
    if (item.usage == Usage::Index && item.picture) d.error(item.where, "an INDEX item " + shown + " has no PICTURE");
    if (item.picture && item.picture->category != Picture::Category::Numeric) {
      if (item.usage == Usage::Binary || item.usage == Usage::Packed)
        d.error(item.where, "COMP and COMP-3 items need a numeric PICTURE (" + shown + ")");
      if (item.sign_given) d.error(item.where, "SIGN belongs to a signed numeric item (" + shown + ")");
    } else if (item.picture) {
      if (item.sign_given && (!item.picture->is_signed || item.usage != Usage::Display))
        d.error(item.where, "SIGN belongs to a signed numeric DISPLAY item (" + shown + ")");
      if (item.justified) d.error(item.where, "JUSTIFIED belongs to an alphanumeric item (" + shown + ")");
    }
    item.size = elementary_size(item);
    if (item.size > 65535 || item.size < 1) d.error(item.where, "item " + shown + " is too long");
  }
  if (item.blank_when_zero && (!item.picture || (item.picture->category != Picture::Category::NumericEdited &&
                                                 item.picture->category != Picture::Category::Numeric)))
    d.error(item.where, "BLANK WHEN ZERO belongs to a numeric item (" + shown + ")");
  // A condition name has no storage of its own; it takes the place of the item it tests, whose
  // size is known only now.
  for (auto& c : item.children)
    if (c->level == 88) {
      c->offset = item.offset;
      c->size = item.size;
      c->laid_out = true;
    }
  return item.size;
}

// Must run before find, resolve or print, which read the tables filled here. Errors do not stop
// it, so later items are still laid out and checked.
void DataLayout::build(Program& program, Diagnostics& d) {
  for (auto& item : program.items) index(*item);
  int at = 0;
  std::map<std::string, DataItem*> records;
  std::map<std::string, int> file_start;
  for (auto& item : program.items) {
    DataItem& it = *item;
    if (it.section == Section::Linkage) {
      // Linkage offsets count from the start of their own record and leave `at` unchanged, so
      // these records take no working storage.
      lay_out(it, 0, 0, d);
      if (!it.redefines.empty()) d.not_supported(it.where, "REDEFINES of a LINKAGE SECTION record");
      linkage_.push_back(&it);
      continue;
    }
    if (it.section == Section::File) {
      // The records of one file share its record area.
      auto f = file_start.find(it.file);
      if (f == file_start.end()) {
        file_start[it.file] = at;
        int size = lay_out(it, at, 0, d);
        at += size;
      } else {
        int size = lay_out(it, f->second, 0, d);
        // The area grows to the longest record: records of 80 and 132 bytes both start at the same
        // offset and take 132 bytes together.
        at = std::max(at, f->second + size);
      }
      continue;
    }
    if (!it.redefines.empty()) {
      auto r = records.find(it.redefines);
      if (r == records.end()) {
        d.error(it.where, "REDEFINES " + it.redefines + " names no item before it");
        lay_out(it, at, 0, d);
        at += it.size;
      } else {
        int size = lay_out(it, r->second->offset, 0, d);
        // Space is added only if this item reaches beyond what is already used. With 10 bytes at 0
        // and 5 more after them, an 8-byte item redefining the first leaves `at` at 15.
        at = std::max(at, r->second->offset + size);
        if (size > r->second->size && it.level == 1)
          d.error(it.where, it.name + " is longer than the item it redefines");
      }
    } else {
      lay_out(it, at, 0, d);
      at += it.size;
    }
    // Linkage and file records have left the loop by now, so a REDEFINES here cannot name one of
    // them.
    if (!it.name.empty()) records[it.name] = &it;
  }
  // Needs the offsets and sizes of all the renamed items, so it waits until every record is laid
  // out.
  for (auto& item : program.items)
    for (auto& r : item->renamings) lay_out_renames(*item, *r, d);
  // The index items of INDEXED BY follow.
  for (auto& idx : index_items_) {
    // Two bytes each, matching the size set in lay_out. Adding them to all_ only now puts them at
    // the end of the printed table.
    idx->offset = at;
    idx->laid_out = true;
    all_.push_back(idx.get());
    at += 2;
  }
  // Includes file record areas and index items, but no linkage records.
  working_size_ = at;
  // Every DEPENDING ON names a numeric item.
  for (DataItem* item : all_) {
    if (item->depending_on.empty()) continue;
    // Looked up without qualifiers, so the name must belong to exactly one item.
    DataItem* dep = find(item->depending_on);
    if (!dep) d.error(item->where, "DEPENDING ON " + item->depending_on + " is not defined");
    else if (!is_numeric(*dep)) d.error(item->where, "DEPENDING ON " + item->depending_on + " must be numeric");
  }
}

namespace {

// Collects matches at every depth below `item`, but not `item` itself, so the caller can tell a
// missing name from an ambiguous one.
void items_named(DataItem& item, const std::string& name, std::vector<DataItem*>& out) {
  for (auto& c : item.children) {
    if (c->name == name) out.push_back(c.get());
    items_named(*c, name, out);
  }
}

// Tells whether a table with DEPENDING ON overlaps the bytes from `from` up to, but not including,
// `to`. A table of 5 entries of 4 bytes at offset 10 ends at 30, so it overlaps 28 to 40 but not
// 30 to 40.
bool variable_table_between(const DataItem& item, int from, int to) {
  for (auto& c : item.children) {
    if (!c->depending_on.empty() && c->offset < to && c->offset + c->size * c->occurs > from) return true;
    if (variable_table_between(*c, from, to)) return true;
  }
  return false;
}

}  // namespace

// A level-66 entry of `record`: the bytes from its first renamed item to
// the end of its last, described as the one item it renames when that is
// an elementary item, else as an alphanumeric group.
void DataLayout::lay_out_renames(DataItem& record, DataItem& entry, Diagnostics& d) {
  // Placeholder values, so that an entry rejected below still has a place inside its record.
  entry.offset = record.offset;
  entry.size = 1;
  entry.laid_out = true;
  // Finds the one item in this record that a RENAMES operand names, or reports why it cannot be
  // used and returns null.
  auto renamed = [&](const std::string& name) -> DataItem* {
    for (auto& other : record.renamings)
      if (other->name == name && other.get() != &entry) {
        d.error(entry.where, "RENAMES cannot name the level-66 item " + name);
        return nullptr;
      }
    std::vector<DataItem*> found;
    items_named(record, name, found);
    if (found.empty()) {
      DataItem* elsewhere = find(name);
      if (name == record.name || (elsewhere && (elsewhere->level == 1 || elsewhere->level == 77)))
        d.error(entry.where, "RENAMES cannot name the level-01 or level-77 item " + name);
      else
        d.error(entry.where, "RENAMES " + name + ": no such item in record " + record.name);
      return nullptr;
    }
    if (found.size() > 1) {
      d.error(entry.where, "RENAMES " + name + " is ambiguous within record " + record.name);
      return nullptr;
    }
    DataItem* item = found.front();
    if (item->level == 88) {
      d.error(entry.where, "RENAMES cannot name the condition name " + name);
      return nullptr;
    }
    // tables_of also looks at the item's parents, so a plain item inside a table is refused as
    // well: it has no single offset.
    if (!tables_of(*item).empty()) {
      d.error(entry.where, "RENAMES cannot name " + name + ", which has OCCURS or lies in a table");
      return nullptr;
    }
    return item;
  };
  DataItem* first = renamed(entry.renames);
  DataItem* last = entry.renames_thru.empty() ? first : renamed(entry.renames_thru);
  if (!first || !last) return;
  // Two different items may start together if the second ends later, as when the first is the
  // opening child of the second. The same item named on both sides of THRU is an error.
  if (first != last ? last->offset < first->offset || last->offset + last->size <= first->offset + first->size
                    : !entry.renames_thru.empty()) {
    d.error(entry.where, "RENAMES " + first->name + " THRU " + last->name + ": " + last->name +
                             " must end after " + first->name + " and not start before it");
    return;
  }
  entry.offset = first->offset;
  // Taken from end to start, so gaps between the two are covered: from 6 bytes at 4 to 2 bytes at
  // 10 gives 12 - 4 = 8.
  entry.size = last->offset + last->size - first->offset;
  if (variable_table_between(record, entry.offset, entry.offset + entry.size)) {
    d.error(entry.where, "RENAMES cannot cover a table of variable length (OCCURS DEPENDING ON)");
    return;
  }
  // With the picture and usage copied, storage_of, digits_of and scale_of give the same answers
  // for the entry as for the item it renames.
  if (first == last && first->is_elementary()) {
    entry.picture = first->picture;
    entry.usage = first->usage;
    entry.usage_given = first->usage_given;
    entry.sign_given = first->sign_given;
    entry.sign_place = first->sign_place;
    entry.sign_separate = first->sign_separate;
    entry.justified = first->justified;
    entry.blank_when_zero = first->blank_when_zero;
  } else {
    entry.renames_group = true;
  }
}

// Returns null both for an unknown name and for one that several items share; resolve tells these
// cases apart and reports them.
DataItem* DataLayout::find(const std::string& name) const {
  auto range = names_.equal_range(name);
  if (range.first == range.second) return nullptr;
  DataItem* first = range.first->second;
  return ++range.first == range.second ? first : nullptr;
}

// Keeps each item of that name whose parents fit the qualifiers, and succeeds only if exactly one
// is left. Without qualifiers every item of the name fits, so a shared name is ambiguous.
DataItem* DataLayout::resolve(const Reference& ref, Diagnostics& d) const {
  auto range = names_.equal_range(ref.name);
  std::vector<DataItem*> found;
  for (auto it = range.first; it != range.second; ++it) {
    DataItem* item = it->second;
    // Every qualifier must name a group above the item, in order.
    const DataItem* up = item->parent;
    bool ok = true;
    // Levels may be skipped but not reordered. For X inside B inside M inside A, X OF B OF A fits:
    // B matches, the search goes on from M and finds A. X OF A OF B fails, as nothing above A is
    // named B.
    for (const std::string& q : ref.qualifiers) {
      while (up && up->name != q) up = up->parent;
      if (!up) { ok = false; break; }
      up = up->parent;
    }
    if (ok) found.push_back(item);
  }
  if (found.empty()) {
    d.error(ref.where, ref.name + (ref.qualifiers.empty() ? "" : " OF " + ref.qualifiers.front()) + " is not defined");
    return nullptr;
  }
  if (found.size() > 1) {
    d.error(ref.where, ref.name + " is ambiguous: qualify it with OF");
    return nullptr;
  }
  return found.front();
}

// One line per entry of all_. SIZE is that of a single occurrence; the OCCURS count stands after
// the picture.
void DataLayout::print(std::ostream& out) const {
  out << "LEVEL NAME                           OFFSET   SIZE USAGE     PICTURE\n";
  for (const DataItem* item : all_) {
    char line[160];
    std::string name = item->name.empty() ? "FILLER" : item->name;
    std::string pic = item->picture ? item->picture->text : "";
    std::string extra;
    if (item->occurs) extra += " OCCURS " + std::to_string(item->occurs);
    if (item->section == Section::Linkage) extra += " LINKAGE";
    if (item->sign_separate) extra += " SEPARATE";
    if (item->sign_given && item->sign_place == SignPlace::Leading) extra += " LEADING";
    // Text beyond the buffer is cut off by snprintf, which can shorten a long picture. The extras
    // are joined to the string afterwards, so they are not cut.
    std::snprintf(line, sizeof line, "%5d %-30s 0x%04X %6d %-9s %s", item->level, name.c_str(), unsigned(item->offset),
                  item->size, usage_name(*item), pic.c_str());
    std::string text = line;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << extra << '\n';
  }
}

}  // namespace cobolc
