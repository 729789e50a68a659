/*
 * Turns an object file into bytes and back, with numbers stored low byte first. serialize and
 * parse walk the same fields in the same order, so a change to one needs the same change in the
 * other and a new kVersion. Writer appends to a vector; Reader keeps a position and a flag that
 * records a failed read. After the last field parse tests that flag, then uses space to check that
 * the words to be patched lie inside their segments.
 */
#include "object_file.h"

#include <cstring>

namespace toolchain {

namespace {
constexpr char kMagic[4] = {'C', 'O', 'B', 'J'};
constexpr uint8_t kVersion = 1;

struct Writer {
  std::vector<uint8_t> out;
  void u8(uint8_t v) { out.push_back(v); }
  void u16(uint16_t v) { u8(uint8_t(v)); u8(uint8_t(v >> 8)); }
  void u32(uint32_t v) { u16(uint16_t(v)); u16(uint16_t(v >> 16)); }
  void bytes(const std::vector<uint8_t>& b) { u32(uint32_t(b.size())); out.insert(out.end(), b.begin(), b.end()); }
};

struct Reader {
  const std::vector<uint8_t>& in;
  size_t at = 0;
  bool ok = true;
  // After one failure ok stays false, so later reads give 0 without moving at, and the caller can
  // read on and test ok afterwards.
  bool need(size_t n) { if (in.size() - at < n || at > in.size()) ok = false; return ok; }
  uint8_t u8() { return need(1) ? in[at++] : 0; }
  // The low byte is read in its own statement because the operands of | have no fixed order of
  // evaluation.
  uint16_t u16() { uint16_t lo = u8(); return uint16_t(lo | u8() << 8); }
  uint32_t u32() { uint32_t lo = u16(); return lo | uint32_t(u16()) << 16; }
  std::vector<uint8_t> bytes(size_t limit) {
    uint32_t n = u32();
    // The length is checked before the vector is made, so a damaged count cannot ask for
    // gigabytes.
    if (n > limit || !need(n)) { ok = false; return {}; }
    std::vector<uint8_t> b(in.begin() + long(at), in.begin() + long(at + n));
    at += n;
    return b;
  }
};
}  // namespace

std::vector<uint8_t>* ObjectFile::space(Space s) {
  if (s == kDataSpace) return &data;
  if (s == kRootSpace) return &code;
  // Space 3 is segment 2. A segment that does not exist gives null, which parse turns into an
  // error.
  auto it = overlays.find(s - 1u);
  return it == overlays.end() ? nullptr : &it->second;
}

std::vector<uint8_t> ObjectFile::serialize() const {
  Writer w;
  for (char c : kMagic) w.u8(uint8_t(c));
  w.u8(kVersion);
  w.bytes(data);
  w.bytes(code);
  w.u8(uint8_t(overlays.size()));
  for (const auto& [n, bytes] : overlays) { w.u8(uint8_t(n)); w.bytes(bytes); }
  w.u16(uint16_t(programs.size()));
  for (uint16_t p : programs) w.u16(p);
  w.u32(uint32_t(relocations.size()));
  for (const Relocation& r : relocations) { w.u8(r.space); w.u16(r.offset); w.u8(r.big_endian); }
  w.u32(uint32_t(externals.size()));
  for (const ExternalEntry& e : externals) {
    w.u8(e.space); w.u16(e.offset); w.u8(uint8_t(e.name.size()));
    for (char c : e.name) w.u8(uint8_t(c));
  }
  return w.out;
}

std::optional<ObjectFile> ObjectFile::parse(const std::vector<uint8_t>& bytes, std::string* error) {
  auto fail = [&](const char* why) { if (error) *error = why; return std::optional<ObjectFile>(); };
  if (bytes.size() < 5 || std::memcmp(bytes.data(), kMagic, 4) != 0) return fail("not an object file");
  if (bytes[4] != kVersion) return fail("object file of another version");
  Reader r{bytes, 5};
  ObjectFile o;
  o.data = r.bytes(0x10000 - kDataOrigin);
  o.code = r.bytes(0x10000);
  for (unsigned n = r.u8(); n > 0 && r.ok; --n) {
    unsigned number = r.u8();
    if (number < 1 || number > 63) return fail("bad segment number");
    o.overlays[number] = r.bytes(0x10000);
  }
  for (unsigned n = r.u16(); n > 0 && r.ok; --n) o.programs.push_back(r.u16());
  for (uint32_t n = r.u32(); n > 0 && r.ok; --n) {
    // Initializers in braces are evaluated left to right, so the fields are read in file order;
    // function arguments would not promise that.
    Relocation rel{r.u8(), r.u16(), r.u8() != 0};
    o.relocations.push_back(rel);
  }
  for (uint32_t n = r.u32(); n > 0 && r.ok; --n) {
    ExternalEntry e{r.u8(), r.u16(), {}};
    for (unsigned len = r.u8(); len > 0 && r.ok; --len) e.name.push_back(char(r.u8()));
    o.externals.push_back(std::move(e));
  }
  if (!r.ok) return fail("object file cut short");
  // Every patched word must lie inside its space.
  for (const Relocation& rel : o.relocations) {
    auto* s = o.space(rel.space);
    size_t base = rel.space == kDataSpace ? kDataOrigin : 0;
    // The base test comes first, or the unsigned subtraction would wrap. With 4 data bytes, offset
    // 0x0802 passes (2 + 2 = 4) and 0x0803 fails (3 + 2 = 5).
    if (!s || rel.offset < base || rel.offset - base + 2 > s->size()) return fail("bad relocation");
  }
  for (const ExternalEntry& e : o.externals) {
    auto* s = o.space(e.space);
    size_t base = e.space == kDataSpace ? kDataOrigin : 0;
    if (!s || e.offset < base || e.offset - base + 4 > s->size()) return fail("bad external reference");
  }
  return o;
}

}  // namespace toolchain
