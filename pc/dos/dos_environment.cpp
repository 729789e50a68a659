// The program's environment block: "NAME=value" strings, each ended by a
// 0 byte, an empty string that ends them, then the word 0001h and the
// program's own path (DOS 3 and later). The block holds at most 32 KiB.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "dos_kernel.h"
#include "machine.h"

namespace pc {

using namespace dos;

namespace {

// The host path of the running program as DOS names it: C: is the host
// root, so /home/me/fcbs is C:\home\me\fcbs. A path that already has a
// drive letter stays as it is, with "\" separators.
std::string dos_path_of(const std::string& host) {
  if (host.empty()) return host;
  std::string path = host;
  bool has_drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  if (!has_drive && path.front() != '/') {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(path, ec);
    if (!ec) path = absolute.generic_string();
  }
  has_drive = path.size() >= 2 && path[1] == ':';
  if (!has_drive && !path.empty() && path.front() == '/') path = "C:" + path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

} // namespace

bool DosKernel::environment_names_os() const {
  for (const std::string& s : machine_.options.environment)
    if (s.compare(0, 3, "OS=") == 0) return true;
  return false;
}

uint16_t DosKernel::build_environment(uint16_t mcb_segment, uint16_t owner) {
  Memory& m = machine_.memory;
  program_dos_path_ = dos_path_of(machine_.options.program_path);
  const std::vector<std::string>& strings = machine_.options.environment;

  // What follows the strings: their ending 0, the word 1 and the path.
  size_t tail = 1 + 2 + program_dos_path_.size() + 1;
  if (tail > kEnvironmentLimit) {
    program_dos_path_.resize(kEnvironmentLimit - 4);
    tail = kEnvironmentLimit;
  }
  uint16_t data = uint16_t(mcb_segment + 1);
  size_t at = 0, kept = 0;
  for (const std::string& s : strings) {
    if (at + s.size() + 1 + tail > kEnvironmentLimit) break;
    m.write_asciiz(data, uint16_t(at), s);
    at += s.size() + 1;
    ++kept;
  }
  if (kept < strings.size())
    machine_.warnings() << "The environment does not fit in DOS's 32 KiB: "
                        << strings.size() - kept << " of its " << strings.size()
                        << " strings are left out, from \""
                        << strings[kept].substr(0, strings[kept].find('=')) << "\" on\n";
  m.write8(data, uint16_t(at), 0);
  m.write16(data, uint16_t(at + 1), 0x0001);
  m.write_asciiz(data, uint16_t(at + 3), program_dos_path_);
  size_t bytes = at + tail;

  Mcb mcb{};
  mcb.signature = kMcbMember;
  mcb.owner = owner;
  mcb.size = uint16_t((bytes + 15) / 16);
  put_mcb(mcb_segment, mcb);
  return uint16_t(data + mcb.size);
}

uint16_t DosKernel::environment_segment() const {
  return machine_.memory.read16(psp_, offsetof(Psp, environment));
}

namespace {

// The block's strings and where the word after them begins; reads stay
// within the block's MCB size (32 KiB at most).
std::vector<std::string> read_strings(const Memory& m, uint16_t segment, size_t& end) {
  size_t limit = DosKernel::kEnvironmentLimit;
  uint8_t signature = m.read8(uint16_t(segment - 1), 0);
  if (signature == kMcbMember || signature == kMcbLast)
    limit = std::min<size_t>(limit, size_t(m.read16(uint16_t(segment - 1), 3)) * 16);
  std::vector<std::string> out;
  size_t at = 0;
  while (at < limit && m.read8(segment, uint16_t(at)) != 0) {
    std::string s = m.read_asciiz(segment, uint16_t(at), limit - at);
    at += s.size() + 1;
    out.push_back(std::move(s));
  }
  end = at + 1;
  return out;
}

} // namespace

std::vector<std::string> DosKernel::environment() const {
  size_t end = 0;
  return read_strings(machine_.memory, environment_segment(), end);
}

std::string DosKernel::getenv(const std::string& name) const {
  for (const std::string& s : environment())
    if (s.size() > name.size() && s[name.size()] == '=' && s.compare(0, name.size(), name) == 0)
      return s.substr(name.size() + 1);
  return "";
}

std::string DosKernel::program_path() const {
  const Memory& m = machine_.memory;
  uint16_t segment = environment_segment();
  size_t end = 0;
  read_strings(m, segment, end);
  if (end + 2 >= kEnvironmentLimit || m.read16(segment, uint16_t(end)) == 0) return "";
  return m.read_asciiz(segment, uint16_t(end + 2), kEnvironmentLimit - end - 2);
}

} // namespace pc
