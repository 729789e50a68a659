#include "fcb_table.h"

#include "machine.h"

namespace fcbs {

namespace {

constexpr uint8_t kMcbSignature = 0x4D;  // "M"
constexpr uint8_t kFcbTableType = 0x58;  // "X"
constexpr int kHeaderLimit = 19;
constexpr int kEnvironmentStrings = 250;

// The Windows NT flag of the measurement: an "OS=" string among the first
// 250 of the environment block.
// Strings past the end of the environment count as empty; all 250 are
// looked at. A string is scanned for its ending 0 within one segment at
// most, so a block without one ends the environment there.
bool environment_names_os(pc::Machine& machine) {
  pc::Regs r;
  r.ax = 0x6200;  // get PSP
  machine.int21(r);
  const pc::Memory& m = machine.memory;
  uint16_t environment = m.read16(r.bx, 0x2C);
  uint16_t at = 0;
  bool ended = false, found = false;
  for (int n = 1; n <= kEnvironmentStrings; ++n) {
    if (!ended && m.read8(environment, at) == 0) ended = true;
    if (ended) continue;  // an empty string
    if (m.read8(environment, at) == 'O' && m.read8(environment, uint16_t(at + 1)) == 'S' &&
        m.read8(environment, uint16_t(at + 2)) == '=')
      found = true;
    uint32_t scanned = 0;
    while (m.read8(environment, at) != 0 && scanned < 0xFFFF) {
      at = uint16_t(at + 1);
      ++scanned;
    }
    if (m.read8(environment, at) != 0) ended = true;
    at = uint16_t(at + 1);
  }
  return found;
}

} // namespace

std::optional<FcbTable> MeasureFcbTable(pc::Machine& machine) {
  const pc::Memory& m = machine.memory;

  // 1: the list of lists.
  pc::Regs r;
  r.ax = 0x5200;
  machine.int21(r);
  uint16_t lol_segment = r.es, lol_offset = r.bx;

  // 2: the first memory block's segment lies in the word before it.
  uint16_t first_block = m.read16(lol_segment, uint16_t(lol_offset - 2));

  // 3: it must be a memory control block.
  if (m.read8(first_block, 0) != kMcbSignature) return std::nullopt;

  // 4-5: walk the sub-segment headers of the DOS data segment.
  uint16_t running_sum = 0;
  uint16_t header = uint16_t(first_block + 1);
  std::optional<uint16_t> table_size;
  for (int count = 1; count <= kHeaderLimit; ++count) {
    if (m.read8(header, 0) == kFcbTableType) {
      table_size = uint16_t(16 * m.read16(header, 3));
      break;
    }
    running_sum = uint16_t(running_sum + m.read16(header, 3) + 1);
    header = uint16_t(first_block + 1 + running_sum);
  }
  if (!table_size) return std::nullopt;

  // 6-7: the Windows NT flag and the threshold it selects.
  FcbTable t;
  t.size = *table_size;
  t.windows_nt = environment_names_os(machine);
  t.enough = t.size >= (t.windows_nt ? kNtThreshold : kDosThreshold);
  return t;
}

} // namespace fcbs
