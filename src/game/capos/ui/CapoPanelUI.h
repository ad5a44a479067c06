#pragma once

#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The world mode's squad: every owned capo with its health and boosted power, strongest first, and how many are
// still standing. It slides up from below.
class CapoPanelUI : public Board, public Unique<CapoPanelUI> {
    void OnShow() override;
    // After a heal or a revival, in the order of the boosted power.
    void ReloadCapo();
    void Fill(bool boosted);

    Child<Node> ContentTransf{this, "CapoList/Content"};
    Child<Text> CapoNumText{this, "CapoNumText"};
};

}  // namespace ostrel
