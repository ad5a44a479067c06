#pragma once

#include "engine/ui/Text.h"
#include "game/capos/ManagerHandler.h"

namespace ostrel {

// A card of the capo tab, with the marks that say whether the capo can level up or evolve, and whether it runs a
// business.
class ManagerUI : public Component {
public:
    void SetCapo(ManagerModel& capo);
    // The tutorial's hand bobs over the card until it is tapped.
    void ShowGuide();

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateMarks();
    void Open();

    ManagerHandler Manager;
    bool bShowGuide = false;
    Child<Node> NotifyUpgradeImage{this, "NotifyUpgradeImage"}, NotifyEvolveImage{this, "NotifyEvolveImage"};
    Child<Node> StateObject{this, "StateObject"}, GuideTutorialImage{this, "GuideTutorialImage"};
};

// The count on the capo tab's button of the capos that can level up now.
class NotifyCapoCanUpgradeUI : public Component {
    void OnCreate() override;
    void SetNotifyCapoCanUpgradeUI();

    // The parts of a Kit.Tab.
    Child<Node> NotifyCapoCanUpgradeGO{this, "Badge"};
    Child<Text> NotifyCapoCanUpgradeText{this, "BadgeText"};
};

}  // namespace ostrel
