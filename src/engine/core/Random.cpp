#include "engine/core/Random.h"

namespace engine {

// A counter passed through a 64-bit mixing function: every seed, however plain, gives an unrelated stream.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int from, int below) {
    if (below <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

void Random::Seed(std::uint64_t seed) {
    RandomStream seeds(seed);
    rules = RandomStream(seeds.Next());
    cosmetic = RandomStream(seeds.Next());
}

}  // namespace engine
