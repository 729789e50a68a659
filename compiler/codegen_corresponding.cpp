// MOVE, ADD and SUBTRACT CORRESPONDING: the pairs of items of the same
// name (and the same names of the groups between) under the two groups,
// leaving out FILLER, condition names, indexes and items with OCCURS or
// REDEFINES together with what lies under them. MOVE pairs items of which
// at least one is elementary; ADD and SUBTRACT pair elementary numeric
// items. Each pair is then a MOVE, ADD or SUBTRACT of its own, named with
// the subscripts of its group; with ON SIZE ERROR a receiver whose result
// does not fit keeps its value and the phrase runs once after all pairs.
#include <algorithm>

#include "codegen_internal.h"

namespace cobolc {

namespace {

bool takes_part(const DataItem& item) {
  return item.level != 88 && !item.name.empty() && item.redefines.empty() && item.occurs == 0 &&
         item.usage != Usage::Index && item.level != 66;
}

// The reference of an item under the group `group` names, with its subscripts.
Reference member(const Reference& group, DataItem* item) {
  Reference r = group;
  r.name = item->name;
  r.qualifiers.clear();
  r.item = item;
  return r;
}

}  // namespace

void Generator::corresponding_pairs(DataItem& from, DataItem& to, bool numeric_only, std::vector<CorrespondingPair>& out) {
  for (auto& a : from.children) {
    if (!takes_part(*a)) continue;
    for (auto& b : to.children) {
      if (!takes_part(*b) || b->name != a->name) continue;
      if (a->is_group() && b->is_group()) {
        corresponding_pairs(*a, *b, numeric_only, out);
      } else if (!numeric_only) {
        out.push_back({a.get(), b.get()});
      } else if (a->is_elementary() && b->is_elementary() && is_numeric(*a) && is_numeric(*b)) {
        out.push_back({a.get(), b.get()});
      }
      break;
    }
  }
}

namespace {

// The two groups of a CORRESPONDING statement, or false after a message.
bool groups(DataLayout& layout, Diagnostics& d, const Statement& s, DataItem*& from, DataItem*& to) {
  for (const Reference* r : {s.sources[0].ref ? &*s.sources[0].ref : nullptr, &s.targets[0].ref})
    if (r && r->modification) {
      d.error(r->modification->where, "reference modification is not allowed here");
      return false;
    }
  from = s.sources[0].ref ? layout.resolve(*s.sources[0].ref, d) : nullptr;
  to = layout.resolve(s.targets[0].ref, d);
  if (!from || !to) return false;
  for (const DataItem* item : {from, to}) {
    if (!item->is_group()) {
      d.error(s.where, s.verb + " CORRESPONDING needs group items, and " + item->name + " is not one");
      return false;
    }
  }
  return true;
}

}  // namespace

void Generator::move_corresponding(const Statement& s) {
  DataItem *from = nullptr, *to = nullptr;
  if (!groups(layout_, d_, s, from, to)) return;
  std::vector<CorrespondingPair> pairs;
  corresponding_pairs(*from, *to, false, pairs);
  if (pairs.empty()) d_.warning(s.where, "no items of " + from->name + " and " + to->name + " correspond");
  for (const CorrespondingPair& p : pairs) {
    const int temp_mark = temp_top_;
    Field src, dst;
    if (!field(member(*s.sources[0].ref, p.from), src) || !field(member(s.targets[0].ref, p.to), dst)) return;
    move(src, dst, s.where);
    temp_top_ = temp_mark;
  }
}

void Generator::arithmetic_corresponding(const Statement& s) {
  DataItem *from = nullptr, *to = nullptr;
  if (!groups(layout_, d_, s, from, to)) return;
  std::vector<CorrespondingPair> pairs;
  corresponding_pairs(*from, *to, true, pairs);
  if (pairs.empty()) d_.warning(s.where, "no numeric items of " + from->name + " and " + to->name + " correspond");
  const std::string error_label = label();
  Field flag;
  if (s.has_size_error) {
    flag = temporary_bytes(1);
    alphanumeric_move(literal_field(Literal{s.where, false, "0"}, nullptr), flag);
  }
  for (const CorrespondingPair& p : pairs) {
    const int temp_mark = temp_top_;
    Target receiver{member(s.targets[0].ref, p.to), s.targets[0].rounded};
    Expression e;
    e.kind = s.kind == Statement::Kind::Add ? Expression::Kind::Add : Expression::Kind::Subtract;
    e.where = s.where;
    e.left = value_expression(receiver.ref, receiver.ref.where);
    const Reference sender = member(*s.sources[0].ref, p.from);
    e.right = value_expression(sender, sender.where);
    pending_clear_ = true;
    bool ok = true;
    Field v = evaluate(e, scale_of(*p.to), ok);
    if (!ok) return;
    if (!s.has_size_error) {
      store(v, receiver, false, "", s.where);
    } else {
      const std::string failed = label(), next = label();
      store(v, receiver, true, failed, s.where);
      emit("goto " + next);
      place(failed);
      alphanumeric_move(literal_field(Literal{s.where, false, "1"}, nullptr), flag);
      place(next);
    }
    temp_top_ = temp_mark;
  }
  if (s.has_size_error) {
    Field one = literal_field(Literal{s.where, false, "1"}, nullptr);
    compare_branch(flag, one, Relation::Equal, true, error_label, s.where);
    size_error_branches(s, error_label);
  }
}

}  // namespace cobolc
