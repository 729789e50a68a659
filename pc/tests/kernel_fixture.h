// Helpers for the kernel's tests: a temporary folder, a CONFIG file in it,
// and a headless machine built from them with its warnings caught.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "machine.h"

namespace pc::testing {

class TempDir {
public:
  TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // The random number sets apart test processes running side by side, the atomic counter the
    // folders made within one process, even from several threads.
    path_ = std::filesystem::temp_directory_path() /
            ("kit-kernel-" + std::to_string(rd()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error code, remove_all does not throw a filesystem error, which would end the
    // program from a destructor; a folder that cannot be removed stays behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path p = path_ / name;
    // Binary mode keeps line ends as given; the unnamed stream closes at the semicolon, so the
    // file is complete before its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

private:
  std::filesystem::path path_;
};

// A machine over the given CONFIG text (none: the built-in configuration)
// and environment strings.
struct KernelMachine {
  // Members die in reverse order: the machine goes first, while the folder and the stream it was
  // given still exist.
  TempDir dir;
  std::ostringstream warnings;
  std::unique_ptr<Machine> machine;

  explicit KernelMachine(const std::string* config_text,
                         std::vector<std::string> environment = {},
                         std::string program_path = "C:\\KIT\\PROGRAM.EXE") {
    MachineOptions o;
    o.environment = std::move(environment);
    // Null leaves config_path at its default, while an empty text still makes an empty CONFIG.SYS.
    if (config_text) o.config_path = dir.write("CONFIG.SYS", *config_text).string();
    o.program_path = std::move(program_path);
    o.warnings = &warnings;
    machine = std::make_unique<Machine>(std::move(o));
  }
  static std::unique_ptr<KernelMachine> with_config(const std::string& text,
                                                    std::vector<std::string> environment = {}) {
    return std::make_unique<KernelMachine>(&text, std::move(environment));
  }
  static std::unique_ptr<KernelMachine> builtin(std::vector<std::string> environment = {}) {
    return std::make_unique<KernelMachine>(nullptr, std::move(environment));
  }
  Machine& operator*() { return *machine; }
  Machine* operator->() { return machine.get(); }
};

} // namespace pc::testing
