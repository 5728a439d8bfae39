// The worst cases of the integer helpers, each beside the counting version it replaces
// where that finishes in reasonable time (the pairs share a name up to the suffix: _Fast
// and _Counting).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "arithmetic/integer_helpers.h"
#include "counting_integer_helpers.h"

namespace {

constexpr std::int32_t kLargestPrime = 2147483647;  // 2^31 − 1

// The factorisation of a prime near 2^31: trial division to √n against trying every
// divisor up to n (two thousand million divisions).
void BM_PrimeFactorsOfTwoToThe31MinusOne_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::PrimeFactorsText(kLargestPrime));
}
BENCHMARK(BM_PrimeFactorsOfTwoToThe31MinusOne_Fast)->Unit(benchmark::kMicrosecond);

void BM_PrimeFactorsOfTwoToThe31MinusOne_Counting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::counting::PrimeFactorsText(kLargestPrime));
}
BENCHMARK(BM_PrimeFactorsOfTwoToThe31MinusOne_Counting)->Unit(benchmark::kMillisecond)->Iterations(1);

// The primality of the largest 32-bit prime: the counting test also stops at √n but never
// leaves its loop early; the fast one skips even divisors.
void BM_IsPrimeNearTwoToThe31_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::IsPrime(kLargestPrime));
}
BENCHMARK(BM_IsPrimeNearTwoToThe31_Fast)->Unit(benchmark::kMicrosecond);

void BM_IsPrimeNearTwoToThe31_Counting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::counting::IsPrime(kLargestPrime));
}
BENCHMARK(BM_IsPrimeNearTwoToThe31_Counting)->Unit(benchmark::kMicrosecond);

// Two large coprime numbers: counting up to their product (4.6 · 10^18) never finishes;
// the counting version is timed on the coprime pair 9973, 9967 (about 10^8 steps).
void BM_LcmOfLargeCoprimes_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::LcmPair(kLargestPrime, kLargestPrime - 1));
}
BENCHMARK(BM_LcmOfLargeCoprimes_Fast)->Unit(benchmark::kMicrosecond);

void BM_LcmOf9973And9967_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::LcmPair(9973, 9967));
}
BENCHMARK(BM_LcmOf9973And9967_Fast)->Unit(benchmark::kMicrosecond);

void BM_LcmOf9973And9967_Counting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::counting::LcmPair(9973, 9967));
}
BENCHMARK(BM_LcmOf9973And9967_Counting)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two numbers near 2^31: trying every candidate up to the larger one.
void BM_GcdOfLargeNumbers_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::GcdPair(2147483646, 1073741822));
}
BENCHMARK(BM_GcdOfLargeNumbers_Fast)->Unit(benchmark::kMicrosecond);

void BM_GcdOfLargeNumbers_Counting(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(veldor::counting::GcdPair(2147483646, 1073741822));
}
BENCHMARK(BM_GcdOfLargeNumbers_Counting)->Unit(benchmark::kMillisecond)->Iterations(1);

// A large fraction with a large common divisor: 2147483646 / 1073741822 = 1073741823 / 536870911.
void BM_ReduceLargeFraction_Fast(benchmark::State& state) {
  for (auto _ : state) {
    const veldor::Terms reduced = veldor::ReduceTerms(2147483646, 1073741822);
    benchmark::DoNotOptimize(reduced.num + reduced.den);
  }
}
BENCHMARK(BM_ReduceLargeFraction_Fast)->Unit(benchmark::kMicrosecond);

void BM_ReduceLargeFraction_Counting(benchmark::State& state) {
  for (auto _ : state) {
    const veldor::Terms reduced = veldor::counting::ReduceTerms(2147483646, 1073741822);
    benchmark::DoNotOptimize(reduced.num + reduced.den);
  }
}
BENCHMARK(BM_ReduceLargeFraction_Counting)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
