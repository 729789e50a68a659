// The host's sort instructions behind hook 10 (opcode 27, op byte 0xD8):
// SORT and MERGE of the records a program releases, held in the host's
// memory and sorted there (stably) on the keys the program names, then
// returned one by one. A sort is named by its sort file's record area;
// the encoding is in corun/README.md ("Sort instructions").
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "cobolrt_module.h"

namespace toolchain {

class SortInstructions {
public:
  // `room`: the most bytes of records (and their keys) the sorts hold
  // together.
  explicit SortInstructions(cobolrt::Runtime& rt, size_t room = kRoom) : rt_(rt), room_(room) {}
  // Fills hook 10.
  void install();

  // Forms of opcode 27 (its modifier byte; op byte 0xD8).
  static constexpr unsigned kBegin = 0, kRelease = 1, kSort = 2, kReturn = 3, kEnd = 4;
  // Bits of a key's flag word.
  static constexpr unsigned kDescending = 1, kNumeric = 2;
  // The room the host gives its sorts: 256 MiB.
  static constexpr size_t kRoom = size_t(256) << 20;
  // Codes of error 26, SORT ERROR nn.
  static constexpr unsigned kNoRoom = 1, kOutOfOrder = 2, kUnderWay = 3;

private:
  struct Key {
    unsigned flags = 0, numeric = 0, offset = 0, length = 0;
  };
  struct Sort {
    unsigned length = 0;          // the record's length
    std::vector<Key> keys;
    unsigned key_length = 0;      // bytes of the comparable key in front of each record
    enum class Phase { Input, Output } phase = Phase::Input;
    std::vector<std::string> records;  // the key, then the record
    size_t bytes = 0, next = 0;     // bytes held; the next record to return
  };
  void opcode27(pc::Regs& r);
  uint16_t word(pc::Regs& r);
  void begin(pc::Regs& r, uint16_t record);
  void release(Sort& s, uint16_t record);
  void sort_error(unsigned code);
  std::string comparable(const Sort& s, uint16_t record);
  cobolrt::Runtime& rt_;
  void forget(std::map<uint16_t, Sort>::iterator it);
  std::map<uint16_t, Sort> sorts_;  // by the record area's address
  size_t room_;
  size_t bytes_ = 0;                // held by all of them
};

}  // namespace toolchain
