/*
 * Wires the buttons of the feature column to the boards they open, and decides when the column and
 * its buttons show. Events of fights and the world mode, and calls from the upgrade board, each
 * set a flag, and Refresh turns the three flags into one visible state for the column. Rank
 * changes and a finished load run UpdateRank, which switches single buttons inside it, so a button
 * is seen only when both parts agree.
 */
#include "game/core/hud/GameFeaturesPanelUI.h"

#include "game/city/MapHandler.h"
#include "game/core/config/Config.h"
#include "game/core/dev/CheatResourcePanelUI.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/ui/ExclusiveContractPanelUI.h"
#include "game/shop/ui/FreeGiftPanelUI.h"
#include "game/shop/ui/LuckySpinPanel.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/PiggyBankUI.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(GameFeaturesPanelUI);

void GameFeaturesPanelUI::OnCreate() {
    Bind("ContractButton", [] {
        MapHandler::instance().SetActive(false, false);
        ExclusiveContractPanelUI::instance().Show();
    });
    // The shop's buttons show and hide themselves, each as its offer comes and goes.
    BindFeature("FreeGiftButton", [] { FreeGiftPanelUI::instance().Show(); });
    // Like the contract board, the spin board opens with the city map switched off; the other
    // offers leave the map as it is.
    BindFeature("LuckySpinButton", [] {
        MapHandler::instance().SetActive(false, false);
        LuckySpinPanel::instance().Show();
    });
    BindFeature("PiggyBankButton", [] { PiggyBankUI::instance().Show(); });
    BindFeature("CleanTheStreetPackButton", [] { CleanTheStreetPackUI::instance().Show(); });
    BindFeature("WeekendPackButton", [] { WeekendPackUI::instance().Show(); });

    WhileAlive(FightHandler::OnCreateFightEvent, [this](EFightType) {
        bInFight = true;
        Refresh();
    });
    WhileAlive(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) {
        // After a fight of the world mode the world map is still on screen.
        if (type == FT_CigarFight || type == FT_TakeBusiness) bInFight = false;
        Refresh();
    });
    WhileAlive(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] {
        bInWorld = true;
        Refresh();
    });
    WhileAlive(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] {
        // The fight flag falls here too, because a fight of the world mode sets it and the handler
        // for its end leaves it set.
        bInWorld = bInFight = false;
        Refresh();
    });
}

// The state owner learns as it comes alive whether a developer plays.
void GameFeaturesPanelUI::Start() {
    const bool developer = PersistData::instance().CheatResource;
    ShowButton("CheatResourceButton", developer);
    if (developer) Bind("CheatResourceButton", [] { CheatResourcePanelUI::instance().Show(); });
}

void GameFeaturesPanelUI::OnEnable() {
    WhileShown(GameHandler::OnUpdateRank, [this] { UpdateRank(); });
    WhileShown(PersistData::OnLoadDataComplete, [this] { UpdateRank(); });
}

void GameFeaturesPanelUI::SetActiveWhenUpgradeBussiness(bool bActive) {
    bActiveWhenUpgradeBusiness = bActive;
    Refresh();
}

void GameFeaturesPanelUI::UpdateRank() {
    const std::uint8_t r = SavedGame().RankId;
    const tagSystemConfig& S = Config::instance().m_SystemConfig;
    // The bound is inclusive: with a threshold of 3 the button is hidden at rank 2 and shown at
    // rank 3.
    ShowButton("ContractButton", r >= S.RankActiveExclusiveContract);
    ShowButton("CollectCashButton", r >= S.RankActiveCollectCash);
}

// A button that its feature has not put into the column yet is left out.
void GameFeaturesPanelUI::ShowButton(const char* name, bool shown) const {
    if (Node* button = column_->TryFind(name)) button->SetActive(shown);
}

void GameFeaturesPanelUI::BindFeature(const char* name, std::function<void()> open) {
    // The lookup is relative to the column, while Bind gets a path from this component, hence the
    // prefix.
    if (column_->TryFind(name))
        Bind(std::string("Column/") + name, [open = std::move(open)] {
            PlayClick();
            open();
        });
}

std::optional<Rect> GameFeaturesPanelUI::ShownBounds() const {
    std::optional<Rect> bounds;
    if (!column_->IsActive()) return bounds;
    for (const Node* button : column_->Children()) {
        // A hidden button must not count, or its rectangle would stretch the union over space
        // where nothing is seen.
        if (!button->IsActive()) continue;
        const Rect at = button->ScreenBounds();
        bounds = bounds ? bounds->Union(at) : at;
    }
    return bounds;
}

// Each cause has its own flag, so the end of one cannot reveal the column while another lasts:
// when the upgrade board closes during a fight, bInFight still hides it.
void GameFeaturesPanelUI::Refresh() { column_->SetActive(bActiveWhenUpgradeBusiness && !bInFight && !bInWorld); }

}  // namespace ostrel
