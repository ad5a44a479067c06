#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/ui/NumberField.h"
#include "engine/ui/Toggle.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// A developer's short cuts, shown only under --developer: jump to a rank, add diamonds, switch the tutorial off.
class CheatResourcePanelUI : public Board, public Unique<CheatResourcePanelUI> {
public:
    // What the fields hold, as a rank or an amount that may be given; none for anything else.
    static std::optional<std::uint8_t> ParseRank(std::string_view text, int maxRank);
    static std::optional<int> ParseDiamonds(std::string_view text);

private:
    void OnCreate() override;
    void RankValueChanged();
    void AddDiamondValueChange();

    Child<NumberField> RankIF{this, "RankField"}, AddDiamondIF{this, "DiamondField"};
    Child<Toggle> HideTutorialToggle{this, "HideTutorialToggle"};
};

}  // namespace ostrel
