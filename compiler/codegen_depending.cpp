// Groups that hold a table with OCCURS DEPENDING ON: their length is known
// only when the statement runs, the fixed part plus the current number of
// occurrences times the occurrence's size. A MOVE, DISPLAY or comparison of
// such a group works that length out into a cell and hands the group on as
// an operand of variable length (length_cell), which the text instructions
// of codegen_strings.cpp move, compare and display.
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

}  // namespace cobolc
