/*
 * Decides whether the pack is on offer each time the midnight timer runs out, and stores the
 * answer in the preferences. Init restores the last answer and the timer; if midnight passed while
 * the game was closed, the first Update decides anew.
 */
#include "game/shop/WeekendPackController.h"

#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/Enums.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/PlayerRole.h"
#include "platform/Preferences.h"

namespace ostrel {

void WeekendPackController::Init() {
    PackItems = {{II_Shard_Legendary_Capo, 180}, {II_Key_Mystery, 15}, {II_Diamond, 250}, {810, 1}, {807, 1}};
    validShow = Prefs().GetInt(ConstKeyPrefs::ACTIVE_WEEKEND_SALE_PACK, 0);
    ReadTimer();
}

void WeekendPackController::Update() {
    if (TickTimer()) SetTimerWaitRefresh();
}

void WeekendPackController::SetTimerWaitRefresh() {
    // Arming also clears bRefresh, without which the next midnight would go unreported.
    ArmTimerToMidnight();
    const Weekday day = TimeUtil::Now().DayOfWeek();
    validShow = (day == Weekday::Sunday || day == Weekday::Thursday) && PlayerRole::instance().GetDayPlay() >= 2;
    OnNotifyActivePack(validShow == 1);
    Prefs().SetInt(ConstKeyPrefs::ACTIVE_WEEKEND_SALE_PACK, validShow);
}

}  // namespace ostrel
