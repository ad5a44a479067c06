/*
 * Works out an enemy's power from its level, rarity and star, and its hit points from that power.
 * The rarity picks a base and a step, LevelSum builds on them by blocks of ten levels, and the
 * stars multiply the sum.
 */
#include "game/fights/EnemyCalculator.h"

#include <algorithm>
#include <cmath>

#include "game/capos/ManagerCalculator.h"
#include "game/core/config/ConstValue.h"

namespace ostrel {

namespace {

struct RarityCoefficients {
    float step, base;
};

RarityCoefficients Coefficients(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::RARE: return {10, 90};
        case ConstValue::EPIC: return {15, 135};
        case ConstValue::LEGENDARY: return {25, 225};
        default: return {1, 0};
    }
}

// Each of the first ten levels adds a step, each of the next ten two steps, and so on; a fraction counts in its block.
float LevelSum(float level, RarityCoefficients coefficients) {
    float sum = coefficients.base;
    if (level < 1) return sum + coefficients.step * level;
    // Taking off 0.01 keeps level 10 in the first block. A rare enemy of level 25 has three
    // blocks: 90 + 100 + 200 + 150 = 540.
    const auto blocks = static_cast<std::uint8_t>((level - 0.01f) / 10 + 1);
    for (int block = 0; block < blocks; ++block)
        sum += std::min(level - 10 * block, 10.0f) * coefficients.step * (block + 1);
    return sum;
}

}  // namespace

int EnemyCalculator::GetFightPower(float level, std::uint8_t star, std::uint8_t rarity) const {
    const ManagerCalculator& capos = ManagerCalculator::instance();
    const std::uint8_t initStar = capos.GetInitStar(rarity);
    // std::clamp needs a lower bound that is not above the upper one, which the inner max ensures.
    const std::uint8_t clamped = std::clamp(star, initStar, std::max(initStar, capos.GetMaxStar(rarity)));
    // Two stars above the initial one turn 540 into 777.6, cut to 777.
    const double factor = std::pow(static_cast<double>(1.2f), clamped - initStar);
    return static_cast<int>(factor * LevelSum(level, Coefficients(rarity)));
}

int EnemyCalculator::GetHP(float level, std::uint8_t star, std::uint8_t rarity) const {
    // The 1 keeps hit points above zero when the power is 0.
    return 10 * GetFightPower(level, star, rarity) + 1;
}

}  // namespace ostrel
