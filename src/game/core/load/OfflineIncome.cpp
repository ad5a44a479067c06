/*
 * Works out how long the game was closed, adds the income of that time to the businesses' stored
 * profit and returns the figures for the welcome-back board. The rank, capo and skill factors are
 * gathered here, while the counting is left to the overload that takes the records. The saved time
 * stamp is read but not moved, so a second call before the next save would pay the same time
 * again.
 */
#include "game/core/load/OfflineIncome.h"

#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/load/IdleCash.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OfflineIncome PayOfflineIncome() {
    const GameDataModel& game = SavedGame();
    OfflineIncome income;
    income.totalCapoUnlock = PersistData::instance().GetTotalCapoUnlock();
    const DateTime boostEnd = TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_VIDEO_BOOST, TimeUtil::FirstTime());
    // Three unlocked capos give a cap of 3 * 1800 = 5400 seconds; with none, the cap and the idle
    // time are 0.
    const AwayTime away = MeasureAwayTime(game.TimeStamp, TimeUtil::Now(), boostEnd, income.totalCapoUnlock);
    income.diffInSeconds = away.idle;
    income.maxIdleTimeInSeconds = away.cap;
    income.totalIdleAmount = CalculateIdleCash(away.idle, away.boost);
    return income;
}

double CalculateIdleCash(double idleTime, double offlineTimeVideoBoost) {
    const ManagerCalculator& calculator = ManagerCalculator::instance();
    IdleRates rates;
    rates.rankMultiplier = GameHandler::instance().GetRankIncomeMultiplier();
    rates.capoMultiplier = [&calculator](const ManagerModel& capo) {
        return calculator.GetIncomeMultiplier(capo.Level, capo.Star, capo.RarityType);
    };
    rates.incomeSkill = [&calculator](const ManagerModel& capo, std::uint8_t slot) {
        const SkillBase* skill = SkillManager::instance().GetSkill(SID_INCREASE_INCOME);
        // A factor of 1 leaves the profit as it is.
        if (!skill) return 1.0;
        return skill->GetValue(calculator.GetLevelOfSkill(slot, capo.Level, capo.RarityType), capo.RarityType);
    };
    GameDataModel& game = SavedGame();
    return CalculateIdleCash(game.Businesses, game.Managers, idleTime, offlineTimeVideoBoost, rates);
}

}  // namespace ostrel
