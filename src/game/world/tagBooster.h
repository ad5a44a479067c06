#pragma once

#include <cstdint>

#include "game/core/config/KeyConfigText.h"

namespace ostrel {

enum EBoosterType : int { BT_HP = 1, BT_FightPower = 2, BT_CriticalHit = 3, BT_Dodge = 4 };

struct tagBooster {
    std::uint8_t Id = 0;
    KeyConfigText Name{};
    std::uint8_t Type = 0;
    std::uint8_t Rarity = 0;      // The tier, 1 to 3.
    std::uint8_t Country = 0;     // The family that it reaches; 0 for all.
    std::uint8_t ManageType = 0;  // The business type that it reaches; 0 for all.
    float Amount = 0;             // Percent.
    bool bVideoBooster = false;
};

}  // namespace ostrel
