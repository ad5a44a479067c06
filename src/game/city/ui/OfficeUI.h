#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

// The office tab: the doors to the stash, the family collections, the video boost and the login calendar, with a badge
// on each one behind which something waits. The boards behind the doors open on its events.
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
    // Whether any door has something waiting.
    bool IsNotified() const { return bNotiFamilyCollection || bNotiStash || bNotiLoginCalendar; }

    static inline StaticEvent<> OnShowStash, OnReloadStash, OnShowVideoBoost, OnShowFamilyCollection;
    // The item, how many, and whether it can be used from there.
    static inline StaticEvent<int, double, bool> OnShowItemDetail;

private:
    void OnCreate() override;
    void NotifyOffice();

    Child<Node> NotifyStashImage{this, "StashButton/Badge"};
    Child<Node> NotifyLoginCalendarImage{this, "LoginCalendarButton/Badge"};
    Child<Node> NotifyFamilyCollectionImage{this, "FamilyCollectionButton/Badge"};
    bool bNotiFamilyCollection = false, bNotiStash = false, bNotiLoginCalendar = false;
};

}  // namespace ostrel
