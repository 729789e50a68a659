// The dispatch loop, data-reference resolution and the instructions that
// steer control: branches, GO TO, PERFORM and range ends, paragraph entry,
// ALTER, independent segments, CALL, SET, SUBSCRIPT and line numbers.
#include "numeric_decode.h"
#include "cobolrt_module.h"

namespace cobolrt {

using namespace layout;

// ---- data references ------------------------------------------------------------

uint16_t Runtime::resolve_chain(uint16_t reference) {
  // An indirect reference names an integer cell that holds a reference; a
  // chain of them that never ends is malformed code, not a hang.
  for (int hops = 0; hops < 64; ++hops) {
    const unsigned slot = reference >> 12;
    // An odd reference with slot 0 is indirect: 0x0007 names cell 3, whose word becomes the next
    // reference. Anything else is direct, with the slot in bits 15-12 and the displacement in bits
    // 11-0.
    if (slot != 0 || (reference & 1) == 0) {
      const uint16_t base = base_slot(slot);
      // A base of zero marks a slot that was never set, so the reference has nothing to be
      // relative to.
      if (base == 0) error(2);
      return uint16_t(base + (reference & 0x0FFF));
    }
    // Cell k = R / 2 is the word at integer-table address + 2k.
    reference = dbe(integer_cell_address(uint16_t(reference >> 1)));
  }
  error(13);
}

// Bits 1-0 of the test are the condition value to compare with and bit 2 picks the sense: test 5
// branches when the condition is 1, test 1 when it is not. The address word stays in the code
// either way, so the path not taken has to step over it.
void Runtime::conditional_branch(unsigned test) {
  const bool equal = condition() == (test & 3);
  const bool taken = (test & 4) ? equal : !equal;
  if (taken) ip = code_le(cs, ip);
  else ip = uint16_t(ip + 2);
}

// The hook reads its own operands: it gets their address in SI and must leave SI at the next
// instruction, because execution resumes there.
void Runtime::hand_to_hook(unsigned hook, uint16_t word) {
  pc::Regs r;
  r.cx = word;
  r.si = ip;
  call_hook(hook, r);
  ip = r.si;
}

// Runs a static CALL. Label, range, root and declaratives words, the code segment and the overlay
// number are held in locals, so nested calls each restore their own caller's state.
void Runtime::call_program(FarPointer entry, const uint16_t* arguments, unsigned n, uint16_t return_ip) {
  // 1. What the callee may change and the return restores.
  const uint8_t overlay = d8(kOverlayNumber);
  const uint16_t executing = cs, root = d16(kRootSegment), range = d16(kRangeSegment),
                 label = d16(kLabelSegment), declaratives = d16(kDeclaratives);
  // 2. Arguments, first first, then the far return address.
  for (unsigned i = 0; i < n; ++i) push(arguments[i]);
  push(executing);
  push(return_ip);
  pc::Regs r;
  r.ds = ds_;
  far_call(entry.segment, entry.offset, r);
  // 3. Back in the caller.
  ip = return_ip;
  set_d16(kDeclaratives, declaratives);
  set_d16(kLabelSegment, label);
  set_d16(kRangeSegment, range);
  set_d16(kRootSegment, root);
  cs = executing;
  // Hook 8 is asked for the caller's overlay again, after the segment words are back in place; the
  // number itself is stored last.
  pc::Regs h;
  h.set_al(overlay);
  call_hook(8, h);
  set_d8(kOverlayNumber, overlay);
}

// ---- segments -------------------------------------------------------------------

void Runtime::apply_fixups() {
  // The first word of the overlay is the offset of its fix-up list, but the list lies in the root
  // segment. Each six-byte record is a big-endian label number and the four bytes of its
  // label-table entry: target address, then segment number. 0xFFFF ends the list.
  const uint16_t overlay = d16(kOverlayParagraph);
  const uint16_t root = d16(kRootSegment);
  uint16_t list = memory_.read16(overlay, 0);
  // At most 10922 records fit in 64 KB, so a list without an end mark stops here instead of
  // wrapping round forever.
  for (int records = 0; records < 0x10000 / 6; ++records) {
    const uint16_t m = code_be(root, list);
    if (m == 0xFFFF) return;
    const uint16_t entry = label_entry_address(m);
    for (int i = 0; i < 4; ++i) set_d8(uint16_t(entry + i), memory_.read8(root, uint16_t(list + 2 + i)));
    list = uint16_t(list + 6);
  }
}

// Hook 8 for segment g, then the fix-up list unless the loader says the
// segment was already present in the segment that is executing.
void Runtime::enter_segment(unsigned segment) {
  pc::Regs r;
  r.set_al(uint8_t(segment));
  call_hook(8, r);
  // The zero flag alone rules out fix-ups. The sign flag does so only while the code segment is
  // the overlay paragraph.
  if (r.flags & pc::Regs::kZero) return;
  if (!(r.flags & kSignFlag) || cs != d16(kOverlayParagraph)) apply_fixups();
}

// Goes to a target in the root (segment 0) or in an independent segment. The overlay paragraph is
// read after enter_segment, so a value changed by the hook is the one used. Code, range and label
// segments must move together, since PERFORM and ALTER look up addresses through the last two.
void Runtime::transfer(uint16_t target, unsigned segment) {
  uint16_t to = d16(kRootSegment);
  if (segment != 0) {
    enter_segment(segment);
    to = d16(kOverlayParagraph);
  }
  cs = to;
  set_d16(kRangeSegment, to);
  set_d16(kLabelSegment, to);
  ip = target;
}

// Entries are four words: PERFORM address, its segment, the saved slot 0 and the range segment.
// kPerformTop is both the cell holding the stack top and the limit of the stack, so an entry
// written at or beyond it would overwrite the top itself. A zero first word is kept for CALL
// markers.
void Runtime::push_perform_entry(uint16_t instruction, uint16_t segment, uint16_t slot0, uint16_t range) {
  const uint16_t top = d16(kPerformTop);
  if (top < kPerformFirst || top >= kPerformTop) error(6);
  set_d16(top, instruction);
  set_d16(uint16_t(top + kEntrySegment), segment);
  set_d16(uint16_t(top + kEntrySlot0), slot0);
  set_d16(uint16_t(top + kEntryRange), range);
  set_d16(kPerformTop, uint16_t(top + 8));
}

namespace instructions {

namespace {
constexpr uint8_t kObjectCodeError = 13;
constexpr uint8_t kFeatureUnimplemented = 14;

int16_t cell_value(Runtime& rt, uint16_t k) { return int16_t(rt.dbe(rt.integer_cell_address(k))); }

// Range branch (control sub-operation 19).
void range_branch(Runtime& rt) {
  const uint16_t item = rt.fetch_reference();
  const uint16_t w = rt.fetch_word();
  const uint16_t t1 = rt.fetch_address();
  const uint16_t t2 = rt.fetch_address();
  const int16_t v = int16_t(rt.dbe(item));
  // The limit is the upper 12 bits of w. With w = 0x0050 a value of 1 to 5 goes to t2 and any
  // other value to t1; with 0x0054 bit 2 is set and the other values continue with the next
  // instruction.
  if (v > 0 && v <= (w >> 4)) rt.ip = t2;
  else if (!(w & 4)) rt.ip = t1;
}

// Segment entry (control sub-operation 21).
void segment_entry(Runtime& rt, unsigned g) {
  const uint16_t seg = g == 0 ? rt.d16(kRootSegment) : rt.d16(kOverlayParagraph);
  rt.set_d16(kLabelSegment, seg);
  const uint16_t next = rt.code_be(rt.cs, rt.ip);
  if (next == 0x3000) return;  // an ALTER looks its paragraph up there
  rt.set_d16(kRangeSegment, seg);
  const bool go_to = next == 0x7000;
  // Taken before hook 8 runs, so the target does not depend on what the hook does to the code in
  // memory.
  const uint16_t target = rt.memory().read16(rt.cs, uint16_t(rt.ip + 2));
  rt.enter_segment(g);
  if (go_to) {
    rt.cs = seg;
    rt.ip = target;
  }
}

// Save and restore (control sub-operations 4, 23, 5). Slot 1 at 0x269 and
// slot 2 at 0x26E hold source, copy and length; 0x273 marks slot 2 filled.
constexpr uint16_t kSlot1 = kSaveSlots, kSlot2 = kSaveSlots + 5, kSlot2Filled = kSaveSlots + 10;
// The length is at most 31, so the two copies, 32 bytes apart in the save area, cannot overlap.
// Saving to slot 1 also marks slot 2 empty, which starts a new pair.
void save(Runtime& rt, unsigned field, bool second) {
  const uint16_t source = rt.fetch_reference();
  const uint16_t copy = uint16_t(rt.pcb_word(kSaveArea) + (second ? 32 : 0));
  const uint8_t length = uint8_t(field & 31);
  for (unsigned i = 0; i < length; ++i) rt.set_d8(uint16_t(copy + i), rt.d8(uint16_t(source + i)));
  const uint16_t slot = second ? kSlot2 : kSlot1;
  rt.set_d16(slot, source);
  rt.set_d16(uint16_t(slot + 2), copy);
  rt.set_d8(uint16_t(slot + 4), length);
  rt.set_d8(kSlot2Filled, second ? 1 : 0);
}
void restore_slot(Runtime& rt, uint16_t slot) {
  const uint16_t source = rt.d16(slot), copy = rt.d16(uint16_t(slot + 2));
  const uint8_t length = rt.d8(uint16_t(slot + 4)) & 31;
  for (unsigned i = 0; i < length; ++i) rt.set_d8(uint16_t(source + i), rt.d8(uint16_t(copy + i)));
}

// Writes the byte just before address x as five display digits: 123 becomes 00123.
void count_to_digits(Runtime& rt) {
  const uint16_t x = rt.fetch_address();
  const uint16_t d = rt.fetch_reference();
  unsigned b = rt.d8(uint16_t(x - 1));
  char digits[5] = {'0', '0', '0', '0', '0'};
  if (b >= 100) { digits[2] = '1'; b -= 100; }
  digits[3] = char('0' + (b / 10) % 10);
  digits[4] = char('0' + b % 10);
  for (int i = 0; i < 5; ++i) rt.set_d8(uint16_t(d + i), uint8_t(digits[i]));
}
}  // namespace

void control(Runtime& rt, uint16_t word) {
  const unsigned field = control_field(word);
  switch (control_sub_operation(word)) {
    case kSubTrace: rt.set_d8(kTraceFlag, field & 1); return;
    // Relies on stop_run not returning; otherwise control would run on into the next case.
    case kSubStopRun: rt.stop_run();
    case kSubExitProgram: rt.exit_program(); return;
    case kSubSaveFirst: save(rt, field, false); return;
    case kSubSaveSecond: save(rt, field, true); return;
    case kSubRestore:
      // Slot 2 goes back before slot 1, the reverse of the saving order, so where the two items
      // overlap the bytes saved first win.
      if (rt.d8(kSlot2Filled)) restore_slot(rt, kSlot2);
      restore_slot(rt, kSlot1);
      return;
    case kSubDeclaratives:
      // The six bytes after the instruction are not executed; their address is kept for later use
      // and the code pointer skips them.
      rt.set_d16(kDeclaratives, rt.ip);
      rt.ip = uint16_t(rt.ip + 6);
      return;
    case kSubHook0: rt.hand_to_hook(0, word); return;
    case kSubHook1: rt.hand_to_hook(1, word); return;
    case kSubHook2: rt.hand_to_hook(2, word); return;
    case kSubHook13: rt.hand_to_hook(13, word); return;
    case kSubHook14: rt.hand_to_hook(14, word); return;
    case kSubConditionName: condition_name(rt); return;
    case kSubAcceptFrom: rt.accept_from(field); return;
    case kSubRangeBranch: range_branch(rt); return;
    case kSubSegmentEntry: segment_entry(rt, field); return;
    case kSubAdvancing: rt.set_d16(kAdvancingValue, uint16_t(cell_value(rt, rt.fetch_word()))); return;
    case kSubConstants:
      if (field == 0) {
        rt.set_d16(kSecondProgramWord, rt.fetch_address());
        rt.set_d16(kWordTable, rt.fetch_address());
      } else {
        rt.hand_to_hook(4, word);
      }
      return;
    case kSubCountToDigits: count_to_digits(rt); return;
    default: rt.error(kObjectCodeError);  // 0, 11-13, 16, 17, 20, 24, 25, 28-31
  }
}

void not_yet_built(Runtime& rt, uint16_t) { rt.error(kFeatureUnimplemented); }
void invalid(Runtime& rt, uint16_t) { rt.error(kObjectCodeError); }
void extension(Runtime& rt, uint16_t word) { rt.hand_to_hook(extension_hook(opcode(word)), word); }

void special_names(Runtime& rt, uint16_t word) {
  if (op_flags(word) & 1) {
    rt.set_d8(kDecimalComma, 1);
    rt.set_d8(kSpecialNames, uint8_t(modifier(word)));
    return;
  }
  if (modifier(word) != 0) {
    rt.set_d8(kSpecialNames, uint8_t(modifier(word)));
    return;
  }
  // ALTER P TO PROCEED TO T.
  pc::Memory& m = rt.memory();
  const uint16_t paragraph = rt.fetch_address();
  const uint16_t target = rt.fetch_address();
  uint8_t seg_hi = m.read8(rt.cs, rt.ip), seg_lo = m.read8(rt.cs, uint16_t(rt.ip + 1));
  // A segment number is a word from 0 to 63. Read as an instruction that would be control
  // sub-operation 0, which is invalid, so the optional operand cannot be mistaken for the next
  // instruction.
  if (seg_hi == 0 && (seg_lo & 0xC0) == 0) rt.ip = uint16_t(rt.ip + 2);
  else seg_hi = seg_lo = 0;  // not an operand of this instruction
  const uint16_t label_seg = rt.d16(kLabelSegment);
  uint16_t at = paragraph;
  // Finds the GO TO inside the paragraph. Bytes from 0xF0 up are line-number instructions and are
  // skipped. The paragraph entry takes four bytes plus its name, so a name of 3 words puts the
  // next instruction 10 bytes on. The word after the GO TO is its label number.
  if (m.read8(label_seg, at) >= 0xF0) at = uint16_t(at + 2);
  at = uint16_t(at + 4 + 2 * (rt.code_be(label_seg, at) & 0xF));
  if (m.read8(label_seg, at) >= 0xF0) at = uint16_t(at + 2);
  const uint16_t label = rt.code_be(label_seg, uint16_t(at + 2));
  const uint16_t entry = rt.label_entry_address(label);
  // go_to reads this entry back as a target followed by a big-endian segment number.
  rt.set_d16(entry, target);
  rt.set_d8(uint16_t(entry + 2), seg_hi);
  rt.set_d8(uint16_t(entry + 3), seg_lo);
  // Undoes the label segment that a preceding segment entry may have set for this ALTER alone.
  rt.set_d16(kLabelSegment, rt.cs);
}

void call(Runtime& rt, uint16_t word) {
  if (op_flags(word) & 4) {
    rt.hand_to_hook(5, word);
    return;
  }
  const uint16_t target = rt.fetch_address();
  const uint16_t target_seg = rt.fetch_address();
  const unsigned n = modifier(word) & 0xF;
  uint16_t arguments[16];
  for (unsigned i = 0; i < n; ++i) arguments[i] = rt.fetch_reference();
  // With all operands fetched, ip is at the next instruction and serves as the return address.
  rt.call_program({target, target_seg}, arguments, n, rt.ip);
}

void perform(Runtime& rt, uint16_t word) {
  // end_of_range reads the operands again through this address: start at +2, end at +4, count cell
  // at +6.
  const uint16_t instruction = uint16_t(rt.ip - 2);
  const uint16_t start = rt.fetch_address();
  const uint16_t end = rt.fetch_address();
  if (modifier(word) & 3) {
    // A count of zero or less runs the range not at all; ip is already past the operands and
    // nothing has been pushed.
    if (cell_value(rt, rt.fetch_word()) < 1) return;
  }
  const uint16_t top = rt.d16(kPerformTop);
  // Raises error 6 if an active entry has the same end address and its range segment is the
  // current code segment.
  for (uint16_t e = kPerformFirst; e < top && e < kPerformTop; e = uint16_t(e + 8)) {
    const uint16_t at = rt.d16(e);
    if (at == 0) continue;  // CALL marker
    const uint16_t seg = rt.d16(uint16_t(e + kEntrySegment));
    if (rt.code_le(seg, uint16_t(at + 4)) == end && rt.d16(uint16_t(e + kEntryRange)) == rt.cs)
      rt.error(6);
  }
  const uint16_t range = rt.d16(kRangeSegment);
  rt.push_perform_entry(instruction, rt.cs, rt.base_slot(0), range);
  rt.cs = range;
  rt.set_d16(kLabelSegment, range);
  rt.ip = start;
}

// Only the newest stack entry is tested. If this instruction is its end, the range repeats or
// returns; if not, the paragraph was reached by falling through or by GO TO, and execution carries
// on past it.
[[gnu::always_inline]] inline void end_of_range(Runtime& rt, uint16_t word) {
  const uint16_t here = uint16_t(rt.ip - 2);
  const uint16_t top = rt.d16(kPerformTop);
  if (top > kPerformFirst && top <= kPerformTop) {
    const uint16_t e = uint16_t(top - 8);
    const uint16_t at = rt.d16(e);
    const uint16_t seg = rt.d16(uint16_t(e + kEntrySegment));
    if (at != 0 && rt.d16(uint16_t(e + kEntryRange)) == rt.cs && rt.code_le(seg, uint16_t(at + 4)) == here) {
      uint16_t next = uint16_t(at + 6);
      if (modifier(rt.code_be(seg, at)) & 3) {
        const uint16_t cell = rt.integer_cell_address(rt.code_be(seg, next));
        next = uint16_t(next + 2);
        // The program's own count cell is counted down, not a copy. A count of 3 leaves 2 and 1,
        // each going back to the start with the entry still stacked, then 0, which returns.
        const uint16_t left = uint16_t(rt.dbe(cell) - 1);
        rt.set_dbe(cell, left);
        if (left != 0) {
          rt.ip = rt.code_le(seg, uint16_t(at + 2));
          return;
        }
      }
      // Resumes after the PERFORM, 6 bytes on without a count word and 8 with one, and puts back
      // the slot 0 base that paragraphs in the range have replaced.
      rt.ip = next;
      rt.set_base_slot(0, rt.d16(uint16_t(e + kEntrySlot0)));
      rt.set_d16(kPerformTop, e);
      rt.cs = seg;
      rt.set_d16(kRangeSegment, seg);
      rt.set_d16(kLabelSegment, seg);
      return;
    }
  }
  // Any of the low 11 bits set means that a second word follows, the slot 0 base used by
  // paragraph().
  if (word & 0x7FF) rt.ip = uint16_t(rt.ip + 2);
}

void go_to(Runtime& rt, uint16_t word) {
  if (op_flags(word) & 2) {
    // Altered GO TO through label-table entry m.
    const uint16_t entry = rt.label_entry_address(rt.fetch_word());
    const uint16_t target = rt.d16(entry);
    // A zero target means that no ALTER or fix-up has filled the entry.
    if (target == 0) rt.error(15);
    rt.transfer(target, rt.dbe(uint16_t(entry + 2)) & 0x3F);
    return;
  }
  const unsigned count = modifier(word) & 0x7F;
  if (count == 0) {
    rt.ip = rt.fetch_address();
    return;
  }
  // GO TO ... DEPENDING ON.
  const int16_t v = cell_value(rt, rt.fetch_word());
  const uint16_t addresses = rt.ip;
  // ip passes both lists before the value is tested, so a value outside 1 to count simply
  // continues with the next instruction. The segment list is optional and is recognised by its
  // first word being below 64.
  rt.ip = uint16_t(rt.ip + 2 * count);
  const uint16_t segments = rt.ip;
  const bool segment_list = (rt.code_be(rt.cs, segments) & 0xFFC0) == 0;
  if (segment_list) rt.ip = uint16_t(rt.ip + 2 * count);
  if (v >= 1 && unsigned(v) <= count) {
    const uint16_t target = rt.memory().read16(rt.cs, uint16_t(addresses + 2 * (v - 1)));
    const unsigned g = segment_list ? rt.code_be(rt.cs, uint16_t(segments + 2 * (v - 1))) & 0x3F : 0;
    rt.transfer(target, g);
  }
}

void paragraph(Runtime& rt, uint16_t word) {
  const uint16_t end = rt.fetch_address();
  // The operand points at the paragraph's range end. Slot 0 gets the word stored behind that
  // instruction if there is one, else the range-end address itself.
  if (rt.code_be(rt.cs, end) & 0x7FF) rt.set_base_slot(0, rt.memory().read16(rt.cs, uint16_t(end + 2)));
  else rt.set_base_slot(0, end);
  const uint16_t length = uint16_t(2 * (word & 0xF));
  // A zero flag means that tracing is on.
  if (rt.d8(kTraceFlag) == 0) rt.display_text(rt.cs, rt.ip, length);
  rt.ip = uint16_t(rt.ip + length);
}

// Adds (subscript - 1) * element size for up to three subscripts to a start reference. With size
// 20, subscript 3 adds 40. The start is not resolved here, so the cell can be named by an indirect
// reference and resolve_chain completes it.
void subscript(Runtime& rt, uint16_t word) {
  const uint16_t result_cell = word & 0x7FF;
  uint16_t sum = rt.fetch_word();
  const uint16_t w = rt.fetch_word();
  const uint16_t root = rt.d16(kRootSegment);
  uint16_t at = uint16_t(rt.pcb_word(kOccursTable) + 2 * (w & 0x3FFF));
  for (unsigned k = w >> 14; k > 0; --k) {
    // Each six-byte record holds digits (5 bits) and element size (11 bits), the subscript's
    // reference, and j: bit 0 for packed, the rest a signed offset as in ITEM + 2. Zero digits
    // means a binary word.
    const uint16_t shape = rt.code_be(root, at);
    const uint16_t item = rt.resolve(rt.code_be(root, uint16_t(at + 2)));
    const uint16_t j = rt.code_be(root, uint16_t(at + 4));
    at = uint16_t(at + 6);
    const unsigned digits = shape >> 11, size = shape & 0x7FF;
    int32_t value;
    if (digits == 0) {
      value = int16_t(rt.dbe(item));
    } else {
      uint8_t bytes[32];
      const size_t n = (j & 1) ? packed_size(digits) : digits;
      for (size_t i = 0; i < n; ++i) bytes[i] = rt.d8(uint16_t(item + i));
      DecodedNumber d = (j & 1) ? decode_packed(bytes, digits) : decode_display(bytes, digits);
      if (d.status == DecodedNumber::kNonNumeric) rt.error(5);
      if (d.status == DecodedNumber::kOverflow) rt.error(3);
      value = d.value();
    }
    const int32_t index = value + (int16_t(j) >> 1) - 1;
    // Checking the index first keeps the product within 32 bits: 65535 * 2047 is about 134
    // million.
    if (index < 0 || index > 0xFFFF) rt.error(3);
    const uint32_t product = uint32_t(index) * size;
    if (product > 0x7FFF) rt.error(3);
    sum = uint16_t(sum + product);
  }
  rt.set_dbe(rt.integer_cell_address(result_cell), sum);
}

[[gnu::always_inline]] inline void branch_on(Runtime& rt, uint16_t word) {
  // Test 15 looks at the second condition byte instead of the condition register and branches
  // unless it is 3.
  const unsigned test = modifier(word) & 0xF;
  if (test == 15) {
    if (rt.d8(kSecondCondition) != 3) rt.ip = rt.memory().read16(rt.cs, rt.ip);
    else rt.ip = uint16_t(rt.ip + 2);
    return;
  }
  rt.conditional_branch(test);
}

[[gnu::always_inline]] inline void set_items(Runtime& rt, uint16_t word) {
  const unsigned count = modifier(word);
  const uint16_t items = rt.ip;
  // The value word follows the item list. It is read once before any store, so a SET that changes
  // the source cell still uses the old value for every item. References are resolved one by one,
  // so an earlier store can redirect a later indirect one.
  const uint16_t v = rt.code_be(rt.cs, uint16_t(items + 2 * count));
  const uint16_t value = (op_flags(word) & 4) ? v : uint16_t(cell_value(rt, v));
  const unsigned action = op_flags(word) & 3;
  for (unsigned i = 0; i < count; ++i) {
    const uint16_t a = rt.resolve(rt.code_be(rt.cs, uint16_t(items + 2 * i)));
    const uint16_t old = rt.dbe(a);
    // Arithmetic is modulo 65536, with no size error.
    rt.set_dbe(a, action == 3 ? value : action == 2 ? uint16_t(old - value) : uint16_t(old + value));
  }
  rt.ip = uint16_t(items + 2 * count + 2);
}

void ending(Runtime& rt, uint16_t word) {
  switch (ending_form(word)) {
    case 0:
      if (!rt.in_nested_interpretation()) rt.error(kObjectCodeError);
      // interpret() sees the request to leave only after a routine of the table, so this
      // instruction must not be made inline.
      rt.leave_interpretation();
      return;
    case 2: rt.stop_run();
    case 6: rt.hand_to_hook(3, word); return;
    default: rt.error(kObjectCodeError);  // 1, 3, 4, 5, 7
  }
}

void line(Runtime& rt, uint16_t word) {
  pc::Regs r;
  r.dx = line_number(word);
  rt.call_hook(38, r);
  // Stored after the hook, which therefore still finds the previous line number in the register.
  rt.set_d16(kLineRegister, line_number(word));
}

// These three keep the table complete and share their bodies with the inline path, so both behave
// alike.
void range_end(Runtime& rt, uint16_t word) { end_of_range(rt, word); }
void branch(Runtime& rt, uint16_t word) { branch_on(rt, word); }
void set(Runtime& rt, uint16_t word) { set_items(rt, word); }

}  // namespace instructions

// ---- the loop -------------------------------------------------------------------

// Fetch and dispatch. The instructions that make up loops (SET, plain
// GO TO, conditional branch, range end) run inline, without a call; every
// other one goes through the dispatch table.
// The count of instructions is kept in a register and written back to
// `executed` before every routine of the table (which may read it, or
// count on in a nested loop) and taken back after it; an error raised by
// an inline instruction leaves `executed` short by the inline ones since.
void Runtime::interpret() {
  leave_loop_ = false;
  const uint64_t limit = instruction_budget ? instruction_budget : UINT64_MAX;
  uint64_t count = executed;
  for (;;) {
    // Exactly `limit` instructions run. The exception comes before the next fetch, so ip still
    // points at the instruction not executed.
    if (++count > limit) [[unlikely]] {
      executed = count;
      throw BudgetExhausted{};
    }
    const uint16_t word = fetch_word();
    switch (Op(opcode(word))) {
      case Op::kSet: instructions::set_items(*this, word); continue;
      case Op::kBranch: instructions::branch_on(*this, word); continue;
      case Op::kRangeEnd: instructions::end_of_range(*this, word); continue;
      case Op::kGoTo:
        if ((word & 0x027F) == 0) {  // plain: not altered, no DEPENDING ON count
          ip = fetch_address();
          continue;
        }
        break;
      default: break;
    }
    executed = count;
    kDispatch[opcode(word)](*this, word);
    count = executed;
    if (leave_loop_) [[unlikely]] {
      // Cleared so that leaving a nested loop does not end the outer one as well.
      leave_loop_ = false;
      return;
    }
  }
}
}  // namespace cobolrt
