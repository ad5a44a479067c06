/*
 * Advances a 64-bit state by a fixed step for each draw and mixes it into the result, so equal
 * seeds and equal calls give equal values.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "platform/Clock.h"

namespace ostrel {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // An empty range takes no draw, which leaves the sequence where it was.
    if (max <= min) return min;
    // The remainder's bias is below one in four thousand million.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // possible.
    const float fraction = static_cast<float>(Next() >> 40) / 0xFFFFFF;
    return min + (max - min) * fraction;
}

namespace {
struct GameRandom : Singleton<GameRandom> {
    RandomGenerator generator{Application::GetPlatform().clock->RandomSeed()};
};
}  // namespace

RandomGenerator& Random::Generator() { return GameRandom::instance().generator; }

}  // namespace ostrel
