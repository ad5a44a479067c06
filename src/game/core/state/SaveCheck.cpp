/*
 * Walks a loaded game from the rank down to the missions and returns a sentence for the first
 * thing that fits neither the tables nor the rest of the save. The public function does the walk
 * and hands each capo, and then the world campaign, to an overload of its own. Nothing is changed
 * or repaired, and an empty optional means that the whole walk passed. RankConfig, ManagerConfig
 * and BusinessConfig must be loaded before it runs, since ranks, capos and kinds of business are
 * looked up there.
 */
#include "game/core/state/SaveCheck.h"

#include <algorithm>
#include <cmath>

#include "game/capos/ManagerConfig.h"
#include "game/capos/SkillBase.h"
#include "game/city/BusinessConfig.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstValue.h"

namespace ostrel {

namespace {
// Missions and tasks are walked with 8-bit indexes.
constexpr std::size_t MAX_RECORDS = 255;
// The tiers of the world campaign's boosters: 0 for none.
constexpr std::uint8_t MAX_BOOSTER_TIER = 3;

// Seconds, cigars and bonuses that are counted up from 0.
bool IsAmount(double value) { return value >= 0 && std::isfinite(value); }
// A share of a fighter's health: 1 full, 0 down.
bool IsShare(double value) { return value >= 0 && value <= 1; }

// Why a capo's record would crash a screen or a fight, or nothing.
std::optional<std::string> FindNonsense(const ManagerModel& capo) {
    const std::string who = "capo " + std::to_string(capo.ManagerId);
    // Both ends of the range count as known skills, and a capo without skills passes.
    for (const std::uint8_t skill : capo.Skills) {
        if (skill < SID_INCREASE_INCOME || skill > SID_TIME_CRUNCHER)
            return who + " has the unknown skill " + std::to_string(skill);
    }
    // -1 is a health that the world campaign has not yet set.
    if (capo.CurRatioHP_ConquerTheWorld != -1 && !IsShare(capo.CurRatioHP_ConquerTheWorld))
        return who + " has a health that is no share";
    // Bonuses have a floor but no ceiling. A NaN is caught too, because NaN >= 0 is false.
    for (const float bonus : {capo.CurAddRatioHP_CTW, capo.CurAddRatioFightPower_CTW, capo.CurAddRatioCriticalHit_CTW,
                              capo.CurAddRatioDodge_CTW}) {
        if (!IsAmount(bonus)) return who + " has a booster's bonus that is no amount";
    }
    // The tiers are unsigned, so only the upper end needs a test: 0 to 3 pass and 4 is refused.
    for (const std::uint8_t tier : {capo.MaxTierBoosterPOW_CTW, capo.MaxTierBoosterHP_CTW, capo.MaxTierBoosterDodge_CTW,
                                    capo.MaxTierBoosterCrit_CTW}) {
        if (tier > MAX_BOOSTER_TIER) return who + " has a booster of the unknown tier " + std::to_string(tier);
    }
    return std::nullopt;
}

// Why the idle income of the campaign or of the colonies would poison the cigars, or nothing.
std::optional<std::string> FindNonsense(const ConquerTheWorldModel& world, const GameDataModel& game) {
    // Looked up among the capos of the save, not in the catalogue, because an offer needs a capo's
    // record.
    for (const int id : world.BlackMarketCapos) {
        if (!game.Managers.contains(id))
            return "the black market offers capo " + std::to_string(id) + ", who is unknown";
    }
    for (const auto& [id, continent] : world.Continents) {
        const std::string where = "continent " + std::to_string(id);
        if (!IsAmount(continent.TotalIncome) || !IsAmount(continent.CurrentTimer) || !IsAmount(continent.MaxTimer) ||
            !IsAmount(continent.LevelIncome))
            return where + " has a tribute that is no amount";
        // Unlike a capo's health, -1 is refused here. A continent with no enemies listed passes.
        if (!std::ranges::all_of(continent.CurRatioHPEnemy, IsShare))
            return where + " has an enemy's health that is no share";
    }
    return std::nullopt;
}

}  // namespace

// The order of the checks matters. The rank comes first because the street's size is later fetched
// with at(), which throws on a rank that is not in the table.
std::optional<std::string> FindNonsense(const GameDataModel& game) {
    if (!RankConfig::instance().m_Ranks.contains(game.RankId))
        return "rank " + std::to_string(game.RankId) + " is unknown";
    // This has to stand beside the test for below zero: NaN < 0 is false, so a NaN would pass that
    // one.
    if (!std::isfinite(game.CurrentBalance) || !std::isfinite(game.CurrentCigar)) return "a balance is not a number";
    if (game.CurrentBalance < 0 || game.CurrentCigar < 0 || game.CurrentDiamond < 0) return "a balance is below zero";
    const auto& catalogue = ManagerConfig::instance().m_Managers;
    // The key and the record's own id must agree, and the catalogue must know the id. The
    // catalogue is searched from end to end for each capo.
    for (const auto& [id, capo] : game.Managers) {
        if (capo.ManagerId != id || std::ranges::find(catalogue, id, &tagManagerConfig::ManagerId) == catalogue.end())
            return "capo " + std::to_string(id) + " is unknown";
        if (std::optional<std::string> nonsense = FindNonsense(capo)) return nonsense;
    }
    // Each business of the save is a building of the street.
    if (game.Businesses.size() > RankConfig::instance().m_Ranks.at(game.RankId).size())
        return "it has more businesses than its street";
    // A ManagerId below 1 means that no capo runs the business, so it is not looked up.
    for (const BusinessModel& business : game.Businesses) {
        if (business.ManagerId >= 1 && !game.Managers.contains(business.ManagerId))
            return "business " + std::to_string(business.Id) + " has capo " + std::to_string(business.ManagerId) +
                   ", who is unknown";
        if (!std::isfinite(business.ProfitStorage)) return "a business's profit is not a number";
        // A cycle lasts TimerInSeconds times TimeCrunchRatio: one of no time pays without end.
        const double cycle = static_cast<double>(business.TimerInSeconds) * business.TimeCrunchRatio;
        // Written as !(cycle > 0) so that NaN is refused as well. A timer of 10 with a ratio of
        // 0.5 gives 5 and passes, while a ratio of 0 gives 0 and does not.
        if (!(cycle > 0) || !std::isfinite(cycle))
            return "business " + std::to_string(business.Id) + " has a cycle of no time";
        // CostMultiplier is cast because the elements of a braced list must share one type.
        for (const double amount : {business.BuyCost, business.BaseCost, business.BaseProfit, business.ProfitMultiplier,
                                    static_cast<double>(business.CostMultiplier)}) {
            // Zero is a valid price or profit here. The negated comparison also catches NaN.
            if (!(amount >= 0) || !std::isfinite(amount))
                return "business " + std::to_string(business.Id) + " has a price or profit that is no amount";
        }
        if (!BusinessConfig::instance().m_BusinessMap.contains(business.BusinessId))
            return "business " + std::to_string(business.Id) + " is of the unknown kind " +
                   std::to_string(business.BusinessId);
    }
    // A squad's places hold -1 or 0 when empty.
    for (const Squad* squad :
         {&game.CigarFight.CapoIds, &game.CigarFight.PreCigarFightCapoIds, &game.ConquerTheWorldData.CapoIds}) {
        // The three squads are walked through pointers, so none of them is copied.
        for (const int id : *squad) {
            if (id > 0 && !game.Managers.contains(id))
                return "a squad holds capo " + std::to_string(id) + ", who is unknown";
        }
    }
    const CigarFightModel& campaign = game.CigarFight;
    if (!IsAmount(campaign.TotalIncome) || !IsAmount(campaign.CurrentTimer) || !IsAmount(campaign.MaxTimer) ||
        !IsAmount(campaign.LevelIncome) || !IsAmount(campaign.FamilyBonusMulti))
        return "the campaign's idle income is no amount";
    if (std::optional<std::string> nonsense = FindNonsense(game.ConquerTheWorldData, game)) return nonsense;
    for (const auto& [id, item] : game.Stashs) {
        if (item.Value < 0) return "the stash holds less than no item " + std::to_string(id);
    }
    // Only these three must be present. Other safes in the save are not judged.
    for (const std::uint8_t safe : {ConstValue::SAFE_FREE, ConstValue::SAFE_GOLDEN, ConstValue::SAFE_MYSTERY}) {
        if (!game.Safes.contains(safe)) return "safe " + std::to_string(safe) + " is missing";
    }
    // 255 records pass and 256 do not: an 8-bit index wraps from 255 to 0 and would never reach
    // the end of 256.
    if (game.Missions.size() > MAX_RECORDS || game.DailyTasks.size() > MAX_RECORDS) return "it has too many missions";
    return std::nullopt;
}

}  // namespace ostrel
