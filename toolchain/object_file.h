// The object file: what the assembler writes and the host loads. One
// compiled program per file: its data space (from data offset 0x0800), its
// root code segment, its independent segments, the program descriptors in
// the root segment, the words that hold data-space addresses (moved when
// the program's data is placed elsewhere) and the far pointers to other
// programs' entries (filled in when those programs are loaded).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toolchain {

constexpr uint16_t kDataOrigin = 0x0800;

// Where a word lies: 0 the data space, 1 the root code segment, 1 + n
// independent segment n.
using Space = uint8_t;
constexpr Space kDataSpace = 0, kRootSpace = 1;
constexpr Space overlay_space(unsigned n) { return Space(1 + n); }

struct Relocation {
  Space space;
  uint16_t offset;   // within the space (data: data-space offset)
  bool big_endian;   // operand word (true) or address word (false)
};

struct ExternalEntry {
  Space space;
  uint16_t offset;   // four bytes: entry offset then segment, little-endian
  std::string name;  // the called program
};

struct ObjectFile {
  std::vector<uint8_t> data;                  // data space from kDataOrigin
  std::vector<uint8_t> code;                  // root code segment from 0
  std::map<unsigned, std::vector<uint8_t>> overlays;  // segment number -> code
  std::vector<uint16_t> programs;             // descriptor offsets in the root segment
  std::vector<Relocation> relocations;
  std::vector<ExternalEntry> externals;

  std::vector<uint8_t>* space(Space s);
  std::vector<uint8_t> serialize() const;
  // Empty when the bytes are not an object file; `error` says why.
  static std::optional<ObjectFile> parse(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace toolchain
