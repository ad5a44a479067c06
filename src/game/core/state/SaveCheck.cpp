#include "game/core/state/SaveCheck.h"

#include <algorithm>
#include <cmath>

#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessConfig.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstValue.h"

namespace ostrel {

namespace {
// Missions and tasks are walked with 8-bit indexes.
constexpr std::size_t MAX_RECORDS = 255;
}  // namespace

std::optional<std::string> FindNonsense(const GameDataModel& game) {
    if (!RankConfig::instance().m_Ranks.contains(game.RankId))
        return "rank " + std::to_string(game.RankId) + " is unknown";
    if (!std::isfinite(game.CurrentBalance) || !std::isfinite(game.CurrentCigar)) return "a balance is not a number";
    if (game.CurrentBalance < 0 || game.CurrentCigar < 0 || game.CurrentDiamond < 0) return "a balance is below zero";
    const auto& catalogue = ManagerConfig::instance().m_Managers;
    for (const auto& [id, capo] : game.Managers) {
        if (capo.ManagerId != id || std::ranges::find(catalogue, id, &tagManagerConfig::ManagerId) == catalogue.end())
            return "capo " + std::to_string(id) + " is unknown";
    }
    for (const BusinessModel& business : game.Businesses) {
        if (business.ManagerId >= 1 && !game.Managers.contains(business.ManagerId))
            return "business " + std::to_string(business.Id) + " has capo " + std::to_string(business.ManagerId) +
                   ", who is unknown";
        if (!std::isfinite(business.ProfitStorage)) return "a business's profit is not a number";
        // A cycle lasts TimerInSeconds times TimeCrunchRatio: one of no time pays without end.
        const double cycle = static_cast<double>(business.TimerInSeconds) * business.TimeCrunchRatio;
        if (!(cycle > 0) || !std::isfinite(cycle))
            return "business " + std::to_string(business.Id) + " has a cycle of no time";
        for (const double amount : {business.BuyCost, business.BaseCost, business.BaseProfit, business.ProfitMultiplier,
                                    static_cast<double>(business.CostMultiplier)}) {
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
        for (const int id : *squad) {
            if (id > 0 && !game.Managers.contains(id))
                return "a squad holds capo " + std::to_string(id) + ", who is unknown";
        }
    }
    for (const std::uint8_t safe : {ConstValue::SAFE_FREE, ConstValue::SAFE_GOLDEN, ConstValue::SAFE_MYSTERY}) {
        if (!game.Safes.contains(safe)) return "safe " + std::to_string(safe) + " is missing";
    }
    if (game.Missions.size() > MAX_RECORDS || game.DailyTasks.size() > MAX_RECORDS) return "it has too many missions";
    return std::nullopt;
}

}  // namespace ostrel
