// The least common multiple and the greatest common divisor of five large numbers, through
// the whole dialog (questions, factorisation of every number and of the result, the
// closing key) on a scripted keyboard.
#include <benchmark/benchmark.h>

#include <string>

#include "arithmetic/lcm_gcd.h"
#include "platform/scripted_host.h"
#include "screen/scripted_start.h"

namespace {

void RunDialog(benchmark::State& state, void (*calc)(), const std::string& keys) {
  veldor::ScriptedHost host;
  veldor::StartScripted(host);
  for (auto _ : state) {
    host.Type(keys);
    calc();
  }
  veldor::UseHost(nullptr);
}

// 2147483646 = 2·3²·7·11·31·151·331 and four of its large divisors: the multiple is
// 2147483646 itself, and each factorisation tries divisors up to √n.
void BM_LcmOfFiveLargeNumbers(benchmark::State& state) {
  RunDialog(state, veldor::LcmCalc,
            "5\n2147483646\n1073741823\n715827882\n306783378\n195225786\nx");
}
BENCHMARK(BM_LcmOfFiveLargeNumbers)->Unit(benchmark::kMicrosecond);

// Five numbers near 2^31, among them the prime 2^31 − 1.
void BM_GcdOfFiveNumbersNearTwoToThe31(benchmark::State& state) {
  RunDialog(state, veldor::GcdCalc,
            "5\n2147483647\n2147483646\n2147483644\n2147483640\n2147483630\nx");
}
BENCHMARK(BM_GcdOfFiveNumbersNearTwoToThe31)->Unit(benchmark::kMicrosecond);

}  // namespace
