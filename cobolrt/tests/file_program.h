// Test programs with files: file blocks as the compiler lays them out, the
// file instructions as assembler lines, and a scratch folder that the
// emulated PC sees as drive D:.
//
// In the program frame of program_fixture.h, file k keeps its name item at
// items + 16k; files 0-3 may have a FILE STATUS item at items + 0x40 + 2k
// and a RELATIVE KEY item at items + 0x50 + 4k (a key set-up names it),
// and then items + 0x80 on is free.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_fixture.h"

namespace cobolrt_test {

struct FileSpec {
  int k = 0;                 // file number 0-3: its label is fK, its record rK
  std::string name;          // file-name item text, e.g. "D:DATA.DAT"
  int organisation = 0x00;   // 0x00, 0x10, 0x20, 0x30
  int access = 0;            // 0 sequential, 1 random, 2 dynamic
  int length = 8;            // record length
  bool status = false;       // a FILE STATUS item
  std::string use = "0";     // the file's own USE procedure (a code label)
  bool printer = false;
  int flags = 0;             // flags byte (bit 1: LINAGE)
  std::string linage = ".space 16";  // the four LINAGE specifications
  int key_offset = 0, key_length = 0;  // indexed
  std::string record = "";   // initial record bytes (.byte list), else spaces
  std::string key_item = ""; // initial RELATIVE KEY item bytes (.byte list), at items + 0x50 + 4k
  int handler_flags = 0;     // the handler's flags byte (bit 0: OPTIONAL)
  int start_length = 0;      // indexed: the key bytes a START compares (0: all)
};

inline std::string hex(int v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%X", v);
  return b;
}

inline int name_ref(int k) { return 0x1000 + 16 * k; }
inline int status_ref(int k) { return 0x1040 + 2 * k; }
inline int key_ref(int k) { return 0x1050 + 4 * k; }

// The data of one file: its name item, its block and its record area.
inline std::string file_data(const FileSpec& f, const std::string& after) {
  const std::string k = std::to_string(f.k);
  std::string name = f.name;
  name.resize(16, ' ');
  std::string s = ".data\n.org items + " + std::to_string(16 * f.k) + "\n.byte \"" + name + "\"\n";
  if (f.status) s += ".data\n.org items + " + std::to_string(0x40 + 2 * f.k) + "\n.byte \"  \"\n";
  if (!f.key_item.empty()) s += ".data\n.org items + " + std::to_string(0x50 + 4 * f.k) + "\n.byte " + f.key_item + "\n";
  s += ".data\n.org " + after + "\n";
  s += f.linage + "\n.byte 0, 0\n";  // LINAGE specifications, a spare byte, LINAGE-COUNTER
  s += "f" + k + ": .byte " + std::to_string(f.flags) + ", " +
       std::to_string(f.organisation | (f.printer ? 3 : 0)) + ", 0, " + std::to_string(f.access) + "\n";
  s += " .addr 0\n .word " + hex(name_ref(f.k)) + "\n .addr 0\n .space 10\n .byte 0, 0\n";
  s += " .addr " + f.use + "\n .space 2\n .word " + (f.status ? hex(status_ref(f.k)) : std::string("0")) + "\n";
  s += " .space 4\n .addr r" + k + "\n .space 2\n .addr 0\n";
  s += " .addr " + std::to_string(f.length) + ", " + std::to_string(f.key_offset) + "\n .byte " +
       std::to_string(f.key_length) + ", " + std::to_string(f.handler_flags) + ", " + std::to_string(f.start_length) +
       "\n .space 3\n .space 292\n";
  s += "r" + k + ": ";
  s += f.record.empty() ? ".space " + std::to_string(f.length) + ", 32\n" : ".byte " + f.record + "\n";
  s += "fileend" + k + ":\n";
  return s;
}

// The data of files 0..n-1 (their labels chain: give them in order).
inline std::string files(const std::vector<FileSpec>& files_wanted) {
  std::string s = ".data\nfilezone:\n";
  std::string after = "filezone";
  for (const FileSpec& f : files_wanted) {
    s += file_data(f, after);
    after = "fileend" + std::to_string(f.k);
  }
  return s + ".code\n";
}

// ---- instructions -------------------------------------------------------------------

inline std::string word(int w) { return " .word " + hex(w) + "\n"; }
inline std::string addr(const std::string& a) { return " .addr " + a + "\n"; }
inline std::string fk(int k) { return "f" + std::to_string(k); }

// OPEN: mode 1 INPUT, 2 OUTPUT, 3 I-O, 0 EXTEND; slot receives the record area.
inline std::string open_file(int k, int mode, int slot = 3) { return word(0x0800 | mode << 4 | slot) + addr(fk(k)); }
inline std::string close_file(int k, bool lock = false) { return word(lock ? 0x0900 : 0x0A00) + addr(fk(k)); }
// READ: clause 0 none, 1 INVALID KEY, 2 AT END.
inline std::string read_file(int k, int clause = 0, const std::string& target = "", bool next = false) {
  return word(0x2000 | clause << 6 | (next ? 0x20 : 0)) + addr(fk(k)) + (clause ? addr(target) : "");
}
// WRITE / REWRITE with a record word; a clause target when given.
inline std::string write_file(int k, const std::string& target = "", int record_word = 0, bool rewrite = false,
                              int advancing = 0) {
  const int op = 0x18 | (rewrite ? 2 : 0) | ((advancing & 0x40) ? 1 : 0);
  const int mod = ((advancing & 0x3F) << 2) | ((advancing & 0x80) ? 2 : 0) | (target.empty() ? 0 : 1);
  return word(op << 8 | mod) + addr(fk(k)) + word(record_word) + (target.empty() ? "" : addr(target));
}
inline std::string rewrite_file(int k, const std::string& target = "") { return write_file(k, target, 0, true); }
inline std::string delete_file(int k, const std::string& target = "") {
  return word(0x2800 | (target.empty() ? 0 : 1)) + addr(fk(k)) + (target.empty() ? "" : addr(target));
}
inline std::string start_file(int k, int relation, const std::string& target = "") {
  return word(0xD000 | (target.empty() ? 0 : 8) | relation) + addr(fk(k)) + (target.empty() ? "" : addr(target));
}
// Key set-up before an OPEN: key word and length.
inline std::string key_setup(int key, int length) { return word(0x1000) + word(key) + word(length); }
inline std::string declaratives(const std::string& input, const std::string& output, const std::string& io) {
  return word(0x0180) + addr(input) + addr(output) + addr(io);
}
// SET item (a data reference) up by n.
inline std::string add_to(int reference, int n) { return " set_add #" + std::to_string(n) + ", " + hex(reference) + "\n"; }

// A scratch folder, drive D: of the emulated PC.
class FileProgramTest : public ProgramTest {
protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() / ("cobolrt_files_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.drives = "D=" + dir.string();
    options.lpt1 = (dir / "printer.out").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string file_text(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void put_file(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string printed() const { return file_text("printer.out"); }
  // The FILE STATUS item of file k, as two characters.
  std::string status_of(int k) const { return bytes_at(uint16_t(item_base() + 0x40 + 2 * k), 2); }
  uint16_t item_base() const { return host->runtime().base_slot(1); }

  // At every line-number instruction, "LINE:" and n bytes at base slot
  // `slot` + offset are kept in `watched` (this replaces the line trace).
  void watch(uint16_t offset, size_t n, unsigned slot = 1) {
    before_run = [this, offset, n, slot] {
      auto& rt = host->runtime();
      rt.set_hook(38, rt.add_native([this, &rt, offset, n, slot](pc::Regs& r) {
        watched.push_back(std::to_string(r.dx) + ":" + bytes_at(uint16_t(rt.base_slot(slot) + offset), n));
      }));
    };
  }

  std::filesystem::path dir;
  std::vector<std::string> watched;
};

}  // namespace cobolrt_test
