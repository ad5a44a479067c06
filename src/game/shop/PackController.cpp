/*
 * Keeps a countdown to a stored end stamp and pays a pack by rewriting a reward row before
 * claiming it. A derived class reads the timer once, ticks it each frame and arms it again when
 * the tick returns true; bRefresh limits that answer to one per arming.
 */
#include "game/shop/PackController.h"

#include "engine/runtime/Time.h"
#include "game/core/config/Config.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

void PackController::ReadTimer() {
    bRefresh = false;
    fTimerWaitRefresh = (TimeUtil::ReadTimeStamp(stampKey_, TimeUtil::FirstTime()) - TimeUtil::Now()).TotalSeconds();
}

void PackController::ArmTimerToMidnight() {
    bRefresh = false;
    const DateTime now = TimeUtil::Now();
    // A day has 86400 seconds: at 23:00:00 the time of day is 82800, which leaves 3600.
    fTimerWaitRefresh = 86400 - now.TimeOfDay().TotalSeconds();
    TimeUtil::WriteTimeStamp(stampKey_, now.AddSeconds(fTimerWaitRefresh));
}

bool PackController::TickTimer() {
    if (fTimerWaitRefresh > 0) {
        fTimerWaitRefresh -= Time::DeltaTime();
        return false;
    }
    if (bRefresh) return false;
    bRefresh = true;
    return true;
}

void PackController::ClaimPack() const {
    auto& rewards = Config::instance().m_RewardConfig.m_RewardMap;
    const auto row = rewards.find(rewardRow_);
    if (row != rewards.end()) {
        // Emptied first, or a second claim would add the contents on top of those already in the
        // row.
        row->second.RewardItemVec.clear();
        for (const tagResourceItem& item : PackItems)
            row->second.RewardItemVec.push_back({item.ItemId, double(item.ItemNum)});
    }
    GameHandler::instance().ClaimReward(rewardRow_, 0, true, 1);
}

}  // namespace ostrel
