// What the terminal backend writes: bytes and time for a one-character
// change on a full screen and for a full repaint.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "screen_renderer.h"

namespace {

// A full screen: every glyph and colour, so no frame is cheap by luck.
void fill(uint8_t* page) {
  for (int i = 0; i < pc::ScreenRenderer::kCells; ++i) {
    page[2 * i] = uint8_t(i * 13);
    page[2 * i + 1] = uint8_t(i * 7);
  }
}

void BM_OneCharacterChange(benchmark::State& state) {
  uint8_t page[pc::ScreenRenderer::kCells * 2];
  fill(page);
  pc::ScreenRenderer renderer;
  pc::ScreenRenderer::Cursor cursor;
  std::string out;
  renderer.render(page, cursor, nullptr, out);
  size_t bytes = 0;
  int frames = 0, i = 0;
  for (auto _ : state) {
    i = (i + 797) % pc::ScreenRenderer::kCells;  // somewhere else each time
    page[2 * i] = uint8_t(page[2 * i] + 1);
    out.clear();
    renderer.render(page, cursor, nullptr, out);
    bytes += out.size();
    ++frames;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] = double(bytes) / frames;
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_OneCharacterChange);

void BM_FullRepaint(benchmark::State& state) {
  uint8_t page[pc::ScreenRenderer::kCells * 2];
  fill(page);
  pc::ScreenRenderer renderer;
  pc::ScreenRenderer::Cursor cursor;
  std::string out;
  size_t bytes = 0;
  int frames = 0;
  for (auto _ : state) {
    renderer.invalidate();
    out.clear();
    renderer.render(page, cursor, nullptr, out);
    bytes += out.size();
    ++frames;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] = double(bytes) / frames;
  state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_FullRepaint);

} // namespace

BENCHMARK_MAIN();
