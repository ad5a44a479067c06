#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

// The mission bar over the street: a tile for each active mission under a count of those claimed, or the button that
// leads to the next street once all are. It hides itself while the street is out of sight.
class MissionUI : public Component, public Unique<MissionUI> {
public:
    // Whether the player is looking at the street, with no board of a building over the bar.
    bool IsInView() const;
    // The tile that the guide arrow points at; the row itself while it is empty.
    const Node& FirstTile() const;
    // The Go button of the prestige board, when it was opened to leave for the next street.
    void GotoNewStreet();

    // The prestige board should open: to show what the next street pays, or with the way there.
    static inline StaticEvent<bool /*bGoToNewStreet*/> OnShowPrestigeReward;

private:
    void OnCreate() override;
    void Update() override;
    void CreateUI(bool bLoadInOpenApplication);
    void UpdateCounter();
    void UpdateOnlyMissionChange(int missionId);
    void UpdateVisibility();
    bool IsStreetShown() const;

    Child<Node> BarGO{this, "Bar"}, MissionPanel{this, "MissionPanel"}, ActiveMissionPanel{this, "Tiles"};
    Child<Node> MainMissionProgressGO{this, "Counter"}, PrestigeRewardButton{this, "PrestigeRewardButton"};
    Child<Node> NewStreetPanel{this, "NewStreetPanel"}, NewStreetButton{this, "NewStreetButton"};
    Child<Image> MainMissionProgressImage{this, "Counter/Fill"};
    Child<Text> MainMissionProgressText{this, "Counter/BarText"};
    Tween TweenNewStreetButton;
    bool inFight_ = false, inWorld_ = false, streetShown_ = true;
};

}  // namespace ostrel
