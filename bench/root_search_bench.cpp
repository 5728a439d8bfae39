// The root search beside the stepping search it replaces, where stepping still finishes in
// reasonable time (the pairs share a name up to the suffix: _Fast and _Stepping).
#include <benchmark/benchmark.h>

#include <cmath>

#include "arithmetic/root_search.h"
#include "stepping_root.h"

namespace {

// The sphere's cube root, to thousandths; the argument is the volume's power of ten, up to
// the range of Real. Stepping takes about 1000 steps per unit of the root.
void BM_CubeRootToThousandths_Fast(benchmark::State& state) {
  const double volume = std::pow(10.0, static_cast<double>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(veldor::RootStepMultiple(volume, 3, 3));
}
BENCHMARK(BM_CubeRootToThousandths_Fast)->DenseRange(0, 38, 2);

void BM_CubeRootToThousandths_Stepping(benchmark::State& state) {
  const double volume = std::pow(10.0, static_cast<double>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(veldor::SteppingMultiple(volume, 3, 3));
}
BENCHMARK(BM_CubeRootToThousandths_Stepping)->DenseRange(0, 12, 3)->Unit(benchmark::kMicrosecond);

// The fourth root of 10^30 with 4 decimals: stepping would take 3 · 10^11 steps, so it is
// timed on the fourth root of 10^16 (10^8 steps).
void BM_FourthRootOf10e30_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::RootStepMultiple(1e30, 4, 4));
}
BENCHMARK(BM_FourthRootOf10e30_Fast)->Unit(benchmark::kMicrosecond);

void BM_FourthRootOf10e16_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::RootStepMultiple(1e16, 4, 4));
}
BENCHMARK(BM_FourthRootOf10e16_Fast)->Unit(benchmark::kMicrosecond);

void BM_FourthRootOf10e16_Stepping(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::SteppingMultiple(1e16, 4, 4));
}
BENCHMARK(BM_FourthRootOf10e16_Stepping)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
