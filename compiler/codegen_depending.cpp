// Groups that hold a table with OCCURS DEPENDING ON: their length is known
// only when the statement runs, the fixed part plus the current number of
// occurrences times the occurrence's size. A MOVE, DISPLAY or comparison of
// such a group works that length out into a cell and hands the group on as
// an operand of variable length (length_cell), which the text instructions
// of codegen_strings.cpp move, compare and display; when it can be 0, a
// test of the length goes first.
#include "codegen_internal.h"

namespace cobolc {

namespace {

// The table with OCCURS DEPENDING ON inside the group `item`, or null.
const DataItem* depending_table(const DataItem& item) {
  for (auto& c : item.children) {
    if (c->level == 88 || !c->redefines.empty()) continue;
    if (!c->depending_on.empty()) return c.get();
    if (const DataItem* t = depending_table(*c)) return t;
  }
  return nullptr;
}

std::unique_ptr<Expression> number(int n, const Location& where) {
  auto e = std::make_unique<Expression>();
  e->where = where;
  e->value.where = where;
  e->value.literal.where = where;
  e->value.literal.numeric = true;
  e->value.literal.text = std::to_string(n);
  return e;
}

}  // namespace

bool Generator::variable_length(const Field& f) const {
  return f.item && !f.figurative && f.length_cell.empty() && f.item->is_group() && depending_table(*f.item);
}

bool Generator::current_length(Field& f, const Location& where) {
  if (!variable_length(f)) return true;
  const DataItem* table = depending_table(*f.item);
  // fixed part + count * occurrence size
  Expression length;
  length.kind = Expression::Kind::Add;
  length.where = where;
  length.left = number(f.length - table->size * table->occurs, where);
  length.right = std::make_unique<Expression>();
  length.right->kind = Expression::Kind::Multiply;
  length.right->where = where;
  length.right->left = std::make_unique<Expression>();
  length.right->left->where = where;
  length.right->left->value.where = where;
  Reference count;
  count.where = where;
  count.name = table->depending_on;
  count.item = layout_.find(table->depending_on);
  if (!count.item) return false;
  length.right->left->value.ref = count;
  length.right->right = number(table->size, where);
  bool ok = true;
  Field value = evaluate(length, 0, ok);
  if (!ok) return false;
  if (value.scale != 0) {
    d_.error(where, "DEPENDING ON " + table->depending_on + " needs an integer item");
    return false;
  }
  f.length_cell = permanent_cell();
  binary_to_cell(value, f.length_cell);
  return true;
}

// A group with no fixed part whose table may hold no occurrence can be 0
// bytes long, which the text instructions refuse: such a length is tested
// first, and `empty` runs in its place.
void Generator::unless_empty(const Field& f, const Location& where, const std::function<void()>& normal,
                             const std::function<void()>& empty) {
  const DataItem* table = f.item && f.item->is_group() ? depending_table(*f.item) : nullptr;
  if (f.length_cell.empty() || !table || table->occurs_min > 0 || f.length != table->size * table->occurs) {
    normal();
    return;
  }
  Field length;
  length.ref = cell_reference(f.length_cell);
  length.length = 2;
  length.storage = Storage::Binary;
  length.numeric = true;
  length.digits = 4;
  length.is_signed = true;
  const std::string none = label(), done = label();
  compare_branch(length, literal_field(Literal{where, true, "0"}, nullptr), Relation::Equal, true, none, where);
  normal();
  emit("goto " + done);
  place(none);
  empty();
  place(done);
}

}  // namespace cobolc
