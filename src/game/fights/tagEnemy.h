#pragma once

#include <cstdint>

namespace ostrel {

enum ECigarFightEnemyType : int { ET_Normal = 0, ET_MiniBoss = 1, ET_Boss = 2 };

// One enemy of a campaign, take-over or world fight, as its table gives it.
struct tagEnemy {
    int EnemyID = 0;
    float Level = 0;
    std::uint8_t Star = 0;
    std::uint8_t Rarity = 0;
    std::uint8_t Boss = ET_Normal;
};

}  // namespace ostrel
