#pragma once

#include <cstdint>

#include "engine/runtime/Singleton.h"
#include "game/fights/tagEnemy.h"

namespace ostrel {

// An enemy's strength. It is a capo's, except that the level may be fractional and the star is kept within the rarity.
class EnemyCalculator : public Singleton<EnemyCalculator> {
public:
    // Damage per second.
    int GetFightPower(float level, std::uint8_t star, std::uint8_t rarity) const;
    int GetFightPower(const tagEnemy& enemy) const { return GetFightPower(enemy.Level, enemy.Star, enemy.Rarity); }
    int GetHP(float level, std::uint8_t star, std::uint8_t rarity) const;
    int GetHP(const tagEnemy& enemy) const { return GetHP(enemy.Level, enemy.Star, enemy.Rarity); }
};

}  // namespace ostrel
