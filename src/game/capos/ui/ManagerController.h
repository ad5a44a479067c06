#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// The capo tab: the owned capos strongest first, then those still to be found, greyed. A card opens the capo's
// detail board; the tab also leads to the card exchange and counts the capos owned.
class ManagerController : public Component, public Unique<ManagerController> {
public:
    // Rebuilds the tab from the saved records. With the guide, the first owned capo at level 1 shows the tutorial's
    // hand.
    void LoadManagers(bool bShowGuideUpgradeCapo);
    void ShowUpgradeBoard(int managerId);
    void ShowUpgradeStarBoard(int managerId);
    void ShowExchangeCapoPanel();
    // The next or previous owned capo in the tab's order, round the ends.
    void ShowNeighborCapo(int capoId, bool bNext);

    // Owned capos by rarity, then level, both from the top; equals keep the roster's order.
    static std::vector<ManagerModel*> OwnedInOrder();
    // The owned capo after or before that one in that order, round the ends; 0 when none is owned.
    static int NeighborCapo(int capoId, bool bNext);

private:
    void OnCreate() override;
    void ShowExchangeEntry();

    Child<Node> OwnedGrid{this, "OwnedGrid"}, MissingGrid{this, "MissingGrid"}, ToBeFound{this, "ToBeFound"};
    Child<Node> ExchangeCapoButton{this, "ExchangeCapoButton"}, LockExchangeCapoButton{this, "LockExchangeCapoButton"};
    Child<Text> LockExchangeCapoRankText{this, "LockExchangeCapoRankText"},
        OwnNumberCapoText{this, "OwnNumberCapoText"};
};

}  // namespace ostrel
