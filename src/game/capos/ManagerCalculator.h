#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// The formulas of a capo's income, strength, price and skill levels. A skillIndex is a slot, counted from 1. The
// roster's questions take the roster, and without it ask the saved game's.
class ManagerCalculator : public Singleton<ManagerCalculator> {
public:
    using Roster = OrderedMap<int, ManagerModel>;

    // The capo level of a skill level that cannot be reached.
    static constexpr int NEVER = std::numeric_limits<int>::max();

    double GetIncomeMultiplier(int level, std::uint8_t star, std::uint8_t rarity) const;
    double GetIncomeMultiplier(const ManagerModel& capo) const;
    // Of a typical capo of that level.
    double EstimateIncomeMultiplier(int level) const;
    int GetFightPower(int level, std::uint8_t star, std::uint8_t rarity) const;
    int GetFightPower(const ManagerModel& capo) const;
    int GetFightPower(int ManagerId) const { return GetFightPower(SavedGame().Managers.at(ManagerId)); }
    int GetHP(int level, std::uint8_t star, std::uint8_t rarity) const;
    int GetHP(int ManagerId) const {
        const ManagerModel& capo = SavedGame().Managers.at(ManagerId);
        return GetHP(capo.Level, capo.Star, capo.RarityType);
    }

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
    // The business that the capo's skills work on, as skill texts name it.
    std::string GetBusinessTargetName(int capoId) const;

    // Both count every capo, owned or not.
    int GetNumberCapoHasHigherLevel(const Roster& managers, int pLevel) const;
    int GetNumberCapoHasHigherLevel(int pLevel) const {
        return GetNumberCapoHasHigherLevel(SavedGame().Managers, pLevel);
    }
    // In the roster's order.
    std::vector<int> GetListCapos(const Roster& managers, std::uint8_t rarity) const;
    std::vector<int> GetListCapos(std::uint8_t rarity) const { return GetListCapos(SavedGame().Managers, rarity); }
};

}  // namespace ostrel
