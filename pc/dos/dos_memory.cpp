// Memory blocks on the chain of memory control blocks (functions 48h, 49h,
// 4Ah), as DOS keeps them: first fit from the bottom, free neighbours merged
// as the walk meets them, a block split where it is bigger than asked.
#include <algorithm>

#include "dos_kernel.h"
#include "machine.h"

namespace pc {

using namespace dos;

namespace {

constexpr int kDamaged = 7, kNoMemory = 8, kBadBlock = 9;

bool valid(const Mcb& b) { return b.signature == kMcbMember || b.signature == kMcbLast; }

// The block after b at segment s, or 0 when that would leave the 1 MiB.
uint16_t next_of(uint16_t s, const Mcb& b) {
  // The extra paragraph is the MCB itself. The sum is always at least 1, so 0 can stand for "no
  // next block".
  uint32_t next = uint32_t(s) + b.size + 1;
  return next > 0xFFFF ? 0 : uint16_t(next);
}

} // namespace

// Returns a copy; a change to it reaches the chain only through put_mcb.
Mcb DosKernel::mcb_at(uint16_t segment) const {
  Mcb b;
  machine_.memory.read_block(segment, 0, &b, sizeof b);
  return b;
}

void DosKernel::put_mcb(uint16_t segment, const Mcb& mcb) {
  machine_.memory.write_block(segment, 0, &mcb, sizeof mcb);
}

// Keeps the caller's b and the MCB in memory in step, but writes only when something was merged.
// An absorbed block's MCB paragraph becomes data: sizes 10 and 5 merge to 16.
void DosKernel::merge_free_after(uint16_t s, Mcb& b) {
  while (b.signature == kMcbMember) {
    uint16_t n = next_of(s, b);
    if (n == 0) return;
    Mcb nb = mcb_at(n);
    if (!valid(nb) || nb.owner != kOwnerFree || uint32_t(b.size) + nb.size + 1 > 0xFFFF) return;
    b.size = uint16_t(b.size + nb.size + 1);
    // Taking over the neighbour's signature passes on "Z", which keeps the chain's end marked and
    // stops the loop.
    b.signature = nb.signature;
    put_mcb(s, b);
  }
}

int DosKernel::block_at(uint16_t segment, Mcb& mcb) const {
  uint16_t wanted = uint16_t(segment - 1);
  uint16_t s = machine_.memory.read16(kKernelSegment,
                                      uint16_t(kListOfListsOffset + kFirstMcbWordOffset));
  for (int steps = 0; steps < 0x10000; ++steps) {
    Mcb b = mcb_at(s);
    if (!valid(b)) return kDamaged;
    if (s == wanted) {
      mcb = b;
      return 0;
    }
    // Segments only rise along the chain, so once the walk is past the wanted one, no block starts
    // there.
    if (b.signature == kMcbLast || s > wanted) return kBadBlock;
    s = next_of(s, b);
    if (s == 0) return kDamaged;
  }
  return kDamaged;
}

int DosKernel::allocate(uint16_t paragraphs, uint16_t& segment, uint16_t& largest) {
  largest = 0;
  uint16_t s = machine_.memory.read16(kKernelSegment,
                                      uint16_t(kListOfListsOffset + kFirstMcbWordOffset));
  for (int steps = 0; steps < 0x10000; ++steps) {
    Mcb b = mcb_at(s);
    if (!valid(b)) return kDamaged;
    if (b.owner == kOwnerFree) {
      // Merging comes before the size test so that adjoining free blocks count as one. The merges
      // stay in memory even if the call fails.
      merge_free_after(s, b);
      if (b.size >= paragraphs) {
        if (b.size > paragraphs) {
          Mcb rest{};
          // The remainder inherits the signature before b becomes "M", so splitting the last block
          // leaves "Z" on the remainder. Taking 30 from 100 leaves 69, one paragraph going to the
          // new MCB; taking 99 leaves an empty free block.
          rest.signature = b.signature;
          rest.owner = kOwnerFree;
          rest.size = uint16_t(b.size - paragraphs - 1);
          put_mcb(uint16_t(s + 1 + paragraphs), rest);
          b.signature = kMcbMember;
          b.size = paragraphs;
        }
        b.owner = psp_;
        std::fill(std::begin(b.name), std::end(b.name), '\0');
        put_mcb(s, b);
        segment = uint16_t(s + 1);
        return 0;
      }
      largest = std::max(largest, b.size);
    }
    if (b.signature == kMcbLast) return kNoMemory;
    s = next_of(s, b);
    if (s == 0) return kDamaged;
  }
  return kDamaged;
}

int DosKernel::release(uint16_t segment) {
  Mcb b;
  if (int error = block_at(segment, b)) return error;
  // Free neighbours stay separate here until allocate or resize merges them.
  b.owner = kOwnerFree;
  put_mcb(uint16_t(segment - 1), b);
  return 0;
}

int DosKernel::resize(uint16_t segment, uint16_t paragraphs, uint16_t& largest) {
  Mcb b;
  if (int error = block_at(segment, b)) return error;
  uint16_t s = uint16_t(segment - 1);
  if (paragraphs > b.size) {
    // Room: the block and the free blocks right after it.
    uint32_t room = b.size;
    uint8_t last_signature = b.signature;
    uint16_t at = s;
    Mcb cur = b;
    while (cur.signature == kMcbMember) {
      uint16_t n = next_of(at, cur);
      if (n == 0) break;
      Mcb nb = mcb_at(n);
      if (!valid(nb) || nb.owner != kOwnerFree) break;
      room += nb.size + 1u;
      last_signature = nb.signature;
      at = n;
      cur = nb;
    }
    // Nothing has been written yet, so a failed resize leaves the chain as it was. largest is set
    // only on this path.
    if (room < paragraphs) {
      largest = uint16_t(std::min<uint32_t>(room, 0xFFFF));
      return kNoMemory;
    }
    // The block first takes all the room, and the split below gives back the excess: growing 10 to
    // 15 before a free 20 makes 31, then leaves 15 free.
    b.size = uint16_t(room);
    b.signature = last_signature;
  }
  if (paragraphs < b.size) {
    Mcb rest{};
    rest.signature = b.signature;
    rest.owner = kOwnerFree;
    rest.size = uint16_t(b.size - paragraphs - 1);
    uint16_t rest_segment = uint16_t(s + 1 + paragraphs);
    merge_free_after(rest_segment, rest);
    // Needed even after the merge, which writes nothing when no free block follows.
    put_mcb(rest_segment, rest);
    b.signature = kMcbMember;
    b.size = paragraphs;
  }
  put_mcb(s, b);
  return 0;
}

} // namespace pc
