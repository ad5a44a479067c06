/*
 * Counts the boost down in memory and keeps the multiplier and state in step with it.
 * AddTimerBoost alone writes the end stamp, from which Init works out the remaining time after a
 * restart. Additions and expiry both recalculate the total profit and notify listeners.
 */
#include "game/shop/VideoBoostController.h"

#include "engine/runtime/Time.h"
#include "game/city/BusinessManager.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/shop/AnalysticManager.h"

namespace ostrel {

void VideoBoostController::Init() {
    fTimerBoost =
        (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_VIDEO_BOOST, TimeUtil::FirstTime()) - TimeUtil::Now())
            .TotalSeconds();
    if (fTimerBoost <= 0) {
        boostState = 0;
        BoostMultiplier = 1;
        fTimerBoost = 0;
        return;
    }
    // A stamp beyond the cap (the clock was set back) is taken as it stands.
    boostState = fTimerBoost < MAX_TIME_BOOST ? 1 : 2;
    BoostMultiplier = 2;
}

void VideoBoostController::Update() {
    if (fTimerBoost > 0) {
        BoostMultiplier = 2;
        boostState = fTimerBoost == MAX_TIME_BOOST ? 2 : 1;
        fTimerBoost -= Time::DeltaTime();
    } else if (boostState != 0) {
        // The state test above makes the expiry run once. State and multiplier are reset before
        // the recalculation and the event, so that both find the boost already off.
        boostState = 0;
        BoostMultiplier = 1;
        BusinessManager::instance().UpdateTotalProfitPerSecond();
        OnNotifyVideoBoost();
    }
}

void VideoBoostController::AddTimerBoost(int timeInSecond) {
    fTimerBoost += timeInSecond;
    // With 39600 seconds left, a video's 7200 make 46800, which is cut to 43200.
    if (fTimerBoost > MAX_TIME_BOOST) {
        fTimerBoost = MAX_TIME_BOOST;
        boostState = 2;
    } else {
        boostState = 1;
    }
    BoostMultiplier = 2;
    OnNotifyVideoBoost();
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    // Written after the cap has been applied, so the stored end matches the time left in memory.
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_VIDEO_BOOST, TimeUtil::Now().AddSeconds(fTimerBoost));
}

Routine VideoBoostController::WatchVideoDone() {
    co_await Yielders::Get(0.1f);
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    instance().AddTimerBoost(static_cast<int>(TIME_PER_VIDEO));
    AnalysticManager::instance().WatchVideo("BoostCash");
}

}  // namespace ostrel
