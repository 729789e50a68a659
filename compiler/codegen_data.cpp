// Fields: the data references and storage of items, literals, constants
// and temporaries; the SUBSCRIPT instructions of subscripted references;
// and the initial contents of the items area.
#include <algorithm>
#include <functional>

#include "codegen_internal.h"
#include "numeric_editing.h"

namespace cobolc {

// The top four bits pick a base slot and the low twelve are the offset within its 4096-byte page.
// Slots count from 1, so offset 0 gives 0x1000 and offset 0x1234 gives 0x2234; a reference with a
// zero top digit can therefore not come from here.
std::string Generator::data_ref(int offset) const {
  return word_text(unsigned(((offset >> 12) + 1) << 12 | (offset & 0xFFF)));
}

// Equal byte strings share one copy, appended to the image behind whatever it already holds. The
// returned reference stays right only while the image is not rebuilt, so initial_values, which
// assigns the image afresh, has to run before the first constant is made.
std::string Generator::constant(const std::string& bytes) {
  auto it = constants_.find(bytes);
  if (it != constants_.end()) return data_ref(it->second);
  int at = int(image_.size());
  image_.insert(image_.end(), bytes.begin(), bytes.end());
  constants_[bytes] = at;
  return data_ref(at);
}

// A signed temporary is one byte longer than its digits, because its sign is a separate trailing
// character: 5 signed digits take 6 bytes.
Field Generator::temporary(int digits, int scale, bool is_signed) {
  Field f = temporary_bytes(digits + (is_signed ? 1 : 0));
  f.storage = Storage::Display;
  f.numeric = true;
  f.digits = digits;
  f.scale = scale;
  f.is_signed = is_signed;
  f.kind = is_signed ? kKindTrailingSeparate : kKindUnsigned;
  return f;
}

Field Generator::temporary_bytes(int length) {
  Field f;
  // The reference is a marker around the temporary's offset, not yet a usable data reference.
  f.ref = "\x01T" + std::to_string(temp_top_) + "\x01";
  f.length = length;
  temp_top_ += length;
  // temp_top_ is where the next temporary starts, while temp_max_ keeps the highest point reached,
  // which is the room the temporaries need in all.
  temp_max_ = std::max(temp_max_, temp_top_);
  return f;
}

// The number is raised before it is returned, and cell_max_ records the most cells in use at one
// time.
int Generator::statement_cell() {
  ++cell_top_;
  cell_max_ = std::max(cell_max_, cell_top_);
  return cell_top_;
}

// Permanent cells have a counter of their own, so a statement cell never shares a number sequence
// with them. The marker carries that number.
std::string Generator::permanent_cell() { return "\x01P" + std::to_string(++permanent_cells_) + "\x01"; }

// The data reference of a permanent cell (the integer table lies in the
// items area, so its cells can be named as data too).
std::string Generator::cell_reference(const std::string& cell) {
  // Strips the two leading marker characters and the closing one, so that cell 7's P marker
  // becomes an R marker with the same 7. The argument must be a marker from permanent_cell; a
  // plain statement cell number would be cut apart.
  return "\x01R" + cell.substr(2, cell.size() - 3) + "\x01";
}

Field Generator::item_field(const DataItem& item, const std::string& ref) const {
  Field f;
  f.ref = ref;
  f.item = &item;
  f.length = item.size;
  // A group counts as alphanumeric bytes whatever its children hold, and is never numeric.
  f.storage = item.is_group() ? Storage::Alphanumeric : storage_of(item);
  f.numeric = !item.is_group() && is_numeric(item);
  f.justified = item.justified;
  if (item.picture) {
    auto cat = item.picture->category;
    f.edited = cat == Picture::Category::NumericEdited || cat == Picture::Category::AlphanumericEdited;
  }
  if (f.numeric) {
    f.digits = digits_of(item);
    f.scale = scale_of(item);
    // An index item is signed although it has no picture to say so.
    f.is_signed = item.usage == Usage::Index || (item.picture && item.picture->is_signed);
    // The order of these tests matters: packed storage wins over any sign clause, and the sign's
    // place is looked at only for signed items. A binary item also gets a kind here, so code that
    // reads kind must test the storage first.
    if (f.storage == Storage::Packed) f.kind = kKindPacked;
    else if (!f.is_signed) f.kind = kKindUnsigned;
    else if (item.sign_separate) f.kind = item.sign_place == SignPlace::Leading ? kKindLeadingSeparate : kKindTrailingSeparate;
    else f.kind = item.sign_place == SignPlace::Leading ? kKindLeadingOverpunch : kKindTrailingOverpunch;
  }
  return f;
}

// The display image of a numeric value in a field's representation.
std::string Generator::numeric_image(const Field& f, const std::string& all_digits, bool negative) const {
  std::string digits = all_digits;
  if (int(digits.size()) < f.digits) digits.insert(0, size_t(f.digits) - digits.size(), '0');
  // High-order digits are dropped, as in a COBOL store: 12345 in a three-digit field leaves 345.
  digits = digits.substr(digits.size() - size_t(f.digits));
  bool zero = digits.find_first_not_of('0') == std::string::npos;
  // The zero test comes after the cut, so -1000 in three digits becomes a positive zero and not a
  // negative one.
  if (zero) negative = false;
  if (f.storage == Storage::Packed) {
    // The digits and the sign nibble must fill whole bytes, so an even digit count gets a leading
    // zero: 1234 becomes 01 23 4C, while 123 becomes 12 3C.
    std::string nibbles = (f.digits % 2 == 0 ? "0" : "") + digits;
    std::string out;
    for (size_t k = 0; k + 1 < nibbles.size(); k += 2) out += char((nibbles[k] - '0') << 4 | (nibbles[k + 1] - '0'));
    // Sign nibbles: F for unsigned, D for negative, C for positive.
    int sign = !f.is_signed ? 0xF : negative ? 0xD : 0xC;
    out += char((nibbles.back() - '0') << 4 | sign);
    return out;
  }
  if (f.storage == Storage::Binary) {
    long v = std::stol(digits.substr(digits.size() > 5 ? digits.size() - 5 : 0)) * (negative ? -1 : 1);
    // Two bytes, high byte first, negative values in two's complement: -2 gives FF FE.
    return std::string{char((v >> 8) & 0xFF), char(v & 0xFF)};
  }
  if (!f.is_signed) return digits;
  // The sign is punched into one digit, indexed by its value. -123 becomes 12L with the sign on
  // the last digit and J23 with it on the first; +123 becomes 12C with a trailing sign.
  static const char kPositive[] = "{ABCDEFGHI", kNegative[] = "}JKLMNOPQR";
  switch (f.kind) {
    case kKindTrailingSeparate: return digits + (negative ? '-' : '+');
    case kKindLeadingSeparate: return (negative ? "-" : "+") + digits;
    case kKindLeadingOverpunch:
      digits[0] = (negative ? kNegative : kPositive)[digits[0] - '0'];
      return digits;
    default:
      digits.back() = (negative ? kNegative : kPositive)[digits.back() - '0'];
      return digits;
  }
}

// A literal as an operand. `other` is the field it meets (its receiver or
// the other side of a comparison), which decides how a figurative constant
// is written.
Field Generator::literal_field(const Literal& lit, const Field* other) {
  Field f;
  // ZERO is a number only beside a numeric field. Beside anything else it falls through to the
  // figurative branch below and stands for a repeated character.
  if (lit.numeric || (lit.figurative == Figurative::Zero && other && other->numeric)) {
    std::string digits = lit.numeric ? lit.digits() : "0";
    f.storage = Storage::Display;
    f.numeric = true;
    f.scale = lit.numeric ? lit.scale() : 0;
    // Leading zeros of the integer part need no room.
    while (digits.size() > 1 && digits[0] == '0' && int(digits.size()) > f.scale + 1) digits.erase(0, 1);
    // Counted after the leading zeros are gone. With digits 00750 and scale 2, 750 remains; 005
    // with scale 2 stays whole, since one integer digit is kept.
    f.digits = int(digits.size());
    f.is_signed = lit.negative();
    f.kind = f.is_signed ? kKindTrailingSeparate : kKindUnsigned;
    f.length = f.digits + (f.is_signed ? 1 : 0);
    // A negative literal is stored with its sign as a last character, so -5 is the two bytes
    // \"5-\" and matches the length set above. Others carry no sign byte.
    f.ref = constant(digits + (f.is_signed ? "-" : ""));
    return f;
  }
  if (lit.figurative != Figurative::None && lit.figurative != Figurative::All) {
    f.figurative = true;
    // The length is that of the stored character only. Whoever uses the field must look at the
    // figurative flag and repeat the character over the other operand.
    f.length = 1;
    f.ref = constant(lit.text);
    return f;
  }
  std::string text = lit.text;
  if (lit.figurative == Figurative::All) {
    if (text.empty()) {
      // X"" or a hexadecimal literal that spells no byte: nothing to repeat.
      d_.error(lit.where, "ALL needs a literal of at least one character");
      // Reporting the error does not stop the method, and an empty text would keep the repeating
      // loop below from ever reaching its length.
      text = " ";
    }
    // One repeated character needs no expansion, so it takes the same form as SPACE or HIGH-VALUE.
    if (text.size() == 1) {
      f.figurative = true;
      f.length = 1;
      f.ref = constant(text);
      return f;
    }
    // A longer ALL literal is written out to the length of the field it meets: \"AB\" against five
    // bytes becomes ABABA. With no other field it stands once.
    int n = other ? std::max(other->length, 1) : int(text.size());
    std::string repeated;
    while (int(repeated.size()) < n) repeated += text;
    repeated.resize(size_t(n));
    text = repeated;
  }
  f.length = int(text.size());
  f.ref = constant(text);
  return f;
}

bool Generator::operand_field(const Operand& o, const Field* other, Field& out) {
  if (o.is_literal()) {
    out = literal_field(o.literal, other);
    return true;
  }
  // A symbolic character is a figurative constant of its one character.
  auto sym = program_.special.symbolic.find(o.ref->name);
  // A data item of the same name takes precedence, and a qualified or subscripted name can only be
  // a data item.
  if (sym != program_.special.symbolic.end() && o.ref->qualifiers.empty() && o.ref->subscripts.empty() &&
      !layout_.find(o.ref->name)) {
    Literal fill = sym->second;
    fill.figurative = Figurative::All;
    out = literal_field(fill, other);
    return true;
  }
  return field(*o.ref, out);
}

// The field a reference names. Literal subscripts are folded into the
// offset; the others go into a SUBSCRIPT instruction whose result cell the
// field then names through an indirect reference.
bool Generator::field(const Reference& ref, Field& out) {
  // LINAGE-COUNTER has no entry in the layout; it lives in a file block, so it is answered before
  // the name is resolved.
  if (!ref.item && ref.name == "LINAGE-COUNTER") return linage_counter(ref, out);
  // A reference whose item is already set skips the search by name.
  DataItem* item = ref.item ? ref.item : layout_.resolve(ref, d_);
  if (!item) return false;
  if (item->level == 88) {
    d_.error(ref.where, ref.name + " is a condition name, not a data item");
    return false;
  }
  std::vector<const DataItem*> tables = tables_of(*item);
  if (ref.subscripts.size() != tables.size()) {
    d_.error(ref.where, ref.name + (tables.empty() ? " takes no subscripts"
                                                   : " needs " + std::to_string(tables.size()) + " subscripts"));
    return false;
  }
  // The item's offset in the first occurrence of every table around it; subscripts add to this.
  int offset = item->offset;
  int slot = 0;
  const DataItem* record = item;
  while (record->parent) record = record->parent;
  // A linkage record is reached through its own base slot, so the reference is built from that
  // slot and not from data_ref. Slot 0 means the item is not in linkage.
  if (record->section == Section::Linkage) {
    auto it = linkage_slot_.find(record);
    if (it == linkage_slot_.end()) return false;
    slot = it->second;
  }
  std::vector<Variable> variables;
  for (size_t k = 0; k < tables.size(); ++k) {
    const Subscript& s = ref.subscripts[k];
    if (s.number) {
      if (*s.number < 1 || *s.number > tables[k]->occurs) {
        d_.error(s.where, "subscript " + std::to_string(*s.number) + " is outside 1 to " + std::to_string(tables[k]->occurs) +
                              " of " + (tables[k]->name.empty() ? "FILLER" : tables[k]->name));
        return false;
      }
      // Subscripts count from 1: number 3 of a ten-byte element adds 20.
      offset += (*s.number - 1) * tables[k]->size;
    } else {
      Variable v;
      v.where = s.where;
      v.adjust = s.adjust;
      v.size = tables[k]->size;
      // The subscript is a field in its own right and may be subscripted too. The inner call emits
      // its SUBSCRIPT first, so its cell is filled before the outer instruction reads it.
      if (!field(*s.item, v.value)) return false;
      if (!v.value.numeric || v.value.scale != 0) {
        d_.error(s.where, s.item->name + " must be an integer to be a subscript");
        return false;
      }
      variables.push_back(v);
    }
  }
  // Reference modification: a literal start moves the offset, another one
  // is one more subscript of element size 1.
  Modified modified;
  if (ref.modification && !modify(ref, *item, offset, variables, modified)) return false;
  auto plain_ref = [&](int at) {
    return slot ? word_text(unsigned(slot << 12 | at)) : data_ref(at);
  };
  // With no variable part the address is known now, and no instruction or cell is spent.
  if (variables.empty()) {
    out = item_field(*item, plain_ref(offset));
    return !ref.modification || modified_field(modified, out, ref.where);
  }
  // Descriptors: digit count and element size, the subscript's reference,
  // then its adjustment and the packed flag.
  const int index = occurs_words_;
  if (variables.size() > 3) {
    d_.not_supported(ref.where, "a reference modification with a variable start on an item with three variable subscripts");
    return false;
  }
  for (const Variable& v : variables) {
    const Field& sub = v.value;
    // The element size has the low 11 bits of the first descriptor word; a larger one would run
    // into the digit count.
    if (v.size > 2047) {
      d_.not_supported(v.where, "a table element longer than 2047 bytes");
      return false;
    }
    if (sub.storage == Storage::Display && (sub.kind == kKindLeadingSeparate || sub.kind == kKindTrailingSeparate)) {
      d_.not_supported(v.where, "a subscript with a separate sign");
      return false;
    }
    // A digit count of 0 marks a binary subscript.
    int d = sub.storage == Storage::Binary ? 0 : sub.digits;
    // A two-digit display subscript of a ten-byte element, adjusted by -1, gives a first word of
    // 0x100A and a last word of 0xFFFE. Doubling the adjustment leaves bit 0 for the packed flag.
    occurs_ += " .word " + word_text(unsigned(d << 11 | v.size)) + ", " + sub.ref + ", " +
               word_text(unsigned((v.adjust * 2) | (sub.storage == Storage::Packed ? 1 : 0)) & 0xFFFF) + "\n";
    // The index counts words, not descriptors, so this must agree with the three words just
    // written.
    occurs_words_ += 3;
  }
  if (index > 0x3FFF) {
    d_.error(ref.where, "too many subscripted references for the occurs table");
    return false;
  }
  int cell = statement_cell();
  if (cell > 2047) {
    d_.error(ref.where, "statement has too many subscripted references");
    return false;
  }
  // The base already includes the literal subscripts. Since the instruction is emitted here, a
  // caller must resolve its operands before it emits the instruction that uses them.
  emit("subscript " + std::to_string(cell) + ", " + plain_ref(offset) + ", " + std::to_string(variables.size()) + ", " +
       std::to_string(index));
  // An indirect reference is odd with a zero slot digit: cell 5 gives 0x000B. The limit of 2047
  // cells keeps the largest at 0x0FFF, below the 0x1000 where direct references begin.
  out = item_field(*item, word_text(unsigned(cell * 2 + 1)));
  return !ref.modification || modified_field(modified, out, ref.where);
}

// ---- initial contents ------------------------------------------------------------

void Generator::initial_values() {
  // Storage that no item writes stays spaces. REDEFINES items are passed over below, so the first
  // description of the storage decides its contents.
  image_.assign(size_t(layout_.working_size()), ' ');
  for (auto& item : program_.items)
    if (item->section != Section::Linkage && item->redefines.empty()) initial_value(*item, item->offset);
  // INDEXED BY items start at 1.
  for (auto& item : program_.items) {
    // This runs after the VALUE pass, so the index values are the ones that remain. It descends
    // the whole tree, as a table at any depth may name indexes.
    std::function<void(const DataItem&)> walk = [&](const DataItem& it) {
      for (const std::string& n : it.indexed_by)
        if (DataItem* idx = layout_.find(n)) {
          image_[size_t(idx->offset)] = 0;
          image_[size_t(idx->offset) + 1] = 1;
        }
      for (auto& c : it.children) walk(*c);
    };
    walk(*item);
  }
}

// Writes an item's VALUE, or the contents INITIALIZE would give it
// (zeros in numeric items, spaces elsewhere), at `offset`.
void Generator::initial_value(const DataItem& item, int offset) {
  // The VALUE of a condition name is something to compare with, not contents to store.
  if (item.level == 88) return;
  // An item that is not a table still has to be written once.
  int count = std::max(1, item.occurs);
  for (int n = 0; n < count; ++n) {
    int at = offset + n * item.size;
    if (at + item.size > int(image_.size())) return;
    if (item.is_group()) {
      if (item.value) {
        const Literal& v = *item.value;
        if (v.numeric) {
          d_.error(v.where, "a group item takes an alphanumeric VALUE");
          return;
        }
        std::string text = v.text;
        for (int k = 0; k < item.size; ++k)
          image_[size_t(at + k)] = uint8_t(v.figurative != Figurative::None ? text[size_t(k) % text.size()]
                                                                           : k < int(text.size()) ? text[size_t(k)] : ' ');
        // A group's VALUE covers all its bytes, so the children's own values are not applied on
        // top.
        continue;
      }
      // The child's place is taken relative to the group, which shifts it with each occurrence:
      // group at 100, size 10, child at 104 puts the second occurrence's child at 114.
      for (auto& c : item.children)
        if (c->level != 88 && c->redefines.empty()) initial_value(*c, at + (c->offset - item.offset));
      continue;
    }
    // Only the digits, scale and sign form are needed, so the reference is left empty.
    Field f = item_field(item, "");
    std::string bytes;
    if (f.numeric) {
      std::string digits = "0";
      bool negative = false;
      if (item.value) {
        const Literal& v = *item.value;
        if (v.numeric) {
          // Lines up the decimal points. For a field of scale 2, 1.5 becomes the digits 150, and
          // 1.257 loses its last digit to become 125, without rounding.
          int shift = f.scale - v.scale();
          digits = v.digits();
          if (shift >= 0) digits.append(size_t(shift), '0');
          else if (size_t(-shift) < digits.size()) digits.resize(digits.size() - size_t(-shift));
          else digits = "0";
          // The digits that would be cut off on the left. Zeros there do no harm; 1234 for a
          // three-digit item leaves a 1 here and is reported.
          std::string significant = digits.substr(0, digits.size() > size_t(f.digits) ? digits.size() - size_t(f.digits) : 0);
          if (significant.find_first_not_of('0') != std::string::npos)
            d_.error(v.where, "VALUE " + v.text + " does not fit " + item.name);
          negative = v.negative();
          if (negative && !f.is_signed) d_.error(v.where, "negative VALUE for unsigned " + item.name);
        } else if (v.figurative != Figurative::Zero) {
          d_.error(v.where, "numeric item " + item.name + " needs a numeric VALUE");
        }
      }
      bytes = numeric_image(f, digits, negative);
    } else if (item.value && item.value->numeric && item.picture &&
               item.picture->category == Picture::Category::NumericEdited) {
      // A number as the VALUE of a numeric-edited item starts edited.
      const Literal& v = *item.value;
      toolchain::NumericPicture pattern{edit_pattern(item), item.blank_when_zero, program_.special.decimal_comma,
                                        program_.special.currency};
      // The digits go in as characters and are counted up to the room the structure has.
      cobolrt::Digits number;
      for (char c : v.digits())
        if (number.count < sizeof number.digit) number.digit[number.count++] = uint8_t(c);
      number.negative = v.negative();
      std::optional<std::string> shown = toolchain::edit_number(pattern, number, v.scale());
      // The edited text has to fill the item exactly; otherwise nothing is written and the
      // occurrence keeps its earlier contents.
      if (!shown || int(shown->size()) != item.size) {
        d_.error(v.where, "VALUE " + v.text + " cannot be edited into " + item.name);
        continue;
      }
      bytes = *shown;
    } else if (item.value) {
      const Literal& v = *item.value;
      // In an item that is not numeric, ZERO fills with the character 0.
      std::string text = v.figurative == Figurative::Zero && !v.numeric ? "0" : v.text;
      if (v.numeric && (f.edited || item.picture->category != Picture::Category::Alphanumeric)) text = v.text;
      bool repeat = v.figurative != Figurative::None;
      if (!repeat && int(text.size()) > item.size) d_.warning(v.where, "VALUE is longer than " + item.name + " and is cut");
      // Starting from spaces pads a short VALUE on the right, and the loop's bound cuts a long
      // one.
      bytes.assign(size_t(item.size), ' ');
      for (int k = 0; k < item.size; ++k) {
        // As in COBOL, JUSTIFIED does not move an initial value: it starts
        // on the left.
        if (repeat) bytes[size_t(k)] = text[size_t(k) % text.size()];
        else if (k < int(text.size())) {
          bytes[size_t(k)] = text[size_t(k)];
        }
      }
    } else {
      bytes.assign(size_t(item.size), ' ');
    }
    for (size_t k = 0; k < bytes.size() && at + int(k) < int(image_.size()); ++k) image_[size_t(at) + k] = uint8_t(bytes[k]);
  }
}

}  // namespace cobolc
