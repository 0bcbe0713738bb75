#pragma once
// The seedable random source. A whole-number range excludes its top (15..25 gives 15 to 24);
// a real range includes both ends.

#include <cstdint>

namespace engine::Random {

void Seed(uint64_t seed);
// [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// [min, max].
float Range(float min, float max);
// [0, 1].
float Value();

}  // namespace engine::Random
