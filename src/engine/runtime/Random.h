#pragma once

#include <cstdint>
#include <utility>

namespace ostrel {

// A small generator (SplitMix64) whose draws are the same on every machine and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    // From min to max - 1; min when the range is empty.
    int Range(int min, int max);
    // From min to max.
    float Range(float min, float max);

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[Range(0, last + 1)]);
    }

private:
    std::uint64_t state_;
};

// The game's own draws, seeded by the platform's clock once per run.
namespace Random {
RandomGenerator& Generator();
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
}  // namespace Random

}  // namespace ostrel
