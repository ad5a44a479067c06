#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

// The office tab: the doors to the stash, the family collections, the video boost and the login calendar, with a badge
// on each one behind which something waits.
class OfficeUI : public Component, public Unique<OfficeUI> {
public:
    void ShowStashPanel();
    void ShowVideoBoostPanel();
    void ShowLoginCalendarPanel();
    void ShowFamilyCollectionPanel();
    void ReloadStashPanel();
    void ShowItemDetailPanel(int itemId, double itemNum, bool bUse);

    void NotifyStash(bool bNotify);
    void NotifyLoginCalendar(bool bNotify);
    void NotifyFamilyCollection(bool bLevelUp);

private:
    void OnCreate() override;
    void NotifyOffice();

    Child<Node> NotifyStashImage{this, "StashButton/Badge"};
    Child<Node> NotifyLoginCalendarImage{this, "LoginCalendarButton/Badge"};
    Child<Node> NotifyFamilyCollectionImage{this, "FamilyCollectionButton/Badge"};
};

}  // namespace ostrel
