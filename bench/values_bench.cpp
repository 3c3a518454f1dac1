// The number readings and patterns run for every cell of the choice grid and every price row.
#include "platform/values.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LeadingNumber(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::Val("12,500.75 CFM"));
}
BENCHMARK(BM_LeadingNumber);

void BM_MoneyPattern(benchmark::State& state) {
    double v = 1234567.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvane::FormatNumber(v, "$###,###,###"));
        v += 1;
    }
}
BENCHMARK(BM_MoneyPattern);

} // namespace
