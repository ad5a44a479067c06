#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// The current street's businesses, each with the capo level that automates it. The developer's tools open it. It is
// made afresh from its prefab once it has closed, rows and all.
class RankBuildingInfoPopup : public Board, public Unique<RankBuildingInfoPopup> {
private:
    void OnShow() override;
    // One row, for the business at that place of the street.
    void OnInit(Node& row, int buildIndex);

    Child<Node> content_{this, "Content"};
};

}  // namespace ostrel
