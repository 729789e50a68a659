// Opcode 27: SORT and MERGE in the host's memory (sort_instructions.h,
// corun/README.md).
#include "sort_instructions.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "data_access.h"
#include "data_layout.h"
#include "data_move.h"

namespace toolchain {

namespace {

constexpr uint8_t kObjectCodeError = 13, kIllegalRelease = 23, kIllegalReturn = 24, kSortError = 26;
constexpr unsigned kSortHook = 10;
constexpr unsigned kBinaryKind = 14;
constexpr uint8_t kEqual = 1, kException = 3;
// The run-time's substitution characters for the placeholders of a message.
constexpr uint16_t kSubstitutions = 0x216;

// The bytes a numeric item of this kind and digit count takes.
unsigned numeric_size(unsigned kind, unsigned digits) {
  if (kind == kBinaryKind) return 2;
  if (kind & 1) return digits / 2 + 1;
  return (kind == 2 || kind == 4) ? digits + 1 : digits;
}

}  // namespace

void SortInstructions::install() {
  rt_.set_hook(kSortHook, rt_.add_native([this](pc::Regs& r) { opcode27(r); }));
}

uint16_t SortInstructions::word(pc::Regs& r) {
  const uint16_t w = rt_.code_be(r.es, r.si);
  r.si = uint16_t(r.si + 2);
  return w;
}

// Error 26 with its two-digit code in the third and fourth substitution
// characters ("SORT ERROR 01").
void SortInstructions::sort_error(unsigned code) {
  rt_.set_d8(kSubstitutions + 2, uint8_t('0' + code / 10 % 10));
  rt_.set_d8(kSubstitutions + 3, uint8_t('0' + code % 10));
  rt_.error(kSortError);
}

// CX = the instruction word, ES:SI at its operands; the first is always
// the sort file's record area.
void SortInstructions::opcode27(pc::Regs& r) {
  if ((r.cx >> 8) != 0xD8 || (r.cx & 0xFF) > kEnd) rt_.error(kObjectCodeError);
  const uint16_t record = rt_.resolve(word(r));
  const unsigned form = r.cx & 0xFF;
  if (form == kBegin) {
    begin(r, record);
    return;
  }
  auto it = sorts_.find(record);
  if (form == kEnd) {
    if (it != sorts_.end()) forget(it);
    return;
  }
  if (form == kRelease) {
    if (it == sorts_.end() || it->second.phase != Sort::Phase::Input) rt_.error(kIllegalRelease);
    release(it->second, record);
    return;
  }
  if (form == kSort) {
    if (it == sorts_.end() || it->second.phase != Sort::Phase::Input) sort_error(kOutOfOrder);
    Sort& s = it->second;
    const size_t n = s.key_length;
    std::stable_sort(s.records.begin(), s.records.end(),
                     [n](const std::string& a, const std::string& b) { return std::memcmp(a.data(), b.data(), n) < 0; });
    s.phase = Sort::Phase::Output;
    s.next = 0;
    return;
  }
  // RETURN: the next record, or the end.
  if (it == sorts_.end() || it->second.phase != Sort::Phase::Output) rt_.error(kIllegalReturn);
  Sort& s = it->second;
  if (s.next >= s.records.size()) {
    rt_.set_d8(cobolrt::layout::kCondition, kException);
    return;
  }
  std::string& got = s.records[s.next++];
  cobolrt::write_data(rt_, record, reinterpret_cast<const uint8_t*>(got.data() + s.key_length), s.length);
  std::string().swap(got);  // its memory goes back at once
  rt_.set_d8(cobolrt::layout::kCondition, kEqual);
}

// 0xD800 R, length, K: a new sort of records of `length` bytes at R, on
// the keys of the table K (a count word, then four words a key: flags,
// numeric descriptor, offset, length). A sort of R still under way (a
// SORT of the file in its own INPUT or OUTPUT PROCEDURE) is SORT ERROR 03.
void SortInstructions::begin(pc::Regs& r, uint16_t record) {
  if (sorts_.count(record)) sort_error(kUnderWay);
  Sort s;
  s.length = word(r);
  const uint16_t table = rt_.resolve(word(r));
  const unsigned count = rt_.dbe(table);
  if (s.length == 0 || s.length >= cobolrt::kMaxItem || count == 0 || count > 255) rt_.error(kObjectCodeError);
  for (unsigned k = 0; k < count; ++k) {
    const uint16_t at = uint16_t(table + 2 + 8 * k);
    Key key{rt_.dbe(at), rt_.dbe(uint16_t(at + 2)), rt_.dbe(uint16_t(at + 4)), rt_.dbe(uint16_t(at + 6))};
    if ((key.flags & ~(kDescending | kNumeric)) || key.length == 0 || key.offset + key.length > s.length)
      rt_.error(kObjectCodeError);
    if (key.flags & kNumeric) {
      const unsigned kind = key.numeric >> 12, digits = key.numeric >> 7 & 31;
      if ((kind > 12 && kind != kBinaryKind) || (kind != kBinaryKind && digits == 0) ||
          numeric_size(kind, digits) != key.length)
        rt_.error(kObjectCodeError);
      s.key_length += 1 + (kind == kBinaryKind ? 5 : digits);
    } else {
      if (key.numeric) rt_.error(kObjectCodeError);
      s.key_length += key.length;
    }
    s.keys.push_back(key);
  }
  sorts_[record] = std::move(s);
}

void SortInstructions::forget(std::map<uint16_t, Sort>::iterator it) {
  bytes_ -= it->second.bytes;
  sorts_.erase(it);
}

// The keys of the record at `record` as bytes that compare as the keys
// do: an alphanumeric key as its bytes; a number as a byte 0 (negative)
// or 1 and its digits, those of a negative number as 9 minus the digit;
// a descending key with every byte complemented.
std::string SortInstructions::comparable(const Sort& s, uint16_t record) {
  std::string out;
  out.reserve(s.key_length);
  for (const Key& k : s.keys) {
    const size_t start = out.size();
    const uint16_t at = uint16_t(record + k.offset);
    if (!(k.flags & kNumeric)) {
      out.resize(start + k.length);
      cobolrt::read_data(rt_, at, reinterpret_cast<uint8_t*>(out.data() + start), k.length);
    } else {
      const unsigned kind = k.numeric >> 12;
      cobolrt::Digits d;
      if (kind == kBinaryKind) {
        const int v = int16_t(rt_.dbe(at));
        unsigned m = unsigned(v < 0 ? -v : v);
        d.count = 5;
        d.negative = v < 0;
        for (int i = 4; i >= 0; --i, m /= 10) d.digit[i] = uint8_t('0' + m % 10);
      } else {
        d = cobolrt::read_numeric(rt_, {at, kind, k.numeric >> 7 & 31});
      }
      bool zero = true;
      for (unsigned i = 0; i < d.count; ++i) zero = zero && d.digit[i] == '0';
      const bool negative = d.negative && !zero;
      out.push_back(negative ? 0 : 1);
      for (unsigned i = 0; i < d.count; ++i) out.push_back(char(negative ? '9' - d.digit[i] + '0' : d.digit[i]));
    }
    if (k.flags & kDescending)
      for (size_t i = start; i < out.size(); ++i) out[i] = char(0xFF - uint8_t(out[i]));
  }
  return out;
}

// 0xD801 R: the record at R joins the sort.
void SortInstructions::release(Sort& s, uint16_t record) {
  const size_t size = s.key_length + s.length;
  if (bytes_ + size > room_) sort_error(kNoRoom);
  try {
    std::string entry = comparable(s, record);
    entry.resize(size);
    cobolrt::read_data(rt_, record, reinterpret_cast<uint8_t*>(entry.data() + s.key_length), s.length);
    s.records.push_back(std::move(entry));
  } catch (const std::bad_alloc&) {
    sort_error(kNoRoom);
  }
  s.bytes += size;
  bytes_ += size;
}

}  // namespace toolchain
