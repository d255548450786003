#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small seedable generator that gives the same numbers on every machine. Ranges are half open, and an empty one
/// gives its start.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    float Value();
    int Range(int from, int below);
    float Range(float from, float below) { return from + (below - from) * Value(); }

private:
    std::uint64_t state;
};

/// The one source of chance, seeded by the application.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value() { return rules.Value(); }
    static int Range(int from, int below) { return rules.Range(from, below); }
    static float Range(float from, float below) { return rules.Range(from, below); }
    static int Index(size_t count) { return Range(0, static_cast<int>(count)); }

    /// Throws for an empty list.
    template <class List>
    static const auto& Pick(const List& list) {
        return list.at(Index(list.size()));
    }

    /// A side stream for what is only seen, so that adding a sparkle never changes how a seeded game plays.
    static RandomStream& Cosmetic() { return cosmetic; }

private:
    static inline RandomStream rules;
    static inline RandomStream cosmetic;
};

}  // namespace engine
