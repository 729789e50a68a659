// Image placement, far calls into native routines and program entry code,
// and the service vector.
#include "cobolrt_module.h"

#include <cstring>
#include <string_view>

#include "numeric_decode.h"

namespace cobolrt {

namespace {
constexpr std::string_view kBannerFirst = " RAZO RERER AVUZOZA 6.50   ";
constexpr std::string_view kBannerSecond = "COBOL run-time for object code.  ";
static_assert(kBannerSecond.size() == 33);
// Three line ends of two bytes join the two texts: 2 + 27 + 2 + 33 + 2 = 66 bytes. place() writes
// them without a bound check, so a longer text must fail here at compile time.
static_assert(2 + kBannerFirst.size() + 2 + kBannerSecond.size() + 2 == 66);

// The services this module does not carry out yet report error 14.
constexpr uint8_t kFeatureUnimplemented = 14;
}  // namespace

// Binds nothing and touches no memory; place() must run before a service or an accessor is used.
Runtime::Runtime(pc::Memory& memory, DosPort& dos) : memory_(memory), dos_(dos) {}

void Runtime::place(uint16_t data_segment, uint16_t past_module) {
  using namespace layout;
  ds_ = data_segment;
  const uint32_t window = uint32_t(data_segment) << 4, window_end = window + 0x10001;
  const bool clear_of_text = window_end <= pc::Memory::kVideoBase ||
                             window >= pc::Memory::kVideoBase + pc::Memory::kVideoBytes;
  // Set before the first set_d16 below, since the accessors choose between direct indexing and the
  // memory's own path by whether data_ is null.
  data_ = window_end <= pc::Memory::kSize && clear_of_text ? memory_.data() + window : nullptr;
  code_ = uint16_t(data_segment + kModuleDataEnd / 16);
  memory_.fill(ds_, 0, 0, kModuleDataEnd);
  set_d16(kCodeParagraph, code_);
  set_d16(kPastModule, past_module);
  // Service k gets its own address, four bytes apart, so service 3 sits at kServiceCode + 12. The
  // vector holds offset, then segment, the order call_service reads.
  for (unsigned k = 0; k < kServiceCount; ++k) {
    uint16_t off = uint16_t(kServiceCode + 4 * k);
    set_d16(service_entry(k), off);
    set_d16(uint16_t(service_entry(k) + 2), code_);
    bind_native(code_, off, [this, k](pc::Regs& r) { service(k, r); });
  }
  // Console geometry and key lists; the console instructions fill the lists.
  set_d16(kScreenRowsPointer, kConsoleTables);
  set_d16(kScreenColumnsPointer, kConsoleTables + 1);
  set_d16(kEditKeysPointer, kConsoleTables + 2);
  set_d16(kTerminatorKeysPointer, kConsoleTables + 0x10);
  set_d16(kFunctionKeysPointer, kConsoleTables + 0x20);
  set_d8(kConsoleTables, 25);
  set_d8(kConsoleTables + 1, 80);
  init_console_tables();
  // Banner.
  uint16_t at = kBanner;
  // The lambda advances `at` by reference, so each put continues where the last one ended.
  auto put = [&](std::string_view s) { for (char c : s) set_d8(at++, uint8_t(c)); };
  put("\r\n"); put(kBannerFirst); put("\r\n"); put(kBannerSecond); put("\r\n");
  // Run-time state.
  set_d8(kTerminatorCode, '0'); set_d8(kTerminatorCode + 1, '0');
  for (int i = 0; i < 4; ++i) set_d8(uint16_t(kSubstitution + i), '0');
  set_d16(kFirstFree, past_module);
  set_d16(kOverlayParagraph, past_module);
  set_d8(kTraceFlag, 1);
  set_d16(kPerformTop, kPerformFirst);

  auto entry = [this](pc::Regs& r) { enter_program(r); };
  bind_native(code_, kEntryA, entry);
  bind_native(code_, kEntryB, entry);
  bind_native(code_, kStopRunHandler, [this](pc::Regs&) { stop_run(); });
  bind_file_handler_table();
}

// The key is the linear address, so different pairs for one byte share a binding: 1000:0010 and
// 1001:0000 both mean 0x10010.
void Runtime::bind_native(uint16_t segment, uint16_t offset, Native routine) {
  std::unique_ptr<Native>& slot = natives_[pc::Memory::linear(segment, offset)];
  if (slot) retired_.push_back(std::move(slot));
  slot = std::make_unique<Native>(std::move(routine));
  ++bindings_;
}

// Addresses are handed out four bytes apart, which gives 16384 of them before the 16-bit offset
// comes round to its start.
FarPointer Runtime::add_native(Native routine) {
  FarPointer p{next_native_, native_segment_};
  next_native_ = uint16_t(next_native_ + 4);
  bind_native(p.segment, p.offset, std::move(routine));
  return p;
}

// No cache needs clearing here: call_hook rereads the entry at each call and compares its linear
// address.
void Runtime::set_hook(unsigned k, FarPointer target) {
  set_d16(layout::hook_entry(k), target.offset);
  set_d16(uint16_t(layout::hook_entry(k) + 2), target.segment);
}

// A native binding wins over whatever bytes lie at the address; only an unbound address is
// examined as entry code.
void Runtime::far_call(uint16_t segment, uint16_t offset, pc::Regs& r) {
  auto it = natives_.find(pc::Memory::linear(segment, offset));
  if (it != natives_.end()) {
    (*it->second)(r);
    return;
  }
  if (enter_through_stub(segment, offset, r)) return;
  error(13);  // not code that this module can run
}

// The native entry code of a compiled program: B8 iw (mov ax), BE iw
// (mov si), EA iw iw (jmp far) to entry A or B of this module.
bool Runtime::enter_through_stub(uint16_t segment, uint16_t offset, pc::Regs& r) {
  uint8_t b[11];
  memory_.read_block(segment, offset, b, sizeof b);
  // The three opcodes stand at 0, 3 and 6 because the two moves take three bytes each and the far
  // jump five, 11 in all. On a mismatch r is left unchanged, so far_call can still report the
  // error.
  if (b[0] != 0xB8 || b[3] != 0xBE || b[6] != 0xEA) return false;
  uint16_t target = uint16_t(b[7] | b[8] << 8), target_seg = uint16_t(b[9] | b[10] << 8);
  if (target_seg != code_ || (target != layout::kEntryA && target != layout::kEntryB)) return false;
  // The immediates are little-endian: B8 34 12 gives AX = 0x1234. Registers other than AX and SI
  // reach the program as the caller set them.
  r.ax = uint16_t(b[1] | b[2] << 8);
  r.si = uint16_t(b[4] | b[5] << 8);
  enter_program(r);
  return true;
}

// The vector is read at call time, so an entry replaced in the data segment takes effect at the
// next call.
void Runtime::call_service(unsigned k, pc::Regs& r) {
  uint16_t e = layout::service_entry(k);
  far_call(d16(uint16_t(e + 2)), d16(e), r);
}

void Runtime::call_hook(unsigned k, pc::Regs& r) {
  uint16_t e = layout::hook_entry(k);
  r.ds = ds_;
  r.es = cs;
  const uint16_t segment = d16(uint16_t(e + 2)), offset = d16(e);
  // Hooks are called often (the line hook at every line): the routine a
  // hook led to is kept until the hook table entry or any binding changes.
  CachedHook& cached = hook_cache_[k % layout::kHookCount];
  const uint32_t linear = pc::Memory::linear(segment, offset);
  // The address test notices a rewritten table entry; the binding count notices a new routine at
  // the same address. A null routine is cached too, and sends the call on to far_call.
  if (cached.linear != linear || cached.bindings != bindings_) {
    auto it = natives_.find(linear);
    cached = {linear, bindings_, it != natives_.end() ? it->second.get() : nullptr};
  }
  if (cached.routine) {
    (*cached.routine)(r);
    return;
  }
  far_call(segment, offset, r);
}

// Arguments and results travel in r, as in an assembly call. The uint16_t casts make data offsets
// wrap within the 64 KiB segment.
void Runtime::service(unsigned k, pc::Regs& r) {
  using namespace layout;
  // Services that read object code work at ES:SI as if it were the code pointer.
  auto at_code = [&](auto&& body) {
    uint16_t save_cs = cs, save_ip = ip;
    cs = r.es; ip = r.si;
    body();
    r.si = ip;
    cs = save_cs; ip = save_ip;
  };
  // Gives 0, 1 or 2 for lower, equal or higher, decided by the first unequal byte, unsigned: "AB"
  // against "AC" gives 0. With CX = 0 the result is 1, equal.
  auto compare = [&](auto byte_b) -> int {
    for (uint16_t i = 0; i < r.cx; ++i) {
      uint8_t a = d8(uint16_t(r.bx + i)), b = byte_b(i);
      if (a != b) return a < b ? 0 : 2;
    }
    return 1;
  };
  // The flags follow the 8086 CMP: carry for lower, zero for equal, neither for higher.
  auto set_compare_flags = [&](int c) {
    r.set_zero(c == 1);
    r.set_carry(c == 0);
  };
  switch (k) {
    case 0: report_error(r.al()); return;
    case 1: display_text(r.es, r.bx, r.dx); return;
    // DX counts from 1 and the result is the entry's address, not its content: DX = 3 gives the
    // table start + 4.
    case 2: r.bx = uint16_t(d16(kWordTable) + 2 * (r.dx - 1)); return;
    case 3: at_code([&] { conditional_branch(d8(kBranchTest)); }); return;
    case 4: set_base_slot(0, r.dx); return;
    case 5: set_base_slot(1, r.dx); return;
    case 6: set_d8(kCondition, uint8_t(compare([&](uint16_t i) { return d8(uint16_t(r.dx + i)); }))); return;
    case 7: set_d8(kCondition, uint8_t(compare([&](uint16_t) { return r.dl(); }))); return;
    case 8: {
      uint8_t digits[32];
      // The mask holds the count to 31, within the 32-byte buffer.
      unsigned count = d8(kDigitCount) & 31;
      for (unsigned i = 0; i < count; ++i) digits[i] = d8(uint16_t(r.bx + i));
      DecodedNumber n = decode_display(digits, count);
      if (n.status == DecodedNumber::kNonNumeric) error(5);
      // A "-" in the cell forces a negative value; anything else leaves the sign that decoding
      // found. On overflow DX is still set, and carry tells the caller.
      if (d8(kDigitSign) == '-') n.negative = true;
      r.dx = uint16_t(n.value());
      r.set_carry(n.status == DecodedNumber::kOverflow);
      return;
    }
    case 9: {
      uint8_t digit = 0;
      bool negative = false;
      if (!decode_overpunch(r.al(), digit, negative)) error(5);
      // The cell is written only for a negative digit, so a caller must reset it first to tell the
      // signs apart.
      if (negative) set_d8(kDigitSign, '-');
      r.set_al(uint8_t('0' + digit));
      return;
    }
    case 10: at_code([&] { r.bx = fetch_reference(); }); return;
    case 11: r.bx = resolve(r.dx); return;
    case 12: r.si = memory_.read16(r.es, r.si); return;
    case 13: {
      // The upper 13 bits are the length and the low 3 go to AL: 0x0053 gives length 10 and AL =
      // 3.
      uint16_t w = code_be(r.es, r.si);
      r.si = uint16_t(r.si + 2);
      set_d16(kLengthWord, uint16_t(w >> 3));
      r.set_al(uint8_t(w & 7));
      return;
    }
    // Bytes are copied in ascending order, so with DX = BX + 1 the first byte spreads through the
    // whole target.
    case 14: for (uint16_t i = 0; i < r.cx; ++i) set_d8(uint16_t(r.dx + i), d8(uint16_t(r.bx + i))); return;
    case 15: for (uint16_t i = 0; i < r.cx; ++i) set_d8(uint16_t(r.bx + i), r.dl()); return;
    case 16: r.bx = label_entry_address(r.dx); return;
    case 17: r.bx = integer_cell_address(r.dx); return;
    // Restores the pair that service 19 saved. There is one save cell pair, so a second save
    // overwrites the first.
    case 18: set_base_slot(0, d16(kBaseSaveCell)); set_base_slot(1, d16(kBaseSaveCell + 2)); return;
    case 19: set_d16(kBaseSaveCell, base_slot(0)); set_d16(kBaseSaveCell + 2, base_slot(1)); return;
    case 20: set_compare_flags(compare([&](uint16_t i) { return d8(uint16_t(r.dx + i)); })); return;
    case 21: set_compare_flags(compare([&](uint16_t) { return r.dl(); })); return;
    case 22: apply_fixups(); return;
    case 23: if (memory_.read8(r.es, r.bx) >= 0xF0) r.bx = uint16_t(r.bx + 2); return;
    case 24: r.si = uint16_t(r.si + 2); return;
    case 25: {
      uint8_t bytes[17];
      unsigned digits = d8(kDigitCount) & 31;
      for (size_t i = 0; i < packed_size(digits); ++i) bytes[i] = d8(uint16_t(r.bx + i));
      // Unlike service 8, this one does not consult kDigitSign.
      DecodedNumber n = decode_packed(bytes, digits);
      if (n.status == DecodedNumber::kNonNumeric) error(5);
      r.dx = uint16_t(n.value());
      r.set_carry(n.status == DecodedNumber::kOverflow);
      return;
    }
    // stop_run does not return, so control cannot fall into the next case; the same holds for
    // terminate in case 35.
    case 27: stop_run();
    case 28: {
      uint16_t save_cs = cs, save_ip = ip;
      nested_interpretation(r.es, r.si);
      // SI must be taken before cs and ip are restored, while ip still shows where the nested run
      // stopped.
      r.si = ip;
      cs = save_cs; ip = save_ip;
      return;
    }
    case 29: cut_to_call_marker(r.al()); return;
    case 30: r.ax = push_call_marker(); return;
    case 31: first_entry_initialisation(); return;
    case 35: terminate();
    case 46: {
      pc::Regs q;
      // DOS function 62h returns the PSP segment in BX; the word at offset 2 there is the segment
      // just past the program's memory.
      q.ax = 0x6200;
      dos_.int21(q);
      uint32_t top = memory_.read16(q.bx, 2);
      // Bytes from the data segment to one paragraph below that top, held to an even offset from 0
      // to 0xFFFE. With ds_ = 0x2000, a top of 0x2801 gives 0x8000, and 0xA000 gives 0xFFFE.
      int32_t offset = int32_t(16 * (int32_t(top) - 1 - ds_));
      r.bx = offset >= 0x10000 ? 0xFFFF : uint16_t(std::max(offset, 0) & ~1);
      if (r.bx == 0xFFFF) r.bx = 0xFFFE;
      return;
    }
    // CX carries the instruction word, while the operation words are read at ES:SI, which ends up
    // past them.
    case 52: at_code([&] { instructions::arithmetic(*this, r.cx); }); return;
    case 53: at_code([&] { instructions::numeric_move(*this, r.cx); }); return;
    case 54: set_up_memory_areas(r.al()); return;
    case 55: if (r.al() == 1) area_claim(r); else area_allocate(r); return;
    case 56:
      if (r.al() == 1) set_d16(kAreaAInUse, 0); else set_d16(kAreaBPointer, 0);
      return;
    default:
      // The console is asked first, so a number that both would accept never reaches file_service.
      if (!console_service(k, r) && !file_service(k, r)) error(kFeatureUnimplemented);
  }
}

}  // namespace cobolrt
