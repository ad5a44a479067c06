#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/ui/Text.h"
#include "game/capos/EvolvePlan.h"
#include "game/capos/ManagerHandler.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// Evolves a capo to its next star. It sets the current star beside the next, shows a tile for each condition of the
// table, lets the player pick who pays for each tile that asks for another capo's cards, and evolves once every tile
// is met. Closing it takes no card.
class UpgradeStarUI : public Board, public Unique<UpgradeStarUI> {
public:
    void Open(int managerId);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateUI();
    void DrawTile(std::size_t row);
    void CapoConditionClick(std::size_t row);
    void ShowCandidates();
    void CapoEligibleClick(int capoId);
    void HideBoardCapoEligible();
    void UpgradeClick();
    ManagerModel& Capo() const { return *Manager.ManagerInfo; }

    ManagerHandler Manager;
    std::optional<EvolvePlan> plan_;
    std::size_t conditionSelectedIndex = NONE;
    // The height that the board rises to while the candidates are open, so that their board ends as far above the
    // screen's bottom on every screen.
    float EffectMoveY = 0;
    // Of each tile's list of candidates: whether all its rows show their reserved cards, since a pick elsewhere; else
    // the rows that do, which a pick in that list redrew. The others read 0 reserved, as the list was first drawn.
    std::vector<bool> listRedrawn_;
    std::vector<std::set<int>> rowsRedrawn_;
    static constexpr std::size_t NONE = 255;

    Child<Node> FromStarImages{this, "FromStarImages"}, ToStarImages{this, "ToStarImages"};
    Child<Text> FromMaxLevelText{this, "FromMaxLevelText"}, ToMaxLevelText{this, "ToMaxLevelText"};
    Child<Text> FromIncomeText{this, "FromIncomeText"}, ToIncomeText{this, "ToIncomeText"};
    Child<Text> FromFightPowerText{this, "FromFightPowerText"}, ToFightPowerText{this, "ToFightPowerText"};
    Child<Text> FromHPText{this, "FromHPText"}, ToHPText{this, "ToHPText"};
    Child<Node> CapoConditions{this, "CapoConditions"}, BoardCapoEligibleGO{this, "BoardCapoEligibleGO"};
    Child<Node> CapoEligiblePanel{this, "BoardCapoEligibleGO/CapoEligibleList/Content"};
    Child<Node> EvolveButton{this, "EvolveButton"}, MainBoardGO{this, "Frame"};
};

}  // namespace ostrel
