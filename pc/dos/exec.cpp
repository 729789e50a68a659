// Program execution: COMSPEC or the built-in interpreter, the hand-over of
// the terminal and of the text page to a child, and INT 21h 4Bh/4Dh.
#include "exec.h"

#include <cstring>
#include <fstream>

#include "command_interpreter.h"
#include "exec_host.h"
#include "machine.h"
#include "text.h"

namespace pc {

namespace {

constexpr char kScreenMagic[4] = {'P', 'C', 'S', 'H'};

} // namespace

Exec::Exec(Machine& machine)
    : machine_(machine), interpreter_(std::make_unique<CommandInterpreter>(machine, *this)) {
  // A machine started by one of ours continues on its parent's page.
  const std::string key = std::string(kScreenVariable) + "=";
  for (const auto& e : machine_.options.environment)
    if (e.compare(0, key.size(), key) == 0) screen_file_ = e.substr(key.size());
  if (!screen_file_.empty() && !read_screen_file(screen_file_, false)) screen_file_.clear();
}

Exec::~Exec() { save_screen(); }

void Exec::save_screen() {
  if (!screen_file_.empty()) write_screen_file(screen_file_);
}

bool Exec::write_screen_file(const std::string& path) {
  unsigned char data[kScreenFileSize];
  std::memcpy(data, kScreenMagic, 4);
  uint32_t pid = exec_host::process_id();
  for (int i = 0; i < 4; ++i) data[4 + i] = uint8_t(pid >> (8 * i));
  data[8] = uint8_t(machine_.video.cursor_row());
  data[9] = uint8_t(machine_.video.cursor_column());
  uint16_t shape = machine_.video.cursor_shape();
  data[10] = uint8_t(shape);
  data[11] = uint8_t(shape >> 8);
  machine_.memory.read_block(Memory::kVideoSegment, 0, data + 12, 4000);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), sizeof data);
  return bool(out.flush());
}

bool Exec::read_screen_file(const std::string& path, bool only_from_others) {
  unsigned char data[kScreenFileSize];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(data), sizeof data)) return false;
  if (std::memcmp(data, kScreenMagic, 4) != 0) return false;
  uint32_t pid = 0;
  for (int i = 0; i < 4; ++i) pid |= uint32_t(data[4 + i]) << (8 * i);
  if (only_from_others && pid == exec_host::process_id()) return false;
  machine_.memory.write_block(Memory::kVideoSegment, 0, data + 12, 4000);
  machine_.video.set_cursor(data[8], data[9]);
  machine_.video.set_cursor_shape(uint16_t(data[10] | (data[11] << 8)));
  return true;
}

int Exec::start_program(const std::string& host_path, const std::vector<std::string>& arguments,
                        bool as_typed) {
  exec_host::Child child;
  child.program = host_path;
  child.arguments = arguments;
  child.as_typed = as_typed;
  child.directory = machine_.disk.host_current_directory();
  child.capture = !machine_.backend().hands_terminal_to_children();

  // The page goes with the child, so that one of our programs goes on
  // drawing on it.
  std::string screen;
  if (exec_host::make_temporary_file(screen) == 0 && !write_screen_file(screen)) {
    exec_host::remove_file(screen);
    screen.clear();
  }
  const std::string key = std::string(kScreenVariable) + "=";
  for (const auto& e : interpreter_->environment())
    if (e.compare(0, key.size(), key) != 0) child.environment.push_back(e);
  if (!screen.empty()) child.environment.push_back(key + screen);

  // What a child writes while the machine keeps the terminal goes on the
  // page by teletype; a lone LF also returns the carriage, as a host
  // program means it.
  bool after_cr = false;
  auto on_output = [&](std::string_view text) {
    for (char c : text) {
      if (c == '\n' && !after_cr) machine_.video.teletype('\r');
      machine_.video.teletype(uint8_t(c));
      after_cr = c == '\r';
    }
  };

  if (!child.capture) machine_.backend().suspend();
  int code = 0;
  int e = exec_host::run(child, on_output, code);
  bool drew = !screen.empty() && read_screen_file(screen, true);
  if (!child.capture) machine_.backend().resume(drew);
  if (!screen.empty()) exec_host::remove_file(screen);
  if (e != 0) return -1;
  last_exit_code_ = code;
  return code;
}

int Exec::run(std::string_view command_line) {
  std::string line(text::trimmed_line(command_line));
  interpreter_->reset();
  std::string comspec = machine_.dos.getenv("COMSPEC");
  if (!comspec.empty()) {
    std::string host;
    if (machine_.disk.host_path(comspec, host) != 0 || !exec_host::is_host_executable(host)) {
      machine_.console.output("Bad or missing Command Interpreter\r\n");
      return -1;
    }
    std::vector<std::string> arguments;
    if (!line.empty()) arguments = {"/C", line};
    return start_program(host, arguments, true);
  }
  if (line.empty()) {
    std::string shell = exec_host::user_shell();
    if (shell.empty()) return -1;
    return start_program(shell, {});
  }
  int code = interpreter_->run_line(line);
  if (code >= 0) last_exit_code_ = code;
  return code;
}

bool Exec::int21(Regs& r) {
  if (r.ah() == 0x4D) {
    r.ax = uint16_t(last_exit_code_ & 0xFF);  // AH = 0: ended normally
    r.succeed();
    return true;
  }
  if (r.ah() != 0x4B) return false;
  if (r.al() != 0) {
    r.fail(1);  // only "load and execute"
    return true;
  }
  std::string name = machine_.memory.read_asciiz(r.ds, r.dx, 128);
  // Parameter block at ES:BX: environment segment, then the command tail
  // as a far pointer (offset, segment) to a count byte and the text.
  uint16_t tail_offset = machine_.memory.read16(r.es, uint16_t(r.bx + 2));
  uint16_t tail_segment = machine_.memory.read16(r.es, uint16_t(r.bx + 4));
  uint8_t length = machine_.memory.read8(tail_segment, tail_offset);
  std::string tail(length, '\0');
  machine_.memory.read_block(tail_segment, uint16_t(tail_offset + 1), tail.data(), length);

  std::string host;
  uint8_t attributes = 0;
  if (int e = machine_.disk.host_path(name, host)) return r.fail(uint16_t(e)), true;
  if (int e = machine_.disk.get_attributes(name, attributes)) return r.fail(uint16_t(e)), true;
  if ((attributes & attr::kDirectory) || !exec_host::is_host_executable(host)) {
    r.fail(11);  // invalid format
    return true;
  }
  std::vector<std::string> arguments;
  std::string_view argument = text::trimmed_line(tail);
  if (!argument.empty()) arguments.emplace_back(argument);
  if (start_program(host, arguments) < 0) r.fail(5);
  else r.succeed();
  return true;
}

} // namespace pc
