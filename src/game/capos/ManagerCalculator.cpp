/*
 * Works out a capo's income, fight power, upgrade cost, limits and skill levels from its level,
 * star and rarity. The helpers at the top pick a row of parameters by rarity, and the formulas
 * below apply it; the overloads that take a record just unpack it. Nothing is stored here, so
 * equal inputs to the formulas give equal results. Where a result is truncated is part of the
 * balance, so reordering a calculation can change it.
 */
#include "game/capos/ManagerCalculator.h"

#include <algorithm>
#include <cmath>

#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessManager.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

namespace {

// The growth factors are single-precision constants, widened: their decimal values give other results in the last
// digits of high levels and stars.
constexpr double INCOME_GROWTH = 1.2503f;
constexpr double POWER_GROWTH_PER_STAR = 1.2f;
constexpr double COST_GROWTH = ConstValueCapo::COST_MULTIPLIER_UPGRADE;
constexpr double BASE_COST = ConstValueCapo::BASE_COST_UPGRADE;

struct IncomeRow {
    int perLevel;  // Below level 7 the multiplier grows by this much a level; from 7 on it is a factor.
    int baseStar;  // Stars above it multiply by starFactor.
    double starFactor;
};

IncomeRow Income(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::RARE: return {2, 1, 1.5};
        case ConstValue::EPIC: return {4, 3, 2.0};
        case ConstValue::LEGENDARY: return {20, 5, 2.0};
        // A factor of 1 makes stars count for nothing at an unknown rarity.
        default: return {1, 0, 1.0};
    }
}

struct PowerRow {
    int perBlock;  // Each level of the n-th block of ten adds n times this.
    int base;
    int initStar;
};

PowerRow Power(std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::RARE: return {10, 90, 1};
        case ConstValue::EPIC: return {15, 135, 3};
        case ConstValue::LEGENDARY: return {25, 225, 5};
        default: return {1, 0, 0};
    }
}

// A skill slot that is level 1 from the capo level `from`, and rises a level every `step` capo levels from `second`
// on, up to `top`. A rare capo's slot stops at 2, although its requirements go on.
struct SkillLadder {
    int from, second, step, top = 255;
};

// The negative `from` marks a slot that the rarity lacks. It must be tested before any division by
// `step`, which is 0 here.
constexpr SkillLadder NO_SKILL{-1, 0, 0};

SkillLadder Ladder(std::uint8_t skillIndex, std::uint8_t rarity) {
    static constexpr SkillLadder rare[] = {{0, 25, 25, 2}, NO_SKILL, NO_SKILL};
    static constexpr SkillLadder epic[] = {{0, 25, 40}, {15, 45, 40}, NO_SKILL};
    static constexpr SkillLadder legendary[] = {{0, 45, 60}, {15, 65, 60}, {25, 85, 60}};
    // Slots count from 1. Each array has three entries, so MAX_NUMBER_SKILL must not exceed 3.
    if (skillIndex < 1 || skillIndex > ConstValueCapo::MAX_NUMBER_SKILL) return NO_SKILL;
    switch (rarity) {
        case ConstValue::RARE: return rare[skillIndex - 1];
        case ConstValue::EPIC: return epic[skillIndex - 1];
        case ConstValue::LEGENDARY: return legendary[skillIndex - 1];
        default: return NO_SKILL;
    }
}

}  // namespace

double ManagerCalculator::GetIncomeMultiplier(int level, std::uint8_t star, std::uint8_t rarity) const {
    const IncomeRow row = Income(rarity);
    const double stars = std::pow(row.starFactor, star - row.baseStar);
    // An epic capo of level 5 and star 4 gets 2 * (4 * 5) = 40.
    if (level <= 6) return stars * (row.perLevel * level);
    // Truncated before the rarity's factor, so the result is a whole multiple of it. A rare capo
    // of level 7 and star 1 has 1.2503 to the 9th, about 7.47, cut to 7 and doubled to 14; level 6
    // gives 12.
    return std::trunc(std::pow(INCOME_GROWTH, level + 2) * stars) * row.perLevel;
}

double ManagerCalculator::GetIncomeMultiplier(const ManagerModel& capo) const {
    return GetIncomeMultiplier(capo.Level, capo.Star, capo.RarityType);
}

double ManagerCalculator::EstimateIncomeMultiplier(int level) const {
    // Assumes a typical star for the level, one more every 20 levels up to 100 and every 40 after
    // that. Level 45 counts as star 3 and so as epic, level 141 as star 6 and legendary.
    const std::uint8_t star = level <= 100 ? 1 + (level - 1) / 20 : 5 + (level - 101) / 40;
    const std::uint8_t rarity = star >= 5 ? ConstValue::LEGENDARY : star >= 3 ? ConstValue::EPIC : ConstValue::RARE;
    return GetIncomeMultiplier(level, star, rarity);
}

int ManagerCalculator::GetFightPower(int level, std::uint8_t star, std::uint8_t rarity) const {
    const PowerRow row = Power(rarity);
    const std::uint8_t blocks = (level - 1) / 10 + 1;
    int power = row.base;
    // The last block counts only the levels reached in it. A rare capo of level 25 has 90 + 10 *
    // 10 + 10 * 20 + 5 * 30 = 540, and star 2 raises that to 648.
    for (int n = 1; n <= blocks; ++n) power += n * row.perBlock * std::min(level - 10 * (n - 1), 10);
    return static_cast<int>(std::trunc(std::pow(POWER_GROWTH_PER_STAR, star - row.initStar) * power));
}

int ManagerCalculator::GetFightPower(const ManagerModel& capo) const {
    return GetFightPower(capo.Level, capo.Star, capo.RarityType);
}

int ManagerCalculator::GetHP(int level, std::uint8_t star, std::uint8_t rarity) const {
    // The extra 1 keeps the result above zero even when the power is 0.
    return GetFightPower(level, star, rarity) * 10 + 1;
}

double ManagerCalculator::NextUpgradeCost(int level) const {
    if (level <= 1) return 5;
    if (level <= 10) return 10 * level;
    // Runs from 200 at level 11 to 560 at level 20.
    if (level <= 20) return 40 * level - 240;
    // Doubles at every tenth level on top of the growth per level. Past 64 bits, so it stays a double.
    const int above = level - 21;
    // The integer division makes the doubling a step: a factor of 1 for levels 21 to 30, 2 for 31
    // to 40.
    return std::trunc(std::pow(2.0, above / 10) * BASE_COST * std::pow(COST_GROWTH, above));
}

bool ManagerCalculator::CanUpgrade(const ManagerModel& capo) const {
    // The cost is looked up by the level the capo is leaving, not the one it would reach.
    return GameHandler::instance().CanBuyCigar(NextUpgradeCost(capo.Level)) && capo.Level < capo.MaxLevel;
}

// These stars match baseStar in Income and initStar in Power, which makes the star factor exactly
// 1 for a new capo. Change all three together.
std::uint8_t ManagerCalculator::GetInitStar(std::uint8_t rarityType) const {
    switch (rarityType) {
        case ConstValue::RARE: return 1;
        case ConstValue::EPIC: return 3;
        case ConstValue::LEGENDARY: return 5;
        default: return 0;
    }
}

std::uint8_t ManagerCalculator::GetMaxStar(std::uint8_t rarityType) const {
    switch (rarityType) {
        case ConstValue::RARE: return 2;
        case ConstValue::EPIC: return 5;
        case ConstValue::LEGENDARY: return 20;
        default: return 0;
    }
}

// The two lines meet at star 5 with level 100; star 6 allows 140 and star 20 allows 700.
int ManagerCalculator::GetMaxLevel(std::uint8_t star) const { return star < 6 ? 20 * star : 40 * star - 100; }

std::uint8_t ManagerCalculator::GetLevelOfSkill(std::uint8_t skillIndex, int level, std::uint8_t rarity) const {
    const SkillLadder ladder = Ladder(skillIndex, rarity);
    if (ladder.from < 0 || level < ladder.from) return 0;
    if (level < ladder.second) return 1;
    // The first slot of an epic capo is at level 2 from capo level 25 and reaches 3 at 65, since
    // (65 - 25) / 40 + 2 = 3. GetReqLevelCapoOfSkill runs the same sum backwards.
    return std::min((level - ladder.second) / ladder.step + 2, ladder.top);
}

// Written out by hand, but equal to what the ladders give at the highest level a rarity can reach.
// For a legendary capo at 700 the first slot has (700 - 45) / 60 + 2 = 12, and the other two also
// end at 12, so the slot is not asked for. A change to the ladders, GetMaxStar or GetMaxLevel must
// be carried over here.
std::uint8_t ManagerCalculator::GetMaxLevelOfSkill(std::uint8_t, std::uint8_t rarity) const {
    switch (rarity) {
        case ConstValue::RARE: return 2;
        case ConstValue::EPIC: return 3;
        case ConstValue::LEGENDARY: return 12;
        default: return 0;
    }
}

int ManagerCalculator::GetReqLevelCapoOfSkill(std::uint8_t skillIndex, std::uint8_t skillLevel,
                                              std::uint8_t rarity) const {
    const SkillLadder ladder = Ladder(skillIndex, rarity);
    // A missing slot has no level that opens it, and NEVER tells the caller so.
    if (ladder.from < 0) return NEVER;
    if (skillLevel <= 1) return ladder.from;
    if (skillLevel == 2) return ladder.second;
    return ladder.second + (skillLevel - 2) * ladder.step;
}

int ManagerCalculator::GetNumberCapoHasHigherLevel(const Roster& managers, int pLevel) const {
    return static_cast<int>(
        std::ranges::count_if(managers, [&](const auto& entry) { return entry.second.Level >= pLevel; }));
}

std::vector<int> ManagerCalculator::GetListCapos(const Roster& managers, std::uint8_t rarity) const {
    std::vector<int> ids;
    for (const auto& [id, capo] : managers) {
        if (capo.RarityType == rarity) ids.push_back(id);
    }
    return ids;
}

std::string ManagerCalculator::GetBusinessTargetName(int capoId) const {
    const tagManagerConfig* row = ManagerConfig::instance().GetManager(capoId);
    if (!row) return "";
    // A capo tied to one business shows that business's name; only those with target 0 are named
    // by type, and any type other than the two listed reads as trader.
    if (row->BusinessTarget != 0) return BusinessManager::instance().GetBusinessName(row->BusinessTarget);
    switch (row->ManagerType) {
        case ConstValue::MANAGE_TYPE_FORCE: return "Force Business";
        case ConstValue::MANAGE_TYPE_MAKER: return "Maker Business";
        default: return "Trader Business";
    }
}

}  // namespace ostrel
