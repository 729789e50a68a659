// INITIALIZE [REPLACING category [DATA] BY value ...]: every elementary
// item of the named items that is not FILLER, an index or under a
// REDEFINES gets zero (numeric and numeric-edited items) or spaces (the
// others); with REPLACING only the items of the categories named change,
// each as by a MOVE of its value.
//
// A table whose occurrence is written byte for byte (no FILLER or index
// in it, every item of a category that changes) gets its first occurrence
// initialized and then copied over the others in doubling moves (1 to 2,
// 1-2 to 3-4, 1-4 to 5-8, ...); other tables are initialized occurrence
// by occurrence, a table with OCCURS DEPENDING ON as far as its count goes
// now. A subscripted item is initialized in a copy of its own, which is
// then moved back.
#include <algorithm>
#include <functional>

#include "codegen_internal.h"

namespace cobolc {

namespace {

constexpr int kMostItems = 4000;

// The category name REPLACING uses for an elementary item.
std::string category_of(const DataItem& item) {
  if (item.renames_group) return "ALPHANUMERIC";  // a level-66 entry over several items
  if (!item.picture) return "NUMERIC";
  switch (item.picture->category) {
    case Picture::Category::Alphabetic: return "ALPHABETIC";
    case Picture::Category::Alphanumeric: return "ALPHANUMERIC";
    case Picture::Category::Numeric: return "NUMERIC";
    case Picture::Category::NumericEdited: return "NUMERIC-EDITED";
    case Picture::Category::AlphanumericEdited: return "ALPHANUMERIC-EDITED";
  }
  return "";
}

const Statement::Replacing* replacing_for(const DataItem& item, const Statement& s) {
  const std::string category = category_of(item);
  for (const Statement::Replacing& r : s.replacing)
    if (r.category == category) return &r;
  return nullptr;
}

}  // namespace

bool indirect_ref(const std::string& ref) {
  if (ref.rfind("0x", 0) != 0) return false;
  const unsigned r = unsigned(std::stoul(ref, nullptr, 16));
  return (r >> 12) == 0 && (r & 1);
}

// A reference `by` bytes further on: direct references and temporaries;
// "" for an indirect one.
std::string Generator::sub_ref(const std::string& ref, int by) const {
  if (by == 0) return ref;
  if (ref.rfind("\x01T", 0) == 0) return "\x01T" + std::to_string(std::atoi(ref.c_str() + 2) + by) + "\x01";
  if (indirect_ref(ref)) return "";
  return offset_ref(ref, by);
}

// Whether INITIALIZE changes this elementary item.
bool Generator::initialize_affects(const DataItem& item, const Statement& s) const {
  if (item.level == 88 || item.name.empty() || item.usage == Usage::Index) return false;
  return s.replacing.empty() || replacing_for(item, s);
}

// Whether INITIALIZE writes every byte of one occurrence of the item.
bool Generator::initialize_covers(const DataItem& item, const Statement& s) const {
  std::vector<bool> written(size_t(std::max(0, item.size)), false);
  std::function<void(const DataItem&, int)> mark = [&](const DataItem& it, int at) {
    const int n = &it == &item ? 1 : std::max(1, it.occurs);
    for (int k = 0; k < n; ++k) {
      const int here = at + k * it.size;
      if (it.is_elementary()) {
        if (initialize_affects(it, s))
          for (int b = here; b < here + it.size && b < int(written.size()); ++b) written[size_t(b)] = true;
        continue;
      }
      for (auto& c : it.children)
        if (c->level != 88 && c->redefines.empty()) mark(*c, here + (c->offset - it.offset));
    }
  };
  mark(item, 0);
  return std::all_of(written.begin(), written.end(), [](bool b) { return b; });
}

void Generator::initialize_elementary(const DataItem& item, const std::string& ref, const Statement& s) {
  Field dst = item_field(item, ref);
  if (const Statement::Replacing* r = replacing_for(item, s)) {
    Field src;
    if (!operand_field(r->value, &dst, src)) return;
    move(src, dst, s.where);
    return;
  }
  if (numeric_edited(dst)) {
    // Zero, edited.
    move(literal_field(Literal{s.where, false, "0", Figurative::Zero}, nullptr), dst, s.where);
    return;
  }
  // Spaces, edited in an alphanumeric-edited item (XX/XX becomes "  /  ").
  Literal lit{s.where, false, dst.numeric ? "0" : " ", dst.numeric ? Figurative::Zero : Figurative::Space};
  move(literal_field(lit, &dst), dst, s.where);
}

// All occurrences of `item`, whose first lies `at` bytes after `base`.
void Generator::initialize_item(const DataItem& item, const std::string& base, int at, int& count, const Statement& s) {
  if (item.level == 88 || count > kMostItems) return;
  std::function<void(int)> one = [&](int here) {
    if (item.is_elementary()) {
      if (!initialize_affects(item, s)) return;
      if (++count > kMostItems) {
        d_.not_supported(s.where, "INITIALIZE of more than 4000 elementary items");
        return;
      }
      initialize_elementary(item, sub_ref(base, here), s);
      return;
    }
    for (auto& c : item.children)
      if (c->level != 88 && c->redefines.empty()) initialize_item(*c, base, here + (c->offset - item.offset), count, s);
  };
  const int n = std::max(1, item.occurs);
  if (!item.depending_on.empty()) {
    // OCCURS DEPENDING ON: only the occurrences the count has now.
    Reference odo;
    odo.where = s.where;
    odo.name = item.depending_on;
    Field count_now;
    if (!field(odo, count_now)) return;
    const std::string done = label();
    for (int k = 0; k < n && count <= kMostItems; ++k) {
      Literal number{s.where, true, std::to_string(k + 1)};
      compare_branch(count_now, literal_field(number, &count_now), Relation::Less, true, done, s.where);
      one(at + k * item.size);
    }
    place(done);
    return;
  }
  one(at);
  if (n == 1 || count > kMostItems) return;
  if (!initialize_covers(item, s)) {
    for (int k = 1; k < n && count <= kMostItems; ++k) one(at + k * item.size);
    return;
  }
  for (int done = 1; done < n;) {
    const int m = std::min(done, n - done);
    Field from, to;
    from.ref = sub_ref(base, at);
    to.ref = sub_ref(base, at + done * item.size);
    from.length = to.length = m * item.size;
    alphanumeric_move(from, to);
    done += m;
  }
}

void Generator::initialize(const Statement& s) {
  for (const Target& t : s.targets) {
    Field whole;
    if (!unmodified(t.ref) || !field(t.ref, whole)) continue;
    const DataItem& item = *whole.item;
    if (item.renames_group) {
      // A level-66 entry over several items is initialized as one
      // alphanumeric item (its own items are its record's).
      const Statement::Replacing* r = replacing_for(item, s);
      Field value = literal_field(Literal{t.ref.where, false, " ", Figurative::Space}, &whole);
      if (r && !operand_field(r->value, &whole, value)) continue;
      if (s.replacing.empty() || r) move(value, whole, t.ref.where);
      continue;
    }
    const bool copy = indirect_ref(whole.ref);
    if (copy && item.size > 4095) {
      d_.not_supported(t.ref.where, "INITIALIZE of a subscripted item longer than 4095 bytes");
      continue;
    }
    Field work = whole;
    if (copy) {
      // The subscripted item is initialized in a copy (items that do not
      // change keep their bytes), which then goes back.
      work = temporary_bytes(item.size);
      alphanumeric_move(whole, work);
    }
    int count = 0;
    if (item.is_elementary()) {
      // An elementary item named in the statement is initialized itself.
      if (item.usage != Usage::Index && (s.replacing.empty() || replacing_for(item, s)))
        initialize_elementary(item, work.ref, s);
    } else {
      for (auto& c : item.children)
        if (c->level != 88 && c->redefines.empty()) initialize_item(*c, work.ref, c->offset - item.offset, count, s);
    }
    if (copy) alphanumeric_move(work, whole);
  }
}

}  // namespace cobolc
