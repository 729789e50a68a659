// The decimal engine's operations on 9-, 18- and 31-digit operands, each
// the way the arithmetic instruction runs it: both operands built from
// their digits, the operation, and the result stored into 31 digits; in
// limbs, and (up to 19 digits) on machine integers.
#include <benchmark/benchmark.h>

#include <string>

#include "decimal_engine.h"

namespace {

using namespace cobolrt::decimal;

enum class Op { kAdd, kSubtract, kMultiply, kDivide, kCompare, kMove };

// n digits that are not all alike, so no limb is trivial.
std::string operand(unsigned n, unsigned seed) {
  std::string s;
  for (unsigned i = 0; i < n; ++i) s += char('1' + (i * 7 + seed) % 9);
  return s;
}

void run(benchmark::State& state, Op op) {
  const unsigned n = unsigned(state.range(0));
  const std::string a = operand(n, 3);
  // The divisor has half the digits, so the quotient has some too.
  const std::string b = operand(op == Op::kDivide ? (n + 1) / 2 : n, 5);
  const auto* at = reinterpret_cast<const uint8_t*>(a.data());
  const auto* bt = reinterpret_cast<const uint8_t*>(b.data());
  const StoreRule rule{31, 2, false, true};
  uint8_t out[32];
  for (auto _ : state) {
    if (op == Op::kMove) {
      TextDigits source(at, n, 0);
      benchmark::DoNotOptimize(store(source, rule, out));
      benchmark::ClobberMemory();
      continue;
    }
    Number x, y, r;
    from_digits(at, n, 0, x);
    from_digits(bt, unsigned(b.size()), 0, y);
    bool negative = false;
    switch (op) {
      case Op::kAdd: add_signed(x, false, y, false, r, negative); break;
      case Op::kSubtract: add_signed(x, false, y, true, r, negative); break;
      case Op::kCompare:
        add_signed(x, false, y, true, r, negative);
        benchmark::DoNotOptimize(r.size);
        continue;
      case Op::kMultiply: multiply(x, y, r); break;
      default: divide(x, y, r); break;
    }
    LimbDigits source(r);
    benchmark::DoNotOptimize(store(source, rule, out));
    benchmark::ClobberMemory();
  }
}

// The same operations on operands that fit machine integers (9 and 18
// digits), the way the arithmetic instruction runs those: both operands
// read eight digits at a time, the operation in 64/128 bits, the result
// stored by store_wide.
void run_word(benchmark::State& state, Op op) {
  const unsigned n = unsigned(state.range(0));
  const std::string a = operand(n, 3) + std::string(8, '0');
  const std::string b = operand(op == Op::kDivide ? (n + 1) / 2 : n, 5) + std::string(8, '0');
  const unsigned b_digits = op == Op::kDivide ? (n + 1) / 2 : n;
  const auto* at = reinterpret_cast<const uint8_t*>(a.data());
  const auto* bt = reinterpret_cast<const uint8_t*>(b.data());
  const StoreRule rule{31, 2, false, true};
  uint8_t out[32];
  for (auto _ : state) {
    const uint64_t x = word_from_digits(at, n, 0), y = word_from_digits(bt, b_digits, 0);
    Wide r;
    switch (op) {
      case Op::kAdd: r = Wide(x) + y; break;
      case Op::kSubtract: r = x >= y ? x - y : y - x; break;
      case Op::kMultiply: r = Wide(x) * y; break;
      default: r = x / y; break;
    }
    benchmark::DoNotOptimize(store_wide(r, rule, out));
    benchmark::ClobberMemory();
  }
}

void BM_WordAdd(benchmark::State& s) { run_word(s, Op::kAdd); }
void BM_WordSubtract(benchmark::State& s) { run_word(s, Op::kSubtract); }
void BM_WordMultiply(benchmark::State& s) { run_word(s, Op::kMultiply); }
void BM_WordDivide(benchmark::State& s) { run_word(s, Op::kDivide); }
BENCHMARK(BM_WordAdd)->Arg(9)->Arg(18);
BENCHMARK(BM_WordSubtract)->Arg(9)->Arg(18);
BENCHMARK(BM_WordMultiply)->Arg(9)->Arg(18);
BENCHMARK(BM_WordDivide)->Arg(9)->Arg(18);

void BM_Add(benchmark::State& s) { run(s, Op::kAdd); }
void BM_Subtract(benchmark::State& s) { run(s, Op::kSubtract); }
void BM_Compare(benchmark::State& s) { run(s, Op::kCompare); }
void BM_Move(benchmark::State& s) { run(s, Op::kMove); }
void BM_Multiply(benchmark::State& s) { run(s, Op::kMultiply); }
void BM_Divide(benchmark::State& s) { run(s, Op::kDivide); }
BENCHMARK(BM_Add)->Arg(9)->Arg(18)->Arg(31);
BENCHMARK(BM_Subtract)->Arg(9)->Arg(18)->Arg(31);
BENCHMARK(BM_Compare)->Arg(9)->Arg(18)->Arg(31);
BENCHMARK(BM_Move)->Arg(9)->Arg(18)->Arg(31);
BENCHMARK(BM_Multiply)->Arg(9)->Arg(18)->Arg(31);
BENCHMARK(BM_Divide)->Arg(9)->Arg(18)->Arg(31);

}  // namespace

BENCHMARK_MAIN();
