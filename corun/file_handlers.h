// The file handlers behind the run-time's hooks 17-25 (organisation 0x10,
// indexed) and 27-35 (0x00 record sequential, 0x20 relative, 0x30 line
// sequential). Each is called with BX = the file block and DH = the START
// relation, and answers DL = the status byte (two decimal digits as
// nibbles). All disk work goes through the run-time's FCB services
// (open, create, close, delete, 256-byte records read and written at
// random, file name parsing, file size): the handler keeps its FCB and its
// transfer block in the handler's part of the file block.
//
// Every record written reaches the disk before the statement returns (no
// write waits in a buffer), a signal that would end the process waits
// while a change is under way, and the handlers close every file they
// still hold when the host ends, however the run ended; the file formats
// are in README.md.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "cobolrt_module.h"

namespace toolchain {

// The handler's part of the file block (after the run-time's fields).
namespace handler_block {
constexpr uint16_t kRecordLength = 0x26;  // 16: bytes of the record area, 1-4096
constexpr uint16_t kKeyOffset = 0x28;     // 16: indexed: the key's offset in the record
constexpr uint16_t kKeyLength = 0x2A;     // 8: indexed: the key's length (when the key set-up gives none)
constexpr uint16_t kFileFlags = 0x2B;     // 8: bit 0: an OPTIONAL file (absent, it opens as an empty one)
constexpr uint16_t kStartLength = 0x2C;   // 8: indexed: START compares this many leading key bytes (0: all)
constexpr uint16_t kFcb = 0x30;           // 36: the FCB
constexpr uint16_t kTransfer = 0x54;      // 256: the transfer block
constexpr uint16_t kSize = 0x154;         // the whole block
constexpr uint16_t kMostRecord = 4096;
}  // namespace handler_block

// Status bytes.
namespace file_status {
constexpr uint8_t kOk = 0x00, kAtEnd = 0x10, kSequenceError = 0x21, kDuplicateKey = 0x22,
                  kNotFound = 0x23, kBoundary = 0x24, kPermanent = 0x30, kBoundarySequential = 0x34,
                  kAbsent = 0x35, kModeNotAllowed = 0x37, kAttributes = 0x39, kAlreadyOpen = 0x41,
                  kNotOpen = 0x42, kNoCurrentRecord = 0x43, kNoNextRecord = 0x46, kNotInput = 0x47,
                  kNotOutput = 0x48, kNotInputOutput = 0x49;
}

constexpr size_t kBlock = 256;
using Block = std::array<uint8_t, kBlock>;

// The 256-byte blocks of one file through the run-time's FCB services.
class BlockIo {
public:
  BlockIo(cobolrt::Runtime& rt, uint16_t file_block);
  // Service 44 on the name text: false for a bad drive letter.
  bool parse_name(uint16_t text);
  bool open();     // service 36
  bool create();   // service 38
  void close();    // service 39
  // The number of blocks (service 47), 0 for an empty or absent file.
  uint32_t blocks();
  // The file's size in bytes as DOS set it in the FCB at open.
  uint32_t byte_size() const;
  // Block n; false past the end of the file (a short last block comes zero-filled).
  bool read(uint16_t n, Block& out);
  bool write(uint16_t n, const Block& in);
  bool is_open() const { return open_; }

private:
  cobolrt::Runtime& rt_;
  uint16_t fcb_, transfer_;
  bool open_ = false;
};

// One open file: what a handler keeps between its calls.
class OpenFile {
public:
  OpenFile(cobolrt::Runtime& rt, uint16_t block, uint8_t mode);
  virtual ~OpenFile() = default;
  virtual uint8_t read_next() = 0;
  virtual uint8_t read_random() { return file_status::kPermanent; }
  virtual uint8_t write_next() = 0;
  virtual uint8_t write_random() { return file_status::kPermanent; }
  virtual uint8_t rewrite() { return file_status::kPermanent; }
  virtual uint8_t erase() { return file_status::kPermanent; }
  virtual uint8_t start(uint8_t) { return file_status::kPermanent; }
  // Brings the file to its closed form on disk and closes its FCB.
  virtual void close() { io.close(); }

  bool input() const { return mode & 0x10; }
  bool output() const { return mode & 0x20; }
  bool extend() const { return mode & 0x80; }
  bool optional() const;

  cobolrt::Runtime& rt;
  const uint16_t block;
  const uint8_t mode;  // the state byte's mode bits at OPEN
  BlockIo io;
  uint16_t record_length() const;
  uint16_t record_area() const;
  void get_record(uint8_t* out) const;  // record_length() bytes from the record area
  void put_record(const uint8_t* in);
  uint16_t relative_number() const;
  void set_relative_number(uint16_t n);
};

// Opens a file a handler has made: the file when its open() answers 00,
// else null with the status it answered, its FCB closed again.
template <class File>
std::unique_ptr<OpenFile> open_made_file(std::unique_ptr<File> f, uint8_t& status) {
  status = f->open();
  if (status != file_status::kOk) {
    f->io.close();
    return nullptr;
  }
  return f;
}

// Opens the file of a block for its organisation; null with the status
// when it cannot be opened.
std::unique_ptr<OpenFile> open_record_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, bool relative,
                                           uint8_t& status);
std::unique_ptr<OpenFile> open_line_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, uint8_t& status);
std::unique_ptr<OpenFile> open_indexed_file(cobolrt::Runtime& rt, uint16_t block, uint8_t mode, uint8_t& status);

class FileHandlers {
public:
  explicit FileHandlers(cobolrt::Runtime& rt) : rt_(rt) {}
  ~FileHandlers() { close_all(); }
  // Fills hooks 17-25 and 27-35.
  void install();
  // Closes every file still open (the host's end).
  void close_all();
  size_t open_count() const { return open_.size(); }

private:
  uint8_t call(bool keyed, unsigned order, uint16_t block, uint8_t relation);
  uint8_t open(bool keyed, uint16_t block);

  cobolrt::Runtime& rt_;
  std::map<uint16_t, std::unique_ptr<OpenFile>> open_;
};

}  // namespace toolchain
