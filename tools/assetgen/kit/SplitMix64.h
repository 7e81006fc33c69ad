// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>

// Fixed-seed generator with pure integer arithmetic, so the data set is the same on every
// machine and compiler (no std distributions, no clock).
class SplitMix64 {
public:
  explicit SplitMix64(std::uint64_t ASeed) : state_(ASeed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. ACount-1; the modulo bias is far below anything the data set could show.
  int Below(int ACount) { return static_cast<int>(Next() % static_cast<std::uint64_t>(ACount)); }
  // [0, 1) with 53 bits.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  bool Chance(double AProbability) { return Unit() < AProbability; }
  // Close to a standard normal: the Irwin-Hall sum of twelve uniforms needs no libm.
  double Normal() {
    double sum = 0;
    for (int i = 0; i < 12; ++i) sum += Unit();
    return sum - 6.0;
  }

private:
  std::uint64_t state_;
};
