/*
 * Fills the capo tab from the save and leads from it to the upgrade, star and exchange boards. The
 * game UI's event triggers a full rebuild, as do other boards after a change to the roster.
 * OwnedInOrder supplies the order both for the grid and for stepping to a neighbour, so the detail
 * board browses capos in the order the player sees. Nothing about the order is cached; it is
 * computed anew on each call.
 */
#include "game/capos/ui/ManagerController.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "game/capos/ui/CardExchangeUI.h"
#include "game/capos/ui/ManagerUI.h"
#include "game/capos/ui/UpgradeManagerUI.h"
#include "game/capos/ui/UpgradeStarUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hud/GameUI.h"

namespace ostrel {

OSTREL_COMPONENT(ManagerController);

namespace {

constexpr int COLUMNS = 4;

}  // namespace

void ManagerController::OnCreate() {
    Bind("ExchangeCapoButton", [this] { ShowExchangeCapoPanel(); });
    // A tap on the locked entry makes only the click sound.
    Bind("LockExchangeCapoButton", [] { PlayClick(); });
    WhileAlive(GameUI::OnShowCapoTab, [this](bool bShowGuide) { LoadManagers(bShowGuide); });
}

std::vector<ManagerModel*> ManagerController::OwnedInOrder() {
    std::vector<ManagerModel*> owned;
    for (auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked) owned.push_back(&capo);
    }
    std::ranges::stable_sort(owned, [](const ManagerModel* a, const ManagerModel* b) {
        // Rarity decides first and level only breaks ties, so a rarer capo at level 1 comes before
        // a commoner one at level 50.
        return a->RarityType != b->RarityType ? a->RarityType > b->RarityType : a->Level > b->Level;
    });
    return owned;
}

void ManagerController::LoadManagers(bool bShowGuideUpgradeCapo) {
    ShowExchangeEntry();
    OwnedGrid->DestroyChildren();
    MissingGrid->DestroyChildren();
    const std::vector<ManagerModel*> owned = OwnedInOrder();
    // Stays null when no guide is asked for or no owned capo is at level 1, and then no card
    // matches it below.
    ManagerModel* guided = nullptr;
    if (bShowGuideUpgradeCapo) {
        // The search follows the sorted order, so among several capos at level 1 the rarest gets
        // the hand.
        const auto first = std::ranges::find(owned, 1, &ManagerModel::Level);
        if (first != owned.end()) guided = *first;
    }
    for (ManagerModel* capo : owned) {
        auto& card = Instantiate<ManagerUI>("Prefabs/Capos/RosterCard", OwnedGrid);
        card.SetCapo(*capo);
        if (capo == guided) card.ShowGuide();
    }
    // The last row is filled out with empty places, and a blank row follows it.
    for (int cell = static_cast<int>(owned.size()); cell % COLUMNS != 0; ++cell) {
        Instantiate("Prefabs/Capos/EmptyCell", OwnedGrid);
    }
    for (int cell = 0; cell < COLUMNS; ++cell) Instantiate("Prefabs/Capos/EmptyCell", OwnedGrid);
    std::vector<ManagerModel*> missing;
    for (auto& [id, capo] : SavedGame().Managers) {
        if (!capo.Unlocked) missing.push_back(&capo);
    }
    // The missing capos run the other way, from the lowest rarity up, with equals in roster order.
    std::ranges::stable_sort(missing, std::less(), &ManagerModel::RarityType);
    for (ManagerModel* capo : missing) Instantiate<ManagerUI>("Prefabs/Capos/RosterCard", MissingGrid).SetCapo(*capo);
    // The builder captures nothing and asks for the totals when it runs, so the numbers are those
    // of that moment.
    OwnNumberCapoText->SetBuilder([] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_own), ": ",
                                     PersistData::instance().GetTotalCapoUnlock(), "/",
                                     PersistData::instance().GetTotalCapo());
    });
}

void ManagerController::ShowExchangeEntry() {
    const std::uint8_t rank = Config::instance().m_SystemConfig.RankActiveExchangeCapo;
    // Reaching the configured rank is enough: with a rank of 5 required, 4 is locked and 5 is
    // open. Exactly one of the two buttons is shown.
    const bool locked = SavedGame().RankId < rank;
    ExchangeCapoButton->SetActive(!locked);
    LockExchangeCapoButton->SetActive(locked);
    LockExchangeCapoButton->SetGrey(locked);
    LockExchangeCapoRankText->SetBuilder(
        [rank] { return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", rank); });
}

void ManagerController::ShowUpgradeBoard(int managerId) {
    UpgradeManagerUI::instance().Open(managerId, ConstValue::CAPO_PARENT_PANEL);
}

void ManagerController::ShowUpgradeStarBoard(int managerId) { UpgradeStarUI::instance().Open(managerId); }

void ManagerController::ShowExchangeCapoPanel() {
    PlayClick();
    ExchangeCapoPanelUI::instance().Show();
}

int ManagerController::NeighborCapo(int capoId, bool bNext) {
    const std::vector<ManagerModel*> owned = OwnedInOrder();
    if (owned.empty()) return 0;
    const auto at = std::ranges::find(owned, capoId, &ManagerModel::ManagerId);
    const auto size = static_cast<std::ptrdiff_t>(owned.size());
    // An id that isn't among the owned counts as the first place, so a step back from it leads to
    // the last capo.
    const std::ptrdiff_t index = at == owned.end() ? 0 : at - owned.begin();
    // Going back adds size - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: from index 0 of 5, back gives 4, and from 4, forward gives 0. A single owned capo
    // is his own neighbour.
    return owned[(index + (bNext ? 1 : size - 1)) % size]->ManagerId;
}

void ManagerController::ShowNeighborCapo(int capoId, bool bNext) {
    // With no capo owned the neighbour is 0 and no board opens.
    if (const int neighbour = NeighborCapo(capoId, bNext); neighbour > 0) ShowUpgradeBoard(neighbour);
}

}  // namespace ostrel
