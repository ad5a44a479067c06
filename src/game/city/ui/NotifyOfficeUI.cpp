/*
 * Joins two conditions into one badge: something waits in the office, and the office tab is
 * unlocked. Events about either condition, and the end of loading, lead to Notify, which works out
 * both afresh.
 */
#include "game/city/ui/NotifyOfficeUI.h"

#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(NotifyOfficeUI);

void NotifyOfficeUI::OnCreate() {
    WhileAlive(GameHandler::OnHandleNotifyOffice, [this](bool bNotify) { Notify(bNotify); });
    WhileAlive(GameHandler::OnHandleBottomUnlock, [this] { Notify(bNotify_); });
    WhileAlive(PersistData::OnLoadDataComplete, [this] { Notify(bNotify_); });
}

void NotifyOfficeUI::Notify(bool bNotify) {
    bNotify_ = bNotify;
    const std::vector<std::uint8_t>& unlocked = SavedGame().ListBottomUnlock;
    // The saved list may be too short to have an entry for the office, which then counts as
    // locked.
    const bool open = BP_Office < static_cast<int>(unlocked.size()) && unlocked[BP_Office] != 0;
    NotifyGO->SetActive(bNotify && open);
}

}  // namespace ostrel
