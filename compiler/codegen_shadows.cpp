// Values kept between arithmetic statements. The arithmetic engine reads
// and writes only the arithmetic form (display digits and a trailing sign
// byte), so an operand or receiver stored otherwise (a signed display item
// with an overpunched or leading sign, a signed packed item) is converted
// into that form before an operation, and a result back into the item's
// form after it. Each such item gets one shadow: a field of its own in the
// arithmetic form, beside the temporaries. Converting the item, or storing
// a result into it through the shadow, leaves the shadow holding the
// item's value; while the code runs straight on into the next arithmetic
// statement, that statement reads the shadow instead of converting the
// item again.
//
// The item itself is written by every store, except that a store the
// next store into the same item makes dead is taken out again: when
// nothing between the two reads the item's bytes (every operand read and
// every conversion says which item it reads) and no instruction other
// than arithmetic, numeric moves and line numbers lies between them, the
// first one's value can never be seen. The generator forgets every shadow,
// and keeps every pending store, at each label (control may
// arrive there from anywhere), before and after every statement that is
// not arithmetic (it may change any item), when a receiver is reached
// through a subscript or a LINKAGE record, and forgets the shadows of all
// items whose bytes a receiver overlaps.
#include "codegen_internal.h"

namespace cobolc {

namespace {
// Whether the item lies in a LINKAGE record (its place is the caller's).
bool in_linkage(const DataItem& item) {
  const DataItem* record = &item;
  while (record->parent) record = record->parent;
  return record->section == Section::Linkage;
}
}  // namespace

// The items-area offset of a direct reference to a WORKING-STORAGE or FILE
// item; -1 for anything else (literals, temporaries, subscripted and
// LINKAGE references).
int Generator::item_offset(const Field& f) const {
  if (!f.item || in_linkage(*f.item) || f.ref.rfind("0x", 0) != 0) return -1;
  const unsigned r = unsigned(std::stoul(f.ref, nullptr, 16));
  if ((r >> 12) == 0) return -1;
  return int(((r >> 12) - 1) * 4096 + (r & 0xFFF));
}

Generator::Shadow* Generator::shadow_of(const Field& f) {
  if (!shadows_on_ || !f.numeric || !f.is_signed || f.edited || f.digits < 1 || f.digits > 31) return nullptr;
  if (f.storage != Storage::Packed && f.storage != Storage::Display) return nullptr;
  if (f.arithmetic_form()) return nullptr;
  const int offset = item_offset(f);
  if (offset < 0) return nullptr;
  const std::string key = std::to_string(offset) + "/" + std::to_string(f.length) + "/" + std::to_string(f.kind) + "/" +
                          std::to_string(f.digits) + "/" + std::to_string(f.scale);
  auto it = shadows_.find(key);
  if (it == shadows_.end()) {
    Shadow s;
    s.offset = offset;
    s.length = f.length;
    s.field.ref = "\x01S" + std::to_string(shadow_bytes_) + "\x01";
    s.field.length = f.digits + 1;
    s.field.storage = Storage::Display;
    s.field.numeric = true;
    s.field.digits = f.digits;
    s.field.scale = f.scale;
    s.field.is_signed = true;
    s.field.kind = kKindTrailingSeparate;
    shadow_bytes_ += s.field.length;
    it = shadows_.emplace(key, s).first;
  }
  return &it->second;
}

// The value of f in the arithmetic form: its shadow, converted first
// unless it holds the value already; nullptr when f has no shadow.
const Field* Generator::shadow_value(const Field& f) {
  Shadow* s = shadow_of(f);
  if (!s) return nullptr;
  if (!s->valid) {
    numeric_store(f, s->field);
    holds_value(*s);
  }
  return &s->field;
}

// The shadow holds its item's value from here on. The shadows that hold a
// value or have a pending store are listed, so that what forgets or keeps
// them looks at those only.
void Generator::holds_value(Shadow& s) {
  s.valid = true;
  if (!s.listed) {
    s.listed = true;
    live_shadows_.push_back(&s);
  }
}

void Generator::forget_shadows() {
  for (Shadow* s : live_shadows_) {
    s->valid = false;
    s->store_from = SIZE_MAX;
    s->listed = false;
  }
  live_shadows_.clear();
}

// The pending stores stay in the code from here on.
void Generator::commit_stores() {
  for (Shadow* s : live_shadows_) s->store_from = SIZE_MAX;
}

// Before code that reads an item's bytes: the stores into the items it
// overlaps must stay (all of them when its place is not known here).
void Generator::note_read(const Field& f) {
  if (!f.item) return;
  const int offset = item_offset(f);
  for (Shadow* s : live_shadows_)
    if (offset < 0 || (s->offset < offset + f.length && offset < s->offset + s->length)) s->store_from = SIZE_MAX;
}

// The store of a result from the receiver's shadow into the item. When
// the item's previous store is still pending (nothing read the item or
// left the straight line since), that one is dead: this one writes the
// same bytes, so its text is taken out of the code.
void Generator::store_from_shadow(Shadow& s, const Field& item) {
  size_t from = code_.size();
  numeric_store(s.field, item);
  size_t to = code_.size();
  if (s.store_from != SIZE_MAX) {
    const size_t dead_from = s.store_from, length = s.store_to - s.store_from;
    code_.erase(dead_from, length);
    for (Shadow* other : live_shadows_)
      if (other->store_from != SIZE_MAX && other->store_from > dead_from) {
        other->store_from -= length;
        other->store_to -= length;
      }
    from -= length;
    to -= length;
    last_operation_ = {};  // its place in the code has moved
  }
  holds_value(s);
  s.store_from = from;
  s.store_to = to;
}

// After a store into `written`: the shadows of the items it overlaps no
// longer hold their values (all of them when its place is not known here).
void Generator::forget_overlapping(const Field& written) {
  const int offset = item_offset(written);
  if (offset < 0) {
    forget_shadows();
    return;
  }
  for (Shadow* s : live_shadows_)
    if (s->offset < offset + written.length && offset < s->offset + s->length) s->valid = false;
}

}  // namespace cobolc
