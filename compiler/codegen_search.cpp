// SEARCH and SEARCH ALL as plain code over the table's first index.
// SEARCH steps the index from its value up to the table's count (its
// OCCURS, or the DEPENDING ON item) and tries the WHENs in order. SEARCH
// ALL, when its WHEN tests the leading ASCENDING / DESCENDING keys for
// equality, is a binary search unrolled at compile time: the index grows
// by halving powers of two while the element it reaches still comes
// before the value looked for; one more is the element the WHEN is tried
// on. Another WHEN condition is tried element by element from the first.
#include <algorithm>

#include "ast_strings.h"
#include "codegen_internal.h"

namespace cobolc {

namespace {

// The relations of a WHEN that compare keys with values: key name -> the
// relation; false when the condition has another part.
bool key_relations(const Condition& c, const DataItem& table, std::map<std::string, const Condition*>& out) {
  if (c.kind == Condition::Kind::And) return key_relations(*c.a, table, out) && key_relations(*c.b, table, out);
  if (c.kind != Condition::Kind::Relation || c.relation != Relation::Equal) return false;
  for (const DataItem::Key& k : table.keys) {
    const Expression* sides[] = {c.left.get(), c.right.get()};
    for (const Expression* e : sides)
      if (e && e->kind == Expression::Kind::Value && !e->value.is_literal() && e->value.ref->name == k.name) {
        if (out.count(k.name)) return false;
        out[k.name] = &c;
        return true;
      }
  }
  return false;
}

}  // namespace

void Generator::search(const Statement& s) {
  const TextStatement& t = *s.text;
  DataItem* table = layout_.resolve(t.subject, d_);
  if (!table) return;
  if (table->occurs == 0 || !t.subject.subscripts.empty() || t.subject.modification) {
    d_.error(t.subject.where, "SEARCH needs the name of a table (an item with OCCURS), without subscripts");
    return;
  }
  if (table->indexed_by.empty()) {
    d_.error(t.subject.where, "SEARCH needs a table with INDEXED BY");
    return;
  }
  if (table->depending_on.empty() && table->occurs > 4095) {
    d_.not_supported(t.subject.where, "SEARCH of a table of more than 4095 elements");
    return;
  }
  // VARYING one of the table's own indexes searches with that one.
  std::string index_name = table->indexed_by.front();
  bool vary_other = false;
  if (t.varying) {
    if (t.varying->qualifiers.empty() && t.varying->subscripts.empty() &&
        std::find(table->indexed_by.begin(), table->indexed_by.end(), t.varying->name) != table->indexed_by.end())
      index_name = t.varying->name;
    else
      vary_other = true;
  }
  Reference index_ref;
  index_ref.where = t.subject.where;
  index_ref.name = index_name;
  Field index, other;
  if (!field(index_ref, index)) return;
  if (vary_other && !field(*t.varying, other)) return;
  if (vary_other && !other.numeric) {
    d_.error(t.varying->where, "VARYING needs an index or a numeric item");
    return;
  }
  const std::string at_end = label(), done = label();
  if (t.all) {
    search_all(s, *table, index, at_end);
  } else {
    const std::string top = label(), body = label();
    place(top);
    if (!search_bounds(*table, index, body, at_end, s.where)) return;
    place(body);
    for (const SearchWhen& w : t.whens) {
      const std::string next = label();
      jump(*w.condition, false, next);
      statements(w.body);
      emit("goto " + done);
      place(next);
    }
    emit("set_add #1, " + index.ref);
    if (vary_other) {
      if (other.storage == Storage::Binary && other.scale == 0) {
        emit("set_add #1, " + other.ref);
      } else {
        Statement add;
        add.kind = Statement::Kind::Add;
        add.where = s.where;
        Operand one;
        one.where = s.where;
        one.literal.where = s.where;
        one.literal.numeric = true;
        one.literal.text = "1";
        add.sources.push_back(one);
        add.targets.push_back({*t.varying, false});
        arithmetic_statement(add);
      }
    }
    emit("goto " + top);
  }
  if (t.all) emit("goto " + done);
  place(at_end);
  statements(t.at_end);
  place(done);
}

// Goes on at `inside` when 1 <= index <= the table's count, else to `outside`.
bool Generator::search_bounds(const DataItem& table, const Field& index, const std::string& inside,
                              const std::string& outside, const Location& where) {
  if (table.depending_on.empty()) {
    emit("range_branch " + index.ref + ", " + word_text(unsigned(table.occurs) << 4) + ", " + outside + ", " + inside);
    return true;
  }
  Reference count_ref;
  count_ref.where = where;
  count_ref.name = table.depending_on;
  Field count;
  if (!field(count_ref, count)) return false;
  const std::string positive = label();
  emit("range_branch " + index.ref + ", 0xFFF0, " + outside + ", " + positive);
  place(positive);
  compare_branch(index, count, Relation::Greater, true, outside, where);
  emit("goto " + inside);
  return true;
}

void Generator::search_all(const Statement& s, const DataItem& table, const Field& index, const std::string& at_end) {
  const TextStatement& t = *s.text;
  const SearchWhen& w = t.whens.front();
  // The keys the WHEN tests, which must be the leading ones.
  std::map<std::string, const Condition*> tested;
  std::vector<std::pair<const DataItem::Key*, const Condition*>> keys;
  if (key_relations(*w.condition, table, tested)) {
    for (const DataItem::Key& k : table.keys) {
      auto it = tested.find(k.name);
      if (it == tested.end()) break;
      keys.push_back({&k, it->second});
    }
    if (keys.size() != tested.size()) keys.clear();
  }
  const std::string found = label();
  if (keys.empty()) {
    // Element by element from the first.
    const std::string top = label(), body = label();
    emit("set_store #1, " + index.ref);
    place(top);
    if (!search_bounds(table, index, body, at_end, s.where)) return;
    place(body);
    jump(*w.condition, true, found);
    emit("set_add #1, " + index.ref);
    emit("goto " + top);
  } else {
    int step = 1;
    while (step * 2 <= table.occurs) step *= 2;
    emit("set_store #0, " + index.ref);
    for (; step >= 1; step /= 2) {
      const std::string test = label(), back = label(), keep = label();
      emit("set_add #" + std::to_string(step) + ", " + index.ref);
      if (!search_bounds(table, index, test, back, s.where)) return;
      place(test);
      // Before: the element's keys, taken in order, come before the values.
      for (auto& [key, relation] : keys) {
        const bool key_left = relation->left->kind == Expression::Kind::Value && !relation->left->value.is_literal() &&
                              relation->left->value.ref->name == key->name;
        const Expression& k = key_left ? *relation->left : *relation->right;
        const Expression& v = key_left ? *relation->right : *relation->left;
        this->relation(k, key->descending ? Relation::Greater : Relation::Less, v, true, keep, w.where);
        this->relation(k, key->descending ? Relation::Less : Relation::Greater, v, true, back, w.where);
      }
      place(back);
      emit("set_subtract #" + std::to_string(step) + ", " + index.ref);
      place(keep);
    }
    emit("set_add #1, " + index.ref);
    const std::string inside = label();
    if (!search_bounds(table, index, inside, at_end, s.where)) return;
    place(inside);
    jump(*w.condition, true, found);
  }
  emit("goto " + at_end);
  place(found);
  statements(w.body);
}

}  // namespace cobolc
