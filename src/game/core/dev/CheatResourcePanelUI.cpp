#include "game/core/dev/CheatResourcePanelUI.h"

#include "game/city/RankConfig.h"
#include "game/core/dev/CheatInput.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

OSTREL_COMPONENT(CheatResourcePanelUI);

void CheatResourcePanelUI::OnCreate() {
    Bind("ConfirmRankButton", [this] { RankValueChanged(); });
    Bind("ConfirmDiamondButton", [this] { AddDiamondValueChange(); });
    WhileAlive(HideTutorialToggle->OnChanged, [](bool on) { TutorialController::instance().CheatHideTutorial(on); });
}

void CheatResourcePanelUI::RankValueChanged() {
    if (const auto rank = CheatInput::ParseRank(RankIF->GetText(), RankConfig::instance().m_MaxRank)) {
        GameHandler::instance().CheatPrestige(*rank);
        // The fight tab opens with a mission of the first street, which the jump skips.
        const std::vector<std::uint8_t>& tabs = SavedGame().ListBottomUnlock;
        if (tabs.size() <= BP_Fight || tabs[BP_Fight] == 0) GameHandler::instance().HandleUnlockBottomFightButton();
        Hide();
    }
}

void CheatResourcePanelUI::AddDiamondValueChange() {
    if (const auto amount = CheatInput::ParseDiamonds(AddDiamondIF->GetText())) {
        GameHandler::instance().AddDiamond(*amount);
        Hide();
    }
}

}  // namespace ostrel
