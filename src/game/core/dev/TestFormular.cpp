#include "game/core/dev/TestFormular.h"

#include <cmath>

namespace ostrel::TestFormular {

namespace {

// Past level 20, each level costs 4% more than the one before, and each ten levels double the cost.
constexpr double GROWTH = 1.04f;
constexpr int STEEP_FROM = 21, BLOCK = 10;
constexpr double COST_AT_21 = 1120;
// What levels 1 to 20 cost together.
constexpr double COST_TO_20 = 4350;

// What the ten levels from 21 + 10 * block cost together.
double BlockCost(int block) {
    return COST_AT_21 * std::pow(2.0, block) * std::pow(GROWTH, BLOCK * block) * (std::pow(GROWTH, BLOCK) - 1) /
           (GROWTH - 1);
}

}  // namespace

double CapoUpgradeCost(int level) {
    if (level <= 10) return 10.0 * level;
    if (level <= 20) return 40.0 * level - 240;
    const int steps = level - STEEP_FROM;
    return COST_AT_21 * std::pow(2.0, steps / BLOCK) * std::pow(GROWTH, steps);
}

int GetLevelFromCost(double cost) {
    if (!(cost > COST_TO_20)) return 0;
    double left = cost - COST_TO_20;

    // The blocks' totals form a geometric series: solve it for the number of whole blocks, then make sure of the
    // last one, as rounding may put the answer one block off.
    const double ratio = 2 * std::pow(GROWTH, BLOCK), first = BlockCost(0);
    int blocks = static_cast<int>(std::floor(std::log(left * (ratio - 1) / first + 1) / std::log(ratio)));
    const auto total = [&](int n) { return first * (std::pow(ratio, n) - 1) / (ratio - 1); };
    while (blocks > 0 && total(blocks) > left) --blocks;
    while (total(blocks + 1) <= left) ++blocks;
    left -= total(blocks);

    int level = STEEP_FROM - 1 + BLOCK * blocks;
    while (CapoUpgradeCost(level + 1) <= left) left -= CapoUpgradeCost(++level);
    return level;
}

}  // namespace ostrel::TestFormular
