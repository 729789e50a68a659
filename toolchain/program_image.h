// A linked program: the host executable with a program image appended.
// The image holds the object files of the programs, the main one first;
// a trailer at the very end of the file finds it:
//   ... host executable ... | "COBIMG1\0" | u16 count | per program:
//   u8 name length, name, u32 object size, object file | u32 image size | "COBLINK1"
// All numbers little-endian.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "object_file.h"

namespace toolchain {

struct NamedObject {
  std::string name;  // program name: the object file's base name, upper case
  ObjectFile object;
};

std::vector<uint8_t> pack_image(const std::vector<NamedObject>& programs);
// The programs of a file that ends with an image; empty when it has none.
std::optional<std::vector<NamedObject>> unpack_image(const std::vector<uint8_t>& file, std::string* error);
bool has_image(const std::vector<uint8_t>& file);

// The program name for a file path: base name without extension, upper case.
std::string program_name(const std::string& path);
bool read_file(const std::string& path, std::vector<uint8_t>& out);
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace toolchain
