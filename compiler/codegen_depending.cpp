// Groups that hold a table with OCCURS DEPENDING ON: their length is known
// only when the statement runs (the fixed part plus the current number of
// occurrences). A MOVE, DISPLAY or comparison of such a group converts the
// count to a cell and goes, through GO TO DEPENDING ON, to a copy of the
// operation made for that count; a count outside the table's range uses the
// table's smallest count when that is 0, else its largest.
#include "codegen_internal.h"

namespace cobolc {

namespace {

// Copies of one operation at most (both operands of a MOVE varying).
constexpr int kMostCopies = 1024;

// GO TO DEPENDING ON takes up to 127 targets.
constexpr int kTargetsAtOnce = 127;

// The table with OCCURS DEPENDING ON inside the group `item`, or null.
const DataItem* depending_table(const DataItem& item) {
  for (auto& c : item.children) {
    if (c->level == 88 || !c->redefines.empty()) continue;
    if (!c->depending_on.empty()) return c.get();
    if (const DataItem* t = depending_table(*c)) return t;
  }
  return nullptr;
}

}  // namespace

bool Generator::variable_length(const Field& f) const {
  return f.item && !f.figurative && !f.length_fixed && f.item->is_group() && depending_table(*f.item);
}

void Generator::for_each_length(const Field& f, const Location& where, const std::function<void(const Field&)>& body) {
  if (!variable_length(f)) {
    body(f);
    return;
  }
  const DataItem* table = depending_table(*f.item);
  Field fixed = f;
  fixed.length_fixed = true;
  auto with_count = [&](int count) {
    Field g = fixed;
    g.length = f.length - table->size * (table->occurs - count);
    return g;
  };
  Reference count_ref;
  count_ref.where = where;
  count_ref.name = table->depending_on;
  count_ref.item = layout_.find(table->depending_on);
  Field count;
  if (!count_ref.item || !field(count_ref, count)) return;
  if (!count.numeric || count.scale) {
    d_.error(where, "DEPENDING ON " + table->depending_on + " needs an integer item");
    return;
  }
  std::string cell = permanent_cell();
  binary_to_cell(count, cell);
  std::vector<std::string> copies;
  for (int k = 1; k <= table->occurs; ++k) copies.push_back(label());
  for (size_t first = 0; first < copies.size(); first += kTargetsAtOnce) {
    if (first) emit("set_subtract #" + std::to_string(kTargetsAtOnce) + ", " + cell_reference(cell));
    std::string line = "goto_depending " + cell;
    for (size_t k = first; k < copies.size() && k < first + kTargetsAtOnce; ++k) line += ", " + copies[k];
    emit(line);
  }
  std::string done = label();
  body(with_count(table->occurs_min == 0 ? 0 : table->occurs));
  emit("goto " + done);
  for (int k = 1; k <= table->occurs; ++k) {
    place(copies[size_t(k - 1)]);
    body(with_count(k));
    emit("goto " + done);
  }
  place(done);
}

bool Generator::depending_move(const Field& src, const Field& dst, const Location& where) {
  if (!variable_length(src) && !variable_length(dst)) return false;
  auto copies = [&](const Field& f) {
    return variable_length(f) ? depending_table(*f.item)->occurs + 1 : 1;
  };
  if (copies(src) * copies(dst) > kMostCopies) {
    d_.not_supported(where, "a MOVE between two groups whose tables of OCCURS DEPENDING ON have more than " +
                                std::to_string(kMostCopies) + " length pairs");
    return true;
  }
  for_each_length(src, where, [&](const Field& s) {
    for_each_length(dst, where, [&](const Field& d) { move(s, d, where); });
  });
  return true;
}

}  // namespace cobolc
