/*
 * Fills the pack's contents and keeps its daily count, announcing the count after a purchase and
 * after the midnight renewal.
 */
#include "game/shop/CleanTheStreetPackController.h"

#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/Enums.h"
#include "platform/Preferences.h"

namespace ostrel {

void CleanTheStreetPackController::Init() {
    PackItems = {{II_Shard_Legendary_Capo, 60}, {II_Key_Mystery, 5}, {II_Diamond, 100}, {808, 1}};
    ReadTimer();
    Prefs().GetInt(ConstKeyPrefs::NUMBER_PACK_CLEAN_STREET_PER_DAY, MAX_PACK_CLEAN_THE_STREET_PER_DAY);
    numberPackRemain = MAX_PACK_CLEAN_THE_STREET_PER_DAY;
}

void CleanTheStreetPackController::Update() {
    // A full count has nothing to renew, so the timer is not ticked.
    if (numberPackRemain == MAX_PACK_CLEAN_THE_STREET_PER_DAY) return;
    if (TickTimer()) SetTimerWaitRefresh();
}

// The new count is set and stored before listeners are told, so a listener that reads the field or
// the preference finds the renewed value.
void CleanTheStreetPackController::SetTimerWaitRefresh() {
    ArmTimerToMidnight();
    numberPackRemain = MAX_PACK_CLEAN_THE_STREET_PER_DAY;
    Prefs().SetInt(ConstKeyPrefs::NUMBER_PACK_CLEAN_STREET_PER_DAY, numberPackRemain);
    OnNotifyChangeNumberPack(numberPackRemain);
}

void CleanTheStreetPackController::PurchaseSuccess() {
    ClaimPack();
    OnNotifyChangeNumberPack(numberPackRemain);
}

}  // namespace ostrel
