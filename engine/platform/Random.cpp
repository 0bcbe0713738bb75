#include "engine/platform/Random.h"

#include <random>

namespace engine::Random {

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}
}  // namespace

void Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Range(float min, float max) {
    if (!(max > min)) return min;
    // Both ends included: draw on [0, 1] in 2^24 steps so max itself can come up.
    const auto step = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(Engine());
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

float Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine::Random
