// quillet's costs that a user feels: loading and saving a 4999-line file,
// a search that scans 5000 lines, and the bytes the terminal gets for one
// typed character and for one PgDn, beside a full repaint of the screen.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "bios_keyboard.h"
#include "editor.h"
#include "machine.h"
#include "basic_runtime.h"
#include "screen_renderer.h"
#include "search.h"
#include "source_files.h"
#include "state.h"

namespace {

namespace fs = std::filesystem;
using namespace quillet;

// A folder of its own in the host's temporary folder, made current.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("quillet-bench-" + std::to_string(getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
};

std::string SourceLines(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i)
    bytes += std::to_string(100000 + i).substr(0, 6) + "     MOVE FIELD-A TO FIELD-B.\r\n";
  return bytes + "\x1A\x1A";
}

void BM_LoadSource4999Lines(benchmark::State& state) {
  Folder folder;
  std::ofstream(folder.path / "BIG.COB", std::ios::binary) << SourceLines(4999);
  pc::Machine machine{pc::MachineOptions{}};
  attach(machine);
  CreateTables();
  machine.disk.change_directory(folder.path.string());
  for (auto _ : state) LoadSource("BIG.COB");
  if (E.last_line_number != 5000) state.SkipWithError("the file did not load whole");
}
BENCHMARK(BM_LoadSource4999Lines)->Unit(benchmark::kMillisecond);

void BM_SaveSource4999Lines(benchmark::State& state) {
  Folder folder;
  pc::Machine machine{pc::MachineOptions{}};
  attach(machine);
  CreateTables();
  machine.disk.change_directory(folder.path.string());
  for (int i = 1; i <= 4999; ++i) TextLine(i) = "000100     MOVE FIELD-A TO FIELD-B.   ";
  for (auto _ : state) {
    E.last_line_number = 4999;
    SaveSource("BIG.COB");
  }
}
BENCHMARK(BM_SaveSource4999Lines)->Unit(benchmark::kMillisecond);

void BM_SearchScans5000Lines(benchmark::State& state) {
  pc::Machine machine{pc::MachineOptions{}};
  attach(machine);
  CreateTables();
  for (int i = 1; i <= 5000; ++i) TextLine(i) = "000100     MOVE FIELD-A TO FIELD-B.";
  E.last_line_number = 5000;
  E.search_text = "display";  // found nowhere: every line is scanned
  for (auto _ : state) {
    E.current_line_number = 0;
    SearchAgain();
    benchmark::DoNotOptimize(E.current_line_number);
  }
}
BENCHMARK(BM_SearchScans5000Lines)->Unit(benchmark::kMicrosecond);

// A backend that renders every frame as the terminal backend does and
// counts the bytes, feeding scripted keys one at a time.
struct Finished {};

class CountingBackend : public pc::Backend {
public:
  void present() override {
    pc::ScreenRenderer::Cursor cursor;
    cursor.row = machine_->video.cursor_row();
    cursor.column = machine_->video.cursor_column();
    cursor.visible = machine_->video.cursor_visible();
    out_.clear();
    renderer_.render(machine_->memory.data() + pc::Memory::kVideoBase, cursor, nullptr, out_);
    machine_->memory.clear_written_cells();
    if (counting_) bytes += out_.size();
  }
  void pump(int) override {
    clock_.sleep_us(1000);
    if (machine_->keyboard.queued()) return;
    if (keys.empty()) throw Finished{};
    counting_ = true;  // from the first key on: the screen before it is drawn
    machine_->keyboard.push(keys.front());
    keys.pop_front();
  }
  void tone(unsigned, double) override {}
  pc::Clock& clock() override { return clock_; }

  std::deque<pc::DosKey> keys;
  size_t bytes = 0;

private:
  pc::VirtualClock clock_;
  pc::ScreenRenderer renderer_;
  std::string out_;
  bool counting_ = false;
};

// Runs the editor on a document of `lines` lines with the keys; the bytes
// the terminal got per key.
double BytesPerKey(int lines, pc::DosKey key, int count) {
  auto owned = std::make_unique<CountingBackend>();
  CountingBackend& backend = *owned;
  pc::Machine machine(pc::MachineOptions{}, std::move(owned));
  attach(machine);
  CreateTables();
  // Each line different, so that scrolling changes every row of the window.
  for (int i = 1; i <= lines; ++i)
    TextLine(i) = std::to_string(100000 + i).substr(1) + "0     MOVE FIELD-" + std::to_string(i) + " TO B.";
  E.last_line_number = int16_t(lines);
  E.fcb_check_done = 1;
  E.insert_flag = 1;
  for (int i = 0; i < count; ++i) backend.keys.push_back(key);
  try {
    EditorAtScreenRebuild();
  } catch (const Finished&) {
  }
  return double(backend.bytes) / count;
}

void BM_TerminalBytesTypedCharacter(benchmark::State& state) {
  double per_key = 0;
  for (auto _ : state) per_key = BytesPerKey(100, pc::DosKey{'a', 0}, 60);
  state.counters["bytes_per_key"] = per_key;
}
BENCHMARK(BM_TerminalBytesTypedCharacter)->Unit(benchmark::kMillisecond);

void BM_TerminalBytesPgDn(benchmark::State& state) {
  double per_key = 0;
  for (auto _ : state) per_key = BytesPerKey(5000, pc::DosKey{0, pc::scan::kPgDn}, 200);
  state.counters["bytes_per_key"] = per_key;
}
BENCHMARK(BM_TerminalBytesPgDn)->Unit(benchmark::kMillisecond);

// The same edit screen drawn in full, for comparison.
void BM_TerminalBytesFullRepaint(benchmark::State& state) {
  auto owned = std::make_unique<CountingBackend>();
  pc::Machine machine(pc::MachineOptions{}, std::move(owned));
  attach(machine);
  CreateTables();
  for (int i = 1; i <= 100; ++i) TextLine(i) = "000100     MOVE FIELD-A TO FIELD-B.";
  E.last_line_number = 100;
  E.fcb_check_done = 1;
  try {
    EditorAtScreenRebuild();
  } catch (const Finished&) {
  }
  pc::ScreenRenderer renderer;
  pc::ScreenRenderer::Cursor cursor;
  std::string out;
  size_t bytes = 0;
  int frames = 0;
  for (auto _ : state) {
    renderer.invalidate();
    out.clear();
    renderer.render(machine.memory.data() + pc::Memory::kVideoBase, cursor, nullptr, out);
    bytes += out.size();
    ++frames;
  }
  state.counters["bytes_per_frame"] = double(bytes) / frames;
}
BENCHMARK(BM_TerminalBytesFullRepaint);

} // namespace

BENCHMARK_MAIN();
