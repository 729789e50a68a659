// The run-time's text files over pc/ disk handles, and the codes that DOS
// error numbers become.
#include <array>
#include <cstdint>
#include <string>

#include "machine.h"
#include "basic_runtime.h"

namespace quillet {

namespace {

constexpr char kSub = 0x1A;        // ends a text file
constexpr size_t kReadChunk = 512;  // bytes read from DOS at a time
constexpr int kMaxFileNumber = 255;
constexpr size_t kMaxString = 32767;

struct OpenFile {
  bool open = false;
  uint16_t handle = 0;
  FileMode mode = FileMode::kInput;
  std::string buffer;  // bytes read from DOS and not yet taken
  size_t taken = 0;    // bytes of buffer already taken
  bool physical_end = false;
};

std::array<OpenFile, kMaxFileNumber + 1> files;  // entry 0 is never used

OpenFile& file_of(int16_t number) {
  if (number < 1 || number > kMaxFileNumber) raise_error(code::kFileNotOpen);
  OpenFile& f = files[size_t(number)];
  if (!f.open) raise_error(code::kFileNotOpen);
  return f;
}

// Makes at least one byte available unless the file has ended.
bool fill(OpenFile& f) {
  if (f.taken < f.buffer.size()) return true;
  if (f.physical_end) return false;
  f.buffer.resize(kReadChunk);
  f.taken = 0;
  size_t done = 0;
  int error = machine().disk.read(f.handle, f.buffer.data(), kReadChunk, done);
  f.buffer.resize(error ? 0 : done);
  check_dos(error);
  if (done == 0) f.physical_end = true;
  return done > 0;
}

} // namespace

// DOS error numbers and the run-time codes they become.
int16_t code_for_dos_error(int dos_error) {
  switch (dos_error) {
    case 2: case 18: return code::kFileNotFound;                      // not found, no more files
    case 3: return code::kPathNotFound;
    case 4: return code::kTooManyFiles;
    case 1: case 5: case 16: return code::kPathFileAccess;            // invalid function, denied, current dir
    case 8: return code::kOutOfMemory;
    case 14: case 15: case 20: return code::kDeviceUnavailable;       // invalid drive, unknown unit
    case 17: return code::kRenameAcrossDisks;
    case 19: return code::kPermissionDenied;                          // write protected
    case 21: return code::kDiskNotReady;
    case 23: case 25: case 26: case 27: case 29: case 30: return code::kDiskMedia;
    case 28: return code::kNoPaper;
    case 31: return code::kDeviceIo;                                  // general failure
    case 6: case 11: case 12: case 13: case 22: case 24: return 51;   // internal: bad handle, format, ...
    // Not in the run-time's own table: a file that must not exist does, and
    // anything else DOS may report is a device failure.
    case 80: return code::kFileExists;
    default: return code::kDeviceIo;
  }
}

int16_t freefile() {
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (!files[size_t(n)].open) return int16_t(n);
  raise_error(code::kTooManyFiles);
}

void open_file(std::string_view name, FileMode mode, int16_t number) {
  if (number < 1 || number > kMaxFileNumber) raise_error(code::kFileNotOpen);
  OpenFile& f = files[size_t(number)];
  if (f.open) raise_error(code::kFileAlreadyOpen);
  if (name.empty()) raise_error(code::kBadFileName);
  pc::Disk& disk = machine().disk;
  uint16_t handle = 0;
  switch (mode) {
    case FileMode::kInput:
      check_dos(disk.open(name, pc::open_mode::kRead, handle));
      break;
    case FileMode::kOutput:
      check_dos(disk.create(name, 0, handle));
      break;
    case FileMode::kAppend: {
      int error = disk.open(name, pc::open_mode::kWrite, handle);
      if (error == 2) error = disk.create(name, 0, handle);
      check_dos(error);
      uint32_t position = 0;
      error = disk.seek(handle, 0, 2, position);
      if (error) {
        disk.close(handle);
        check_dos(error);
      }
      break;
    }
  }
  f = OpenFile{};
  f.open = true;
  f.handle = handle;
  f.mode = mode;
}

void close_file(int16_t number) {
  OpenFile& f = file_of(number);
  int error = machine().disk.close(f.handle);
  f = OpenFile{};
  check_dos(error);
}

void close_all_files() {
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    OpenFile& f = files[size_t(n)];
    if (f.open) machine().disk.close(f.handle);
    f = OpenFile{};
  }
}

void forget_open_files() { files.fill(OpenFile{}); }

bool eof(int16_t number) {
  OpenFile& f = file_of(number);
  if (f.mode != FileMode::kInput) return true;
  return !fill(f) || f.buffer[f.taken] == kSub;
}

namespace {

// One line; sub_ends_file: a SUB byte inside the line ends the file there.
std::string read_line(int16_t number, bool sub_ends_file) {
  OpenFile& f = file_of(number);
  if (f.mode != FileMode::kInput) raise_error(code::kBadFileMode);
  if (eof(number)) raise_error(code::kInputPastEnd);
  std::string line;
  while (fill(f)) {
    char c = f.buffer[f.taken];
    if (c == kSub && sub_ends_file) break;  // stays in place: the file has ended
    ++f.taken;
    if (c == '\n') break;
    if (c == '\r') {
      if (fill(f) && f.buffer[f.taken] == '\n') ++f.taken;
      break;
    }
    if (line.size() >= kMaxString) raise_error(code::kOutOfStringSpace);
    line.push_back(c);
  }
  return line;
}

} // namespace

std::string line_input(int16_t number) { return read_line(number, true); }

std::string source_line_input(int16_t number) { return read_line(number, false); }

void print_file(int16_t number, std::string_view text, bool end_line) {
  OpenFile& f = file_of(number);
  if (f.mode == FileMode::kInput) raise_error(code::kBadFileMode);
  std::string bytes(text);
  if (end_line) bytes += "\r\n";
  size_t done = 0;
  check_dos(machine().disk.write(f.handle, bytes.data(), bytes.size(), done));
  if (done < bytes.size()) raise_error(code::kDiskFull);
}

} // namespace quillet
