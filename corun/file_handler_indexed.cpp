// Indexed files (organisation 0x10): a B+tree of 256-byte blocks over the
// prime key, the records in slots of their own blocks. The format is in
// README.md.
//
// Every change (WRITE, REWRITE, DELETE) is bracketed by the header's
// update mark: the header is written marked, then the record and the tree
// blocks, then the header unmarked with the new root and counts. A run
// killed in between leaves the mark, and the next OPEN reports the file as
// damaged (status 30) instead of reading a half-changed tree.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "file_handlers.h"

namespace toolchain {

namespace fs = file_status;
namespace hb = handler_block;

namespace {

// Keeps records in fixed-size slots and finds them by descending a tree whose leaves map keys to
// slot numbers. Reads look up an entry, load its slot into record_ and pass it on; writes fill
// record_ first, and insert and erase also change the leaves. header_ is shared by all of them:
// root, block count, record count and free list change in memory and reach the file with the next
// mark(). READ NEXT remembers a key, not a place in a leaf, so splits and deletions between reads
// do not disturb it.
constexpr char kMagic[4] = {'C', 'R', 'I', '1'};
constexpr unsigned kMostKey = 80;  // three entries still fit a leaf
constexpr uint8_t kLeaf = 1, kInner = 2;
constexpr size_t kNodeHeader = 4;  // type, count, next leaf / first child
constexpr uint8_t kEmptySlot = 0, kPresent = 1;
// Highest block number, since numbers are stored in 16 bits. Block 0 is the header, so a 0 as
// root, child or next leaf means there is none.
constexpr uint32_t kMostBlocks = 0xFFFF;
constexpr size_t kMostCached = 16384;

// Header fields (block 0).
enum : size_t {
  // kHFreeSlot holds a slot number plus one, so that 0 can mean an empty free list. kHBlocks is
  // the number the next allocated block gets.
  kHRecordLength = 4, kHKeyOffset = 6, kHKeyLength = 8, kHUpdating = 9, kHRoot = 10, kHBlocks = 12,
  kHRecords = 14, kHDataBlock = 18, kHDataUsed = 20, kHFreeSlot = 22,
};

// Working byte by byte keeps the file little-endian whatever the host: 0x1234 is stored as 34 12.
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
uint32_t get32(const uint8_t* p) { return get16(p) | uint32_t(get16(p + 2)) << 16; }
void put32(uint8_t* p, uint32_t v) { put16(p, v); put16(p + 2, v >> 16); }

class IndexedFile : public OpenFile {
public:
  IndexedFile(cobolrt::Runtime& rt, uint16_t block, uint8_t mode) : OpenFile(rt, block, mode) {
    key_offset_ = rt.d16(uint16_t(block + hb::kKeyOffset));
    const uint8_t from_setup = rt.d8(uint16_t(block + cobolrt::layout::file_block::kKeyLength));
    key_length_ = from_setup ? from_setup : rt.d8(uint16_t(block + hb::kKeyLength));
    slot_ = 1u + record_length();
    // With 80-byte records a slot is 81 bytes, so three share a block. With 300-byte records it is
    // 301 bytes, so each slot takes two blocks of its own.
    per_block_ = slot_ <= kBlock ? unsigned(kBlock / slot_) : 1;
    blocks_per_slot_ = unsigned((slot_ + kBlock - 1) / kBlock);
    record_.resize(slot_);
  }

  uint8_t open() {
    // Only key number 0 is accepted, and the key must lie wholly inside the record: in an 80-byte
    // record a 10-byte key fits at offset 70 but not at 71.
    const uint16_t key_number = rt.d16(uint16_t(block + cobolrt::layout::file_block::kKey)) & 0x0FFF;
    if (key_number != 0 || key_length_ == 0 || key_length_ > kMostKey ||
        uint32_t(key_offset_) + key_length_ > record_length())
      return fs::kAttributes;
    const uint16_t name = rt.d16(uint16_t(block + cobolrt::layout::file_block::kNameAddress));
    if (!io.parse_name(name)) return fs::kPermanent;
    auto new_file = [&] {
      if (!io.create()) return fs::kPermanent;
      header_.fill(0);
      std::memcpy(header_.data(), kMagic, 4);
      put16(&header_[kHRecordLength], record_length());
      put16(&header_[kHKeyOffset], key_offset_);
      header_[kHKeyLength] = uint8_t(key_length_);
      // The header takes block 0, so allocation starts at 1. The root stays 0, which means an
      // empty tree.
      put16(&header_[kHBlocks], 1);
      return write_block(0, header_) ? fs::kOk : fs::kPermanent;
    };
    if (output() && !input() && !extend()) return new_file();
    if (!io.open()) {
      // An absent OPTIONAL file: INPUT finds an empty tree, I-O and EXTEND make the file.
      if (!optional()) return fs::kAbsent;
      if (output()) return new_file();
      // With a zero root descend() gives an empty path, so lookups report not found and READ NEXT
      // reports the end without reading a block.
      header_.fill(0);
      return fs::kOk;
    }
    if (!read_block(0, header_) || std::memcmp(header_.data(), kMagic, 4) != 0) return fs::kPermanent;
    // Entry sizes and slot offsets are computed from the program's lengths, so a file made with
    // different ones would be decoded at the wrong places.
    if (get16(&header_[kHRecordLength]) != record_length() || get16(&header_[kHKeyOffset]) != key_offset_ ||
        header_[kHKeyLength] != key_length_)
      return fs::kAttributes;
    if (header_[kHUpdating] != 0) return fs::kPermanent;  // a change never finished: damaged
    if (extend()) {
      // Sequential writes continue after the highest key.
      Entry e;
      if (last_entry(e)) last_written_.assign(e.key.begin(), e.key.end());
    }
    return fs::kOk;
  }

  // position_ starts empty, which makes seek() return the lowest entry. A successful read moves it
  // to the key just read and makes the search exclusive, so the next call finds the following key.
  // The first failed search returns kAtEnd; later calls get kNoNextRecord until a read by key or a
  // START sets a position again.
  uint8_t read_next() override {
    if (!position_valid_) return fs::kNoNextRecord;
    Entry e;
    if (!seek(position_, position_inclusive_, key_length_, e)) {
      position_valid_ = false;
      return fs::kAtEnd;
    }
    if (!read_slot(e.slot)) return fs::kPermanent;
    position_ = e.key;
    position_inclusive_ = false;
    last_read_ = e.key;
    put_record(record_.data() + 1);
    return fs::kOk;
  }

  uint8_t read_random() override {
    const std::vector<uint8_t> key = record_key();
    Entry e;
    if (!find(key, e)) return fs::kNotFound;
    if (!read_slot(e.slot)) return fs::kPermanent;
    // A later READ NEXT continues after this key. A lookup that fails leaves the earlier position
    // as it was.
    position_ = key;
    position_inclusive_ = false;
    position_valid_ = true;
    last_read_ = key;
    put_record(record_.data() + 1);
    return fs::kOk;
  }

  uint8_t write_next() override {
    const std::vector<uint8_t> key = record_key();
    // Keys must rise strictly, compared as unsigned bytes, so an equal key is refused here before
    // insert() could report a duplicate.
    if (!last_written_.empty() && !(last_written_ < key)) return fs::kSequenceError;
    const uint8_t status = insert(key);
    if (status == fs::kOk) last_written_ = key;
    return status;
  }

  uint8_t write_random() override { return insert(record_key()); }

  uint8_t rewrite() override {
    const std::vector<uint8_t> key = record_key();
    // In sequential access only the record last read may be replaced. With nothing read yet
    // last_read_ is empty and matches no key.
    if (sequential_access() && key != last_read_) return fs::kSequenceError;
    Entry e;
    if (!find(key, e)) return fs::kNotFound;
    record_[0] = kPresent;
    get_record(record_.data() + 1);
    // Key and slot number stay the same, so no tree block has to change.
    if (!mark(true) || !write_slot(e.slot)) return fs::kPermanent;
    return mark(false) ? fs::kOk : fs::kPermanent;
  }

  uint8_t erase() override {
    const std::vector<uint8_t> key = sequential_access() ? last_read_ : record_key();
    // last_read_ is empty until a read succeeds, so the size test catches a sequential DELETE that
    // has no record to act on.
    if (key.size() != key_length_) return fs::kNoCurrentRecord;
    Path path;
    if (!descend(key, path)) return fs::kPermanent;
    if (path.empty()) return fs::kNotFound;
    Block& leaf = path.back().data;
    const int i = leaf_index(leaf, key, true);
    if (i < 0) return fs::kNotFound;
    const uint32_t slot = get32(entry_at(leaf, unsigned(i)) + key_length_);
    if (!mark(true)) return fs::kPermanent;
    // The slot joins the free list: its flag clears, its first bytes name the next free one.
    std::fill(record_.begin(), record_.end(), 0);
    record_[0] = kEmptySlot;
    put32(&record_[1], get32(&header_[kHFreeSlot]));
    if (!write_slot(slot)) return fs::kPermanent;
    // Freeing slot 0x0302 stores 0x0303 here, while the slot itself keeps the former head of the
    // list.
    put32(&header_[kHFreeSlot], slot + 1);
    const size_t entry = leaf_entry_size();
    uint8_t* at = entry_at(leaf, unsigned(i));
    // Closes the gap: with five entries and i = 1, three move down. A leaf emptied this way stays
    // in the tree and in the leaf chain, so walks along the chain must cope with a count of 0.
    std::memmove(at, at + entry, (leaf[1] - i - 1) * entry);
    --leaf[1];
    if (!write_block(path.back().number, leaf)) return fs::kPermanent;
    put32(&header_[kHRecords], get32(&header_[kHRecords]) - 1);
    return mark(false) ? fs::kOk : fs::kPermanent;
  }

  // Relations: 0 and 1 equal, 2 greater, 3 not less; the key of the record
  // area is compared over the key of reference's length: the block's START
  // length when it names a leading part of the key, else the whole key.
  uint8_t start(uint8_t relation) override {
    if (relation > 3) return fs::kPermanent;
    std::vector<uint8_t> key = record_key();
    const uint8_t part = rt.d8(uint16_t(block + hb::kStartLength));
    if (part != 0 && part < key_length_) key.resize(part);
    Entry e;
    // Cleared before the search, so a START that finds nothing leaves no position and the
    // following READ NEXT gets kNoNextRecord.
    position_valid_ = false;
    // Only the leading part is compared. For relation 2 with the part AB, entries such as ABC
    // count as equal and are passed over, and AC is found.
    if (!seek(key, relation != 2, unsigned(key.size()), e)) return fs::kNotFound;
    if (relation <= 1 && !std::equal(key.begin(), key.end(), e.key.begin())) return fs::kNotFound;
    position_ = e.key;
    // Inclusive, so the next READ NEXT returns the entry found here and not the one after it.
    position_inclusive_ = true;
    position_valid_ = true;
    return fs::kOk;
  }

private:
  struct Entry {
    std::vector<uint8_t> key;
    uint32_t slot = 0;
  };
  struct Step {
    uint16_t number;
    Block data;
  };
  using Path = std::vector<Step>;

  bool sequential_access() const {
    return (rt.d8(uint16_t(block + cobolrt::layout::file_block::kState)) & 0x0F) == 0;
  }

  std::vector<uint8_t> record_key() const {
    std::vector<uint8_t> key(key_length_);
    // The address is cut to 16 bits for each byte, so it wraps within the 64K segment.
    for (unsigned i = 0; i < key_length_; ++i) key[i] = rt.d8(uint16_t(record_area() + key_offset_ + i));
    return key;
  }

  size_t leaf_entry_size() const { return key_length_ + 4; }
  size_t inner_entry_size() const { return key_length_ + 2; }
  // For a 10-byte key a leaf holds 252 / 14 = 18 entries and an inner node 252 / 12 = 21. Even a
  // 1-byte key gives at most 84, so the count fits its byte.
  unsigned leaf_capacity() const { return unsigned((kBlock - kNodeHeader) / leaf_entry_size()); }
  unsigned inner_capacity() const { return unsigned((kBlock - kNodeHeader) / inner_entry_size()); }
  uint8_t* entry_at(Block& node, unsigned i) const {
    return node.data() + kNodeHeader + i * (node[0] == kLeaf ? leaf_entry_size() : inner_entry_size());
  }
  int compare(const uint8_t* a, const uint8_t* b, size_t n) const { return std::memcmp(a, b, n); }

  // The child of an inner node that holds key.
  uint16_t child_for(Block& node, const uint8_t* key) const {
    // An equal key goes to the right of its separator. With separators 20 and 40, key 10 takes the
    // first child, 20 and 30 the second, and 40 the third.
    uint16_t child = get16(&node[2]);
    for (unsigned i = 0; i < node[1]; ++i) {
      const uint8_t* e = entry_at(node, i);
      if (compare(key, e, key_length_) < 0) break;
      child = get16(e + key_length_);
    }
    return child;
  }

  // The path from the root to the leaf that holds key (empty tree: an empty path).
  bool descend(const std::vector<uint8_t>& key, Path& path) {
    path.clear();
    uint16_t n = get16(&header_[kHRoot]);
    for (int depth = 0; n != 0; ++depth) {
      // Ends the descent when the child numbers of a damaged file form a loop.
      if (depth > 32) return false;
      Step s{n, {}};
      if (!read_block(n, s.data)) return false;
      path.push_back(s);
      if (s.data[0] == kLeaf) return true;
      if (s.data[0] != kInner) return false;
      n = child_for(path.back().data, key.data());
    }
    // Block 0 is acceptable only as the root. A zero child further down leaves steps in the path,
    // and the descent fails.
    return path.empty();
  }

  // The entry of a leaf for key: exact, or the first not below it.
  int leaf_index(Block& leaf, const std::vector<uint8_t>& key, bool exact) const {
    for (unsigned i = 0; i < leaf[1]; ++i) {
      const int c = compare(entry_at(leaf, i), key.data(), key_length_);
      if (c == 0) return int(i);
      if (c > 0) return exact ? -1 : int(i);
    }
    return exact ? -1 : int(leaf[1]);
  }

  bool find(const std::vector<uint8_t>& key, Entry& e) {
    Path path;
    if (!descend(key, path) || path.empty()) return false;
    const int i = leaf_index(path.back().data, key, true);
    if (i < 0) return false;
    e.key = key;
    e.slot = get32(entry_at(path.back().data, unsigned(i)) + key_length_);
    return true;
  }

  // The first entry above key (or not below it when inclusive), comparing
  // the first `length` bytes; an empty key: the first entry of all.
  bool seek(const std::vector<uint8_t>& key, bool inclusive, unsigned length, Entry& e) {
    // Zero padding turns a partial key into the lowest full key that begins with it, so the
    // descent lands at or before the first match and the walk to the right finds it.
    std::vector<uint8_t> probe(key_length_, 0);
    std::copy_n(key.begin(), std::min<size_t>(key.size(), key_length_), probe.begin());
    Path path;
    if (!descend(probe, path) || path.empty()) return false;
    Block leaf = path.back().data;
    // The match may lie in a later leaf when this one is empty or holds only lower keys. The hop
    // limit ends the walk if a damaged chain loops.
    for (int hops = 0; hops < 0x10000; ++hops) {
      for (unsigned i = 0; i < leaf[1]; ++i) {
        const uint8_t* at = entry_at(leaf, i);
        const int c = key.empty() ? 1 : compare(at, key.data(), std::min<size_t>(length, key.size()));
        if (c > 0 || (c == 0 && inclusive)) {
          e.key.assign(at, at + key_length_);
          e.slot = get32(at + key_length_);
          return true;
        }
      }
      const uint16_t next = get16(&leaf[2]);
      if (next == 0 || !read_block(next, leaf) || leaf[0] != kLeaf) return false;
    }
    return false;
  }

  // Follows first children down to the leftmost leaf, then the whole chain. Empty leaves are
  // skipped by their count, so the result is right even when the last leaves have lost their
  // entries. The cost grows with the number of leaves.
  bool last_entry(Entry& e) {
    bool any = false;
    // Walk the leaves from the first; the last entry seen is the highest.
    uint16_t n = get16(&header_[kHRoot]);
    Block node;
    for (int depth = 0; n != 0 && depth < 33; ++depth) {
      if (!read_block(n, node)) return false;
      if (node[0] == kLeaf) break;
      n = get16(&node[2]);
    }
    for (int hops = 0; n != 0 && hops < 0x10000; ++hops) {
      if (!read_block(n, node) || node[0] != kLeaf) return false;
      if (node[1] > 0) {
        const uint8_t* at = entry_at(node, node[1] - 1u);
        e.key.assign(at, at + key_length_);
        e.slot = get32(at + key_length_);
        any = true;
      }
      n = get16(&node[2]);
    }
    return any;
  }

  // ---- slots ----
  void place(uint32_t slot, uint32_t& at_block, size_t& offset) const {
    // A slot number is the block number times 256 plus the index in that block. With 81-byte
    // slots, 0x0302 is block 3, offset 162.
    at_block = slot >> 8;
    offset = (slot & 0xFF) * slot_;
  }

  bool read_slot(uint32_t slot) {
    uint32_t b;
    size_t offset;
    place(slot, b, offset);
    size_t done = 0;
    Block data;
    while (done < slot_) {
      if (b > kMostBlocks || !read_block(uint16_t(b), data)) return false;
      // A 301-byte slot is read as 256 bytes from its first block and 45 from the next, where the
      // offset is 0.
      const size_t n = std::min(kBlock - offset, slot_ - done);
      std::memcpy(record_.data() + done, data.data() + offset, n);
      done += n;
      offset = 0;
      ++b;
    }
    // A cleared flag means the slot is on the free list, so an entry leading to it counts as a
    // failed read.
    return record_[0] == kPresent;
  }

  bool write_slot(uint32_t slot) {
    uint32_t first;
    size_t offset;
    place(slot, first, offset);
    // Goes from the last block to the first, so the block with the flag byte is written last.
    // Slots spanning several blocks start at offset 0, which is why block k takes the bytes from k
    // * kBlock on.
    for (uint32_t k = blocks_per_slot_; k-- > 0;) {
      const uint32_t b = first + k;
      if (b > kMostBlocks) return false;
      const size_t from = k * kBlock;
      const size_t n = std::min(kBlock - (k ? 0 : offset), slot_ - from);
      Block data{};
      // The block is read first to preserve the other slots in it. One that cannot be read, such
      // as a block just allocated past the end of the file, starts as zeros.
      if (!read_block(uint16_t(b), data)) data.fill(0);
      std::memcpy(data.data() + (k ? 0 : offset), record_.data() + from, n);
      if (!write_block(uint16_t(b), data)) return false;
    }
    return true;
  }

  // A slot for a new record: a freed one, else the next place in the data
  // block, else a new data block.
  bool new_slot(uint32_t& slot) {
    if (const uint32_t free = get32(&header_[kHFreeSlot])) {
      slot = free - 1;
      // Loading the freed slot to get its link from bytes 1 to 4 overwrites record_, so the
      // contents are put back afterwards.
      std::vector<uint8_t> keep = record_;
      if (!read_slot_raw(slot)) return false;
      put32(&header_[kHFreeSlot], get32(&record_[1]));
      record_ = keep;
      return true;
    }
    uint16_t data_block = get16(&header_[kHDataBlock]);
    unsigned used = header_[kHDataUsed];
    if (data_block == 0 || used >= per_block_) {
      uint32_t b;
      if (!allocate(blocks_per_slot_, b)) return false;
      data_block = uint16_t(b);
      used = 0;
      put16(&header_[kHDataBlock], data_block);
    }
    slot = uint32_t(data_block) << 8 | used;
    header_[kHDataUsed] = uint8_t(used + 1);
    return true;
  }

  bool read_slot_raw(uint32_t slot) {
    read_slot(slot);
    return true;
  }

  bool allocate(unsigned count, uint32_t& first) {
    first = get16(&header_[kHBlocks]);
    // Handing out block 0xFFFF makes the stored count wrap to 0, and the test for 0 then refuses
    // further allocation.
    if (first + count - 1 > kMostBlocks || first == 0) return false;
    put16(&header_[kHBlocks], first + count);
    return true;
  }

  // ---- insertion ----
  uint8_t insert(const std::vector<uint8_t>& key) {
    Path path;
    if (!descend(key, path)) return fs::kPermanent;
    // Tested before the mark is set, so a duplicate key leaves the file untouched.
    if (!path.empty() && leaf_index(path.back().data, key, true) >= 0) return fs::kDuplicateKey;
    if (!mark(true)) return fs::kPermanent;
    uint32_t slot;
    // new_slot() fails only when no block is left, before changing the header, so the mark can be
    // cleared and the file stays usable.
    if (!new_slot(slot)) return mark(false) ? fs::kBoundary : fs::kPermanent;
    record_[0] = kPresent;
    get_record(record_.data() + 1);
    if (!write_slot(slot)) return fs::kPermanent;
    if (path.empty()) {
      uint32_t root;
      if (!allocate(1, root)) return fs::kBoundary;
      Block leaf{};
      leaf[0] = kLeaf;
      path.push_back({uint16_t(root), leaf});
      put16(&header_[kHRoot], root);
    }
    // The new entry in its leaf, then splits upward.
    std::vector<uint8_t> entry(key);
    entry.resize(leaf_entry_size());
    put32(&entry[key_length_], slot);
    uint16_t right_child = 0;
    // Works from the leaf towards the root. A node with room takes the entry and ends the
    // insertion; a full one splits, and its separator with the new right block becomes the entry
    // for the level above.
    for (size_t level = path.size(); level-- > 0;) {
      Block& node = path[level].data;
      const bool leaf = node[0] == kLeaf;
      const size_t size = leaf ? leaf_entry_size() : inner_entry_size();
      const unsigned capacity = leaf ? leaf_capacity() : inner_capacity();
      if (!leaf) {
        entry.resize(inner_entry_size());
        put16(&entry[key_length_], right_child);
      }
      unsigned i = 0;
      while (i < node[1] && compare(entry_at(node, i), entry.data(), key_length_) < 0) ++i;
      // All entries with the new one, in order.
      std::vector<uint8_t> all(node.data() + kNodeHeader, node.data() + kNodeHeader + node[1] * size);
      all.insert(all.begin() + i * size, entry.begin(), entry.begin() + size);
      const unsigned count = node[1] + 1u;
      if (count <= capacity) {
        std::memcpy(node.data() + kNodeHeader, all.data(), all.size());
        node[1] = uint8_t(count);
        if (!write_block(path[level].number, node)) return fs::kPermanent;
        return finish_insert();
      }
      // Split: the left half stays, the right half goes to a new block.
      uint32_t right_number;
      if (!allocate(1, right_number)) return fs::kBoundary;
      Block right{};
      right[0] = node[0];
      // With an 80-byte key a node holds three entries. A fourth splits a leaf into two and two;
      // an inner node keeps two on the left, moves the third key up and leaves one on the right.
      const unsigned left_count = count / 2;
      std::vector<uint8_t> separator(all.begin() + left_count * size, all.begin() + left_count * size + key_length_);
      if (leaf) {
        right[1] = uint8_t(count - left_count);
        std::memcpy(right.data() + kNodeHeader, all.data() + left_count * size, (count - left_count) * size);
        // The right leaf takes over the old next link before the left one is pointed at it; the
        // other order would lose the rest of the chain.
        put16(&right[2], get16(&node[2]));
        put16(&node[2], right_number);
      } else {
        // The middle key moves up; its child begins the right node.
        right[1] = uint8_t(count - left_count - 1);
        put16(&right[2], get16(all.data() + left_count * size + key_length_));
        std::memcpy(right.data() + kNodeHeader, all.data() + (left_count + 1) * size, right[1] * size);
      }
      std::memset(node.data() + kNodeHeader, 0, kBlock - kNodeHeader);
      std::memcpy(node.data() + kNodeHeader, all.data(), left_count * size);
      node[1] = uint8_t(left_count);
      if (!write_block(uint16_t(right_number), right) || !write_block(path[level].number, node)) return fs::kPermanent;
      entry = separator;
      right_child = uint16_t(right_number);
      if (level == 0) {
        // The root itself split, so a new root gets the old one as first child and the right half
        // as second. Growing only at the top keeps all leaves at the same depth.
        uint32_t root;
        if (!allocate(1, root)) return fs::kBoundary;
        Block top{};
        top[0] = kInner;
        top[1] = 1;
        put16(&top[2], path[0].number);
        std::memcpy(top.data() + kNodeHeader, separator.data(), key_length_);
        put16(top.data() + kNodeHeader + key_length_, right_child);
        if (!write_block(uint16_t(root), top)) return fs::kPermanent;
        put16(&header_[kHRoot], root);
        return finish_insert();
      }
    }
    return fs::kPermanent;
  }

  uint8_t finish_insert() {
    put32(&header_[kHRecords], get32(&header_[kHRecords]) + 1);
    return mark(false) ? fs::kOk : fs::kPermanent;
  }

  // Writes the whole header, so changes made to it in memory since mark(true) reach the file with
  // mark(false). That call must therefore come last, after the record and tree blocks.
  bool mark(bool updating) {
    header_[kHUpdating] = updating ? 1 : 0;
    return write_block(0, header_);
  }

  // ---- blocks, with a cache of those read and written ----
  bool read_block(uint16_t n, Block& out) {
    auto it = cache_.find(n);
    if (it != cache_.end()) {
      out = it->second;
      return true;
    }
    if (!io.read(n, out)) return false;
    remember(n, out);
    return true;
  }
  bool write_block(uint16_t n, const Block& in) {
    if (!io.write(n, in)) {
      // After a failed write the file's contents are uncertain, so the cached copy is dropped and
      // the next read goes to the file.
      cache_.erase(n);
      return false;
    }
    remember(n, in);
    return true;
  }
  void remember(uint16_t n, const Block& b) {
    // Dropping everything loses no data, because blocks enter the cache only after being read from
    // or written to the file.
    if (cache_.size() >= kMostCached) cache_.clear();
    cache_[n] = b;
  }

  uint16_t key_offset_ = 0;
  unsigned key_length_ = 0;
  size_t slot_ = 0;
  unsigned per_block_ = 1, blocks_per_slot_ = 1;
  std::vector<uint8_t> record_;  // flag byte and record
  Block header_{};
  std::vector<uint8_t> position_;  // READ NEXT continues from here
  bool position_inclusive_ = true, position_valid_ = true;
  // Empty until a read or a sequential write succeeds, except that EXTEND loads last_written_ with
  // the file's highest key.
  std::vector<uint8_t> last_read_, last_written_;
  std::unordered_map<uint16_t, Block> cache_;
};

}  // namespace

std::unique_ptr<OpenFile> open_indexed_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, uint8_t& status) {
  return open_made_file(std::make_unique<IndexedFile>(rt, block, mode), status);
}

}  // namespace toolchain
