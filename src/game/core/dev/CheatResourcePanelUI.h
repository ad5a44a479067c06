#pragma once

#include "engine/ui/NumberField.h"
#include "engine/ui/Toggle.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// A developer's short cuts, shown only under --developer: jump to a rank, add diamonds, cards of every capo, cigars and
// every stash item, switch the tutorial off.
class CheatResourcePanelUI : public Board, public Unique<CheatResourcePanelUI> {
    void OnCreate() override;
    void RankValueChanged();
    void AddDiamondValueChange();
    void AddCardValueChange();
    void AddCigarValueChange();
    void AddItemValueChange();

    Child<NumberField> RankIF{this, "RankField"}, AddDiamondIF{this, "DiamondField"}, AddCardIF{this, "CardField"},
        AddCigarIF{this, "CigarField"}, AddItemIF{this, "ItemField"};
    Child<Toggle> HideTutorialToggle{this, "HideTutorialToggle"};
};

}  // namespace ostrel
