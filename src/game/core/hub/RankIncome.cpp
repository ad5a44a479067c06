#include <array>
#include <cmath>

#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

namespace {
// Of the ranks from 1; beyond them each rank earns about 1.8 times the one before.
constexpr std::array<int, 14> RANK_INCOME_MULTIPLIERS{1, 2, 4, 8, 12, 20, 50, 80, 120, 200, 400, 800, 1600, 3200};
constexpr double GROWTH_BEYOND_LIST = static_cast<double>(1.804f);
}  // namespace

double GameHandler::GetRankIncomeMultiplier(std::uint8_t rank) const {
    if (rank == 0) return 1;
    if (rank <= RANK_INCOME_MULTIPLIERS.size()) return RANK_INCOME_MULTIPLIERS[rank - 1];
    const int beyond = rank - static_cast<int>(RANK_INCOME_MULTIPLIERS.size());
    return std::trunc(std::pow(GROWTH_BEYOND_LIST, beyond) * RANK_INCOME_MULTIPLIERS.back());
}

double GameHandler::GetRankIncomeMultiplier() const { return GetRankIncomeMultiplier(SavedGame().RankId); }

}  // namespace ostrel
