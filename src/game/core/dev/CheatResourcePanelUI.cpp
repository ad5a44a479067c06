#include "game/core/dev/CheatResourcePanelUI.h"

#include "game/city/RankConfig.h"
#include "game/core/config/Enums.h"
#include "game/core/dev/CheatInput.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/GameDataModel.h"
#include "game/core/state/PersistData.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

OSTREL_COMPONENT(CheatResourcePanelUI);

void CheatResourcePanelUI::OnCreate() {
    Bind("ConfirmRankButton", [this] { RankValueChanged(); });
    Bind("ConfirmDiamondButton", [this] { AddDiamondValueChange(); });
    Bind("ConfirmCardButton", [this] { AddCardValueChange(); });
    Bind("ConfirmCigarButton", [this] { AddCigarValueChange(); });
    Bind("ConfirmItemButton", [this] { AddItemValueChange(); });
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

void CheatResourcePanelUI::GrantTyped(const NumberField& field, const std::function<void(int)>& grant) {
    if (const std::optional<int> amount = CheatInput::ParseAmount(field.GetText())) {
        grant(*amount);
        Hide();
    }
}

void CheatResourcePanelUI::AddDiamondValueChange() {
    GrantTyped(*AddDiamondIF, [](int amount) { GameHandler::instance().AddDiamond(amount); });
}

// Every capo of the catalogue gets that many cards: the first of one not yet owned is the capo himself.
void CheatResourcePanelUI::AddCardValueChange() {
    GrantTyped(*AddCardIF, [](int amount) {
        std::vector<int> ids;
        for (const auto& [id, capo] : SavedGame().Managers) ids.push_back(id);
        for (const int id : ids) {
            if (GameHandler::instance().AddCapo(id, amount)) GameHandler::instance().AddCapo(id, amount - 1);
        }
    });
}

void CheatResourcePanelUI::AddCigarValueChange() {
    GrantTyped(*AddCigarIF, [](int amount) { GameHandler::instance().AddCigar(amount); });
}

// That many of every stash item: legendary shards, both keys, and each cash and cigar boost.
void CheatResourcePanelUI::AddItemValueChange() {
    GrantTyped(*AddItemIF, [](int amount) {
        GameHandler& game = GameHandler::instance();
        game.AddCapoShard(II_Shard_Legendary_Capo, amount);
        game.AddKey(II_Key_Golden, amount);
        game.AddKey(II_Key_Mystery, amount);
        for (int id = II_Cash_1Hour; id <= II_Cigar_30Minute; ++id) game.AddResource(id, amount);
    });
}

}  // namespace ostrel
