#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

struct ManagerModel;

// The formulas of a capo's income, strength, price and skill levels. A skillIndex is a slot, counted from 1.
class ManagerCalculator : public Singleton<ManagerCalculator> {
public:
    // The capo level of a skill level that cannot be reached.
    static constexpr int NEVER = std::numeric_limits<int>::max();

    double GetIncomeMultiplier(int level, std::uint8_t star, std::uint8_t rarity) const;
    double GetIncomeMultiplier(const ManagerModel& capo) const;
    // Of a typical capo of that level.
    double EstimateIncomeMultiplier(int level) const;
    int GetFightPower(int level, std::uint8_t star, std::uint8_t rarity) const;
    int GetFightPower(int ManagerId) const;
    int GetHP(int level, std::uint8_t star, std::uint8_t rarity) const;
    int GetHP(int ManagerId) const;

    // In cigars, from that level to the next.
    double NextUpgradeCost(int level) const;
    // Whether the capo is below its level cap and the player has the cigars.
    bool CanUpgrade(const ManagerModel& capo) const;
    std::uint8_t GetInitStar(std::uint8_t rarityType) const;
    std::uint8_t GetMaxStar(std::uint8_t rarityType) const;
    int GetMaxLevel(std::uint8_t star) const;

    // 0 while the slot is locked.
    std::uint8_t GetLevelOfSkill(std::uint8_t skillIndex, int level, std::uint8_t rarity) const;
    std::uint8_t GetMaxLevelOfSkill(std::uint8_t skillIndex, std::uint8_t rarity) const;
    int GetReqLevelCapoOfSkill(std::uint8_t skillIndex, std::uint8_t skillLevel, std::uint8_t rarity) const;
    std::string GetBusinessTargetName(int capoId) const;

    // Both count every capo, owned or not.
    int GetNumberCapoHasHigherLevel(int pLevel) const;
    std::vector<int> GetListCapos(std::uint8_t rarity) const;
};

}  // namespace ostrel
