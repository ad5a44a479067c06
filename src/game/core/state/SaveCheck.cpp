#include "game/core/state/SaveCheck.h"

#include <algorithm>
#include <cmath>

#include "game/capos/ManagerConfig.h"
#include "game/city/RankConfig.h"

namespace ostrel {

namespace {
// Missions and tasks are walked with 8-bit indexes.
constexpr std::size_t MAX_RECORDS = 255;
}  // namespace

std::optional<std::string> FindNonsense(const GameDataModel& game) {
    if (!RankConfig::instance().m_Ranks.contains(game.RankId))
        return "rank " + std::to_string(game.RankId) + " is unknown";
    if (!std::isfinite(game.CurrentBalance) || !std::isfinite(game.CurrentCigar)) return "a balance is not a number";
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
    }
    if (game.Missions.size() > MAX_RECORDS || game.DailyTasks.size() > MAX_RECORDS) return "it has too many missions";
    return std::nullopt;
}

}  // namespace ostrel
