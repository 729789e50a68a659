#include "emergency_save.h"

#include "basic_runtime.h"
#include "build.h"
#include "state.h"

namespace quillet {

namespace {

constexpr int kMostCopies = 99;

// NAME.save beside the file; a document without a name is NONAME.
std::string SaveNameFor(const std::string& file) {
  if (file.empty() || file == "NONAME.") return "NONAME.save";
  return file + ".save";
}

} // namespace

std::string EmergencySaveName() {
  std::string name = SaveNameFor(E.current_file_name);
  for (int n = 0; n <= kMostCopies; ++n) {
    std::string candidate = n == 0 ? name : name + "." + std::to_string(n);
    if (!NormalFileExists(candidate)) return candidate;
  }
  return "";
}

std::string WriteEmergencySave() {
  std::string name = EmergencySaveName();
  if (name.empty()) return "";
  try {
    close_all_files();
    int16_t last = E.last_line_number;
    while (last >= 1 && rtrim(TextLine(last)).empty()) --last;
    int16_t number = freefile();
    open_file(name, FileMode::kOutput, number);
    for (int16_t i = 1; i <= last; ++i) print_file(number, rtrim(TextLine(i)));
    print_file(number, "\x1A\x1A", false);
    close_file(number);
  } catch (const RuntimeError&) {
    close_all_files();
    return "";
  }
  return name;
}

std::string ExistingEmergencySave(const std::string& start_file) {
  std::string name = SaveNameFor(start_file);
  return NormalFileExists(name) ? name : "";
}

} // namespace quillet
