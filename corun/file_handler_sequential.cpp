// Record sequential (organisation 0x00) and relative (0x20) files, which
// share one format of numbered record slots, and line sequential text
// files (0x30). The formats are described in README.md.
#include <algorithm>
#include <cstring>

#include "file_handlers.h"

namespace toolchain {

namespace fs = file_status;

namespace {

// ---- record slots ------------------------------------------------------------------

constexpr char kSequentialMagic[4] = {'C', 'R', 'S', '1'};
constexpr char kRelativeMagic[4] = {'C', 'R', 'R', '1'};
constexpr uint8_t kEmpty = 0, kPresent = 1;
// Header block: magic, u16 record length, u32 slot count (relative: the
// highest number written; record sequential: 0, its records end at the
// first empty slot), u8 1 while a record that spans blocks is rewritten.
constexpr size_t kHeaderLength = 4, kHeaderCount = 6, kHeaderRewriting = 10;
constexpr uint32_t kMostBlocks = 0xFFFF;

class RecordFile : public OpenFile {
public:
  RecordFile(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, bool relative)
      : OpenFile(rt, block, mode), relative_(relative), record_(record_length()) {
    slot_ = 1u + record_length();
    per_block_ = slot_ <= kBlock ? unsigned(kBlock / slot_) : 0;
    blocks_per_slot_ = unsigned((slot_ + kBlock - 1) / kBlock);
  }

  // Opens the file as the mode asks; the status.
  uint8_t open() {
    const uint16_t name = rt.d16(uint16_t(block + cobolrt::layout::file_block::kNameAddress));
    if (!io.parse_name(name)) return fs::kPermanent;
    if (output() && !extend() && !input()) {
      if (!io.create()) return fs::kPermanent;
      count_ = 0;
      return write_header(false) ? fs::kOk : fs::kPermanent;
    }
    if (!io.open()) {
      // An absent OPTIONAL file: INPUT finds no records, I-O and EXTEND make it.
      if (!optional()) return fs::kAbsent;
      count_ = 0;
      if (!output()) return fs::kOk;
      if (!io.create()) return fs::kPermanent;
      return write_header(false) ? fs::kOk : fs::kPermanent;
    }
    Block header{};
    if (io.blocks() == 0) {
      // An empty file holds no records; writing it gives it its header.
      count_ = 0;
      if (output() && !write_header(false)) return fs::kPermanent;
    } else {
      if (!io.read(0, header)) return fs::kPermanent;
      if (std::memcmp(header.data(), relative_ ? kRelativeMagic : kSequentialMagic, 4) != 0) return fs::kPermanent;
      if ((header[kHeaderLength] | header[kHeaderLength + 1] << 8) != record_length()) return fs::kAttributes;
      if (header[kHeaderRewriting] != 0) return fs::kPermanent;  // a REWRITE never finished: damaged
      count_ = uint32_t(header[kHeaderCount]) | uint32_t(header[kHeaderCount + 1]) << 8 |
               uint32_t(header[kHeaderCount + 2]) << 16 | uint32_t(header[kHeaderCount + 3]) << 24;
      if (!relative_ && !find_end()) return fs::kPermanent;
    }
    if (extend()) position_ = count_;
    return fs::kOk;
  }

  uint8_t read_next() override {
    if (ended_) return fs::kNoNextRecord;
    if (!relative_) {
      if (position_ >= count_) return at_end();
      if (!read_slot(position_, record_)) return fs::kPermanent;
      ++position_;
      put_record(record_.data() + 1);
      return fs::kOk;
    }
    // The run-time has moved the number on; the next record at or after it.
    // A number that wrapped past 65535 is past the end.
    if (relative_number() == 0 && count_ > 0) return at_end();
    for (uint32_t n = std::max<uint32_t>(relative_number(), 1); n <= count_ && n <= 0xFFFF; ++n) {
      if (!read_slot(n - 1, record_)) return fs::kPermanent;
      if (record_[0] != kPresent) continue;
      set_relative_number(uint16_t(n));
      put_record(record_.data() + 1);
      return fs::kOk;
    }
    return at_end();
  }

  uint8_t read_random() override {
    if (!relative_) return fs::kPermanent;
    const uint32_t n = relative_number();
    if (n == 0 || n > count_) return fs::kNotFound;
    if (!read_slot(n - 1, record_)) return fs::kPermanent;
    if (record_[0] != kPresent) return fs::kNotFound;
    put_record(record_.data() + 1);
    ended_ = false;
    return fs::kOk;
  }

  uint8_t write_next() override {
    if (!relative_) {
      if (input()) return fs::kNotOutput;  // a sequential file opened I-O is only rewritten
      return append();
    }
    return write_at(relative_number());
  }

  uint8_t write_random() override { return relative_ ? write_at(relative_number()) : fs::kPermanent; }

  uint8_t rewrite() override {
    uint32_t index;
    if (relative_) {
      const uint32_t n = relative_number();
      if (n == 0 || n > count_) return fs::kNotFound;
      index = n - 1;
      if (!read_slot(index, record_)) return fs::kPermanent;
      if (record_[0] != kPresent) return fs::kNotFound;
    } else {
      if (position_ == 0) return fs::kNoCurrentRecord;
      index = position_ - 1;
    }
    record_[0] = kPresent;
    get_record(record_.data() + 1);
    return write_slot(index, record_, true) ? fs::kOk : fs::kPermanent;
  }

  uint8_t erase() override {
    if (!relative_) return fs::kPermanent;
    const uint32_t n = relative_number();
    if (n == 0 || n > count_) return fs::kNotFound;
    if (!read_slot(n - 1, record_)) return fs::kPermanent;
    if (record_[0] != kPresent) return fs::kNotFound;
    record_[0] = kEmpty;
    return write_slot(n - 1, record_, false) ? fs::kOk : fs::kPermanent;
  }

  // Relations: 0 and 1 equal, 2 greater, 3 not less. The number is left
  // one before the record found, so that the next READ NEXT reads it.
  uint8_t start(uint8_t relation) override {
    if (!relative_) return fs::kPermanent;
    ended_ = true;  // until a record is found, READ NEXT has none
    uint32_t n = relative_number();
    if (relation == 2) ++n;
    else if (relation > 3) return fs::kPermanent;
    for (; n >= 1 && n <= count_; ++n) {
      if (!read_slot(n - 1, record_)) return fs::kPermanent;
      if (record_[0] == kPresent) {
        set_relative_number(uint16_t(n - 1));
        ended_ = false;
        return fs::kOk;
      }
      if (relation <= 1) break;
    }
    return fs::kNotFound;
  }

private:
  uint8_t at_end() {
    ended_ = true;
    return fs::kAtEnd;
  }

  // A record sequential file's records fill its slots from the first one
  // on: they end at the first empty slot (found by halving), or with the
  // file's blocks.
  bool find_end() {
    const uint32_t blocks = io.blocks();
    const uint32_t slots = blocks <= 1 ? 0 : per_block_ ? (blocks - 1) * per_block_ : (blocks - 1) / blocks_per_slot_;
    uint32_t low = 0, high = slots;
    while (low < high) {
      const uint32_t middle = low + (high - low) / 2;
      uint32_t b;
      size_t offset;
      place(middle, b, offset);
      if (b > kMostBlocks || !read_block(uint16_t(b), cache_)) return false;
      if (cache_[offset] == kPresent) low = middle + 1;
      else high = middle;
    }
    count_ = low;
    return true;
  }

  // Where slot i starts: its block and the offset in it.
  void place(uint32_t i, uint32_t& at_block, size_t& offset) const {
    if (per_block_) {
      at_block = 1 + i / per_block_;
      offset = (i % per_block_) * slot_;
    } else {
      at_block = 1 + i * blocks_per_slot_;
      offset = 0;
    }
  }

  bool read_slot(uint32_t i, std::vector<uint8_t>& out) {
    uint32_t b;
    size_t offset;
    place(i, b, offset);
    size_t done = 0;
    while (done < slot_) {
      if (b > kMostBlocks || !read_block(uint16_t(b), cache_)) return false;
      const size_t n = std::min(kBlock - offset, slot_ - done);
      std::memcpy(out.data() + done, cache_.data() + offset, n);
      done += n;
      offset = 0;
      ++b;
    }
    return true;
  }

  // Writes slot i; the block holding its flag byte goes last, so that a run
  // killed meanwhile never shows a record that is only partly there. A
  // record that spans blocks is rewritten under the header's mark.
  bool write_slot(uint32_t i, const std::vector<uint8_t>& in, bool rewriting) {
    uint32_t first;
    size_t offset;
    place(i, first, offset);
    const bool marked = rewriting && blocks_per_slot_ > 1;
    if (marked && !write_header(true)) return false;
    for (uint32_t k = blocks_per_slot_; k-- > 0;) {
      const uint32_t b = first + k;
      if (b > kMostBlocks) return false;
      const size_t from = k * kBlock;  // slot bytes in this block (offset is 0 when k > 0)
      const size_t n = std::min(kBlock - (k ? 0 : offset), slot_ - from);
      Block data{};
      if (!read_block(uint16_t(b), data)) data.fill(0);
      std::memcpy(data.data() + (k ? 0 : offset), in.data() + from, n);
      if (!write_block(uint16_t(b), data)) return false;
    }
    return !marked || write_header(false);
  }

  uint8_t append() {
    uint32_t b;
    size_t offset;
    place(count_, b, offset);
    if (b + blocks_per_slot_ - 1 > kMostBlocks) return fs::kBoundary;
    record_[0] = kPresent;
    get_record(record_.data() + 1);
    if (!write_slot(count_, record_, false)) return fs::kBoundary;
    ++count_;
    position_ = count_;
    return fs::kOk;
  }

  uint8_t write_at(uint32_t n) {
    if (n == 0) return fs::kBoundary;
    uint32_t b;
    size_t offset;
    place(n - 1, b, offset);
    if (b + blocks_per_slot_ - 1 > kMostBlocks) return fs::kBoundary;
    if (n <= count_) {
      if (!read_slot(n - 1, record_)) return fs::kPermanent;
      if (record_[0] == kPresent) return fs::kDuplicateKey;
    }
    record_[0] = kPresent;
    get_record(record_.data() + 1);
    if (!write_slot(n - 1, record_, false)) return fs::kBoundary;
    if (n > count_) {
      count_ = n;
      if (!write_header(false)) return fs::kPermanent;
    }
    return fs::kOk;
  }

  bool write_header(bool rewriting) {
    Block h{};
    std::memcpy(h.data(), relative_ ? kRelativeMagic : kSequentialMagic, 4);
    h[kHeaderLength] = uint8_t(record_length());
    h[kHeaderLength + 1] = uint8_t(record_length() >> 8);
    const uint32_t count = relative_ ? count_ : 0;  // record sequential: the first empty slot ends it
    for (int i = 0; i < 4; ++i) h[kHeaderCount + i] = uint8_t(count >> (8 * i));
    h[kHeaderRewriting] = rewriting ? 1 : 0;
    return write_block(0, h);
  }

  // The last block read or written is kept: records that share a block
  // are read once.
  bool read_block(uint16_t n, Block& out) {
    if (cached_ && cached_block_ == n) {
      out = cached_data_;
      return true;
    }
    if (!io.read(n, out)) return false;
    cached_ = true;
    cached_block_ = n;
    cached_data_ = out;
    return true;
  }
  bool write_block(uint16_t n, const Block& in) {
    if (!io.write(n, in)) {
      cached_ = false;
      return false;
    }
    cached_ = true;
    cached_block_ = n;
    cached_data_ = in;
    return true;
  }

  const bool relative_;
  std::vector<uint8_t> record_;   // flag byte and record
  size_t slot_ = 0;
  unsigned per_block_ = 0, blocks_per_slot_ = 1;
  uint32_t count_ = 0;            // slots in the file
  uint32_t position_ = 0;         // record sequential: the next slot to read
  bool ended_ = false;            // the last sequential READ found the end (or START failed)
  Block cache_{};
  bool cached_ = false;
  uint16_t cached_block_ = 0;
  Block cached_data_{};
};

// ---- line sequential ------------------------------------------------------------------

constexpr uint8_t kSub = 0x1A;

class LineFile : public OpenFile {
public:
  using OpenFile::OpenFile;

  uint8_t open() {
    const uint16_t name = rt.d16(uint16_t(block + cobolrt::layout::file_block::kNameAddress));
    if (!io.parse_name(name)) return fs::kPermanent;
    if (input() && output()) return fs::kModeNotAllowed;
    if (output() && !extend()) {
      if (!io.create()) return fs::kPermanent;
      end_ = 0;
      return fs::kOk;
    }
    if (!io.open()) {
      // An absent OPTIONAL file: INPUT finds no lines, EXTEND makes it.
      if (!optional()) return fs::kAbsent;
      size_ = end_ = 0;
      return !extend() || io.create() ? fs::kOk : fs::kPermanent;
    }
    size_ = io.byte_size();
    if (extend()) {
      // The text ends at the first SUB of the last block, or with the file.
      end_ = size_;
      if (size_ > 0) {
        const uint32_t last = (size_ - 1) / kBlock;
        if (last > 0xFFFF || !io.read(uint16_t(last), tail_)) return fs::kPermanent;
        for (size_t i = 0; i < kBlock && last * kBlock + i < size_; ++i)
          if (tail_[i] == kSub) {
            end_ = uint32_t(last * kBlock + i);
            break;
          }
        // A text that ends inside its block is followed by SUB when the block is written again.
        if (end_ % kBlock) std::fill(tail_.begin() + end_ % kBlock, tail_.end(), kSub);
      }
    }
    return fs::kOk;
  }

  // One line: up to LF (a CR before it dropped), the record padded with
  // spaces or cut at its length; the text ends at a SUB or at the file's end.
  uint8_t read_next() override {
    if (ended_) return fs::kNoNextRecord;
    if (position_ >= size_ || byte_at(position_) == kSub) {
      ended_ = true;
      return fs::kAtEnd;
    }
    std::vector<uint8_t> line;
    while (position_ < size_) {
      const int ch = byte_at(position_);
      if (ch < 0) return fs::kPermanent;
      if (ch == kSub) break;
      ++position_;
      if (ch == '\n') break;
      line.push_back(uint8_t(ch));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<uint8_t> record(record_length(), ' ');
    std::copy_n(line.begin(), std::min(line.size(), record.size()), record.begin());
    put_record(record.data());
    return fs::kOk;
  }

  // The record without its trailing spaces and CR LF; each block written
  // is filled up with SUB after the text.
  uint8_t write_next() override {
    std::vector<uint8_t> record(record_length());
    get_record(record.data());
    size_t n = record.size();
    while (n > 0 && record[n - 1] == ' ') --n;
    record.resize(n);
    record.push_back('\r');
    record.push_back('\n');
    if (uint64_t(end_) + record.size() > uint64_t(0x10000) * kBlock) return fs::kBoundary;
    size_t done = 0;
    while (done < record.size()) {
      const uint32_t b = end_ / kBlock;
      const size_t offset = end_ % kBlock;
      if (offset == 0) tail_.fill(kSub);
      const size_t take = std::min(kBlock - offset, record.size() - done);
      std::memcpy(tail_.data() + offset, record.data() + done, take);
      if (!io.write(uint16_t(b), tail_)) return fs::kBoundary;
      done += take;
      end_ += uint32_t(take);
    }
    return fs::kOk;
  }

private:
  int byte_at(uint32_t at) {
    const uint32_t b = at / kBlock;
    if (!have_ || b != block_number_) {
      if (b > 0xFFFF || !io.read(uint16_t(b), buffer_)) return -1;
      have_ = true;
      block_number_ = b;
    }
    return buffer_[at % kBlock];
  }

  uint32_t size_ = 0, position_ = 0, end_ = 0;
  bool ended_ = false;
  Block buffer_{}, tail_{};
  bool have_ = false;
  uint32_t block_number_ = 0;
};

}  // namespace

std::unique_ptr<OpenFile> open_record_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, bool relative,
                                           uint8_t& status) {
  return open_made_file(std::make_unique<RecordFile>(rt, block, mode, relative), status);
}

std::unique_ptr<OpenFile> open_line_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, uint8_t& status) {
  return open_made_file(std::make_unique<LineFile>(rt, block, mode), status);
}

}  // namespace toolchain
