#pragma once

#include <functional>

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
    // Runs the grant with the amount typed into the field and closes the panel; text that is no amount does nothing.
    void GrantTyped(const NumberField& field, const std::function<void(int)>& grant);

    Child<NumberField> RankIF{this, "RankField"}, AddDiamondIF{this, "DiamondField"}, AddCardIF{this, "CardField"},
        AddCigarIF{this, "CigarField"}, AddItemIF{this, "ItemField"};
    Child<Toggle> HideTutorialToggle{this, "HideTutorialToggle"};
};

}  // namespace ostrel
