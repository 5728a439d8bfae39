// The sphere's cube root: computed at once for volumes from 1 up to the range of Real, and
// the stepping search it replaces, where that search still finishes in reasonable time.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/geometry.h"
#include "stepping_cube_root.h"

namespace veldor {
namespace {

// The argument is the volume's power of ten.
void BM_CubeRootBySteps(benchmark::State& state) {
  const Real volume = std::pow(10.0, static_cast<double>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CubeRootBySteps(volume));
}
BENCHMARK(BM_CubeRootBySteps)->DenseRange(0, 38, 2);

void BM_SteppingCubeRoot(benchmark::State& state) {
  const Real volume = std::pow(10.0, static_cast<double>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SteppingCubeRoot(volume));
}
BENCHMARK(BM_SteppingCubeRoot)->DenseRange(0, 12, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldor
