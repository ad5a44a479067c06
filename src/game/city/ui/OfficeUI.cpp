/*
 * Connects the office's buttons to their boards and gathers three separate notices into one.
 * Button presses go out as static events, except for the login calendar, which is opened directly.
 * Notices come in from three sources; each handler stores its flag, sets its own badge and then
 * passes the combined state to GameHandler.
 */
#include "game/city/ui/OfficeUI.h"

#include "game/capos/FamilyCollectionController.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/progress/ui/LoginCalendarUI.h"

namespace ostrel {

OSTREL_COMPONENT(OfficeUI);

void OfficeUI::OnCreate() {
    Bind("StashButton", [this] { ShowStashPanel(); });
    Bind("VideoBoostButton", [this] { ShowVideoBoostPanel(); });
    Bind("LoginCalendarButton", [this] { ShowLoginCalendarPanel(); });
    Bind("FamilyCollectionButton", [this] { ShowFamilyCollectionPanel(); });
    WhileAlive(FamilyCollectionController::OnNotifyFamilyCollection,
               [this](bool bLevelUp) { NotifyFamilyCollection(bLevelUp); });
    WhileAlive(GameHandler::OnNotifyStash, [this](bool bNotify) { NotifyStash(bNotify); });
    WhileAlive(SceneMain::OnNotifyLoginCalendar, [this](bool bNotify) { NotifyLoginCalendar(bNotify); });
}

void OfficeUI::ShowStashPanel() {
    PlayClick();
    OnShowStash();
}

void OfficeUI::ShowVideoBoostPanel() {
    PlayClick();
    OnShowVideoBoost();
}

void OfficeUI::ShowLoginCalendarPanel() {
    PlayClick();
    LoginCalendarUI::instance().Show();
}

void OfficeUI::ShowFamilyCollectionPanel() {
    PlayClick();
    OnShowFamilyCollection();
}

// Lets other code ask for a stash refresh through the office, without knowing who listens to the
// event.
void OfficeUI::ReloadStashPanel() { OnReloadStash(); }

void OfficeUI::ShowItemDetailPanel(int itemId, double itemNum, bool bUse) { OnShowItemDetail(itemId, itemNum, bUse); }

void OfficeUI::NotifyStash(bool bNotify) {
    bNotiStash = bNotify;
    NotifyStashImage->SetActive(bNotify);
    NotifyOffice();
}

void OfficeUI::NotifyLoginCalendar(bool bNotify) {
    bNotiLoginCalendar = bNotify;
    NotifyLoginCalendarImage->SetActive(bNotify);
    NotifyOffice();
}

void OfficeUI::NotifyFamilyCollection(bool bLevelUp) {
    bNotiFamilyCollection = bLevelUp;
    NotifyFamilyCollectionImage->SetActive(bLevelUp);
    NotifyOffice();
}

// Sends the state of all three flags, not just the one that changed. If the stash and the calendar
// both wait and the stash is cleared, the result is still true. The flag must therefore be stored
// before this call.
void OfficeUI::NotifyOffice() { GameHandler::instance().NotifyOffice(IsNotified()); }

}  // namespace ostrel
