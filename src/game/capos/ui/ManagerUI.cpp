/*
 * Draws a capo's card and the capo tab's badge, and keeps their marks in step with the game's
 * events. SetCapo hands a card its model, which stays referenced and is read again at each
 * refresh. From then on upgrade and cigar events lead to UpdateMarks, while a tap leads through
 * Open to the upgrade board. The badge holds no capo of its own: it recounts the saved ones
 * whenever cigars change or a safe notice arrives.
 */
#include "game/capos/ui/ManagerUI.h"

#include "engine/tween/Tween.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/capos/ui/ManagerController.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/safes/SafeController.h"

namespace ostrel {

OSTREL_COMPONENT(ManagerUI);
OSTREL_COMPONENT(NotifyCapoCanUpgradeUI);

void ManagerUI::OnCreate() {
    Bind("", [this] { Open(); });
}

void ManagerUI::SetCapo(ManagerModel& capo) {
    Manager.ManagerInfo = &capo;
    GetNode().SetName("Capo_" + std::to_string(capo.ManagerId));
    CapoCard::Fill(GetNode(), capo);
    UpdateMarks();
}

void ManagerUI::OnEnable() {
    WhileShown(ManagerHandler::OnHandleUpgradeManager, [this](int managerId, bool, bool) {
        // An upgrade of another capo leaves this card's contents alone, yet its marks are still
        // worked out again below.
        if (Manager.ManagerInfo && managerId == Manager.ManagerInfo->ManagerId)
            CapoCard::Fill(GetNode(), *Manager.ManagerInfo);
        UpdateMarks();
    });
    WhileShown(GameHandler::OnUpdateCigar, [this] { UpdateMarks(); });
    // A card enabled before SetCapo has nothing to draw yet; SetCapo draws the marks itself.
    if (Manager.ManagerInfo) UpdateMarks();
}

void ManagerUI::UpdateMarks() {
    const ManagerModel* capo = Manager.ManagerInfo;
    const bool owned = capo && capo->Unlocked;
    NotifyUpgradeImage->SetActive(owned && ManagerCalculator::instance().CanUpgrade(*capo));
    NotifyEvolveImage->SetActive(owned && capo->NotifyEvolve);
    StateObject->SetActive(owned && Manager.ManagerWorkingInBusiness() > 0);
    GuideTutorialImage->SetActive(bShowGuide);
}

void ManagerUI::ShowGuide() {
    bShowGuide = true;
    GuideTutorialImage->SetActive(true);
    const float y = GuideTutorialImage->Position().y;
    // The bobbing has no end of its own: Open kills it when the card is tapped.
    Tween::MoveY(GuideTutorialImage, y + 20, 0.32f).SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void ManagerUI::Open() {
    PlayClick();
    ManagerController::instance().ShowUpgradeBoard(Manager.ManagerInfo->ManagerId);
    if (bShowGuide) {
        bShowGuide = false;
        Tween::KillAll(GuideTutorialImage);
        GuideTutorialImage->SetActive(false);
    }
}

void NotifyCapoCanUpgradeUI::OnCreate() {
    WhileAlive(GameHandler::OnUpdateCigar, [this] { SetNotifyCapoCanUpgradeUI(); });
    WhileAlive(SafeController::OnHandleNotifyOpenSafe, [this] { SetNotifyCapoCanUpgradeUI(); });
    SetNotifyCapoCanUpgradeUI();
}

void NotifyCapoCanUpgradeUI::SetNotifyCapoCanUpgradeUI() {
    int count = 0;
    // Without saved data the count stays 0, which hides the badge.
    if (PersistData::Exists()) {
        for (const auto& [id, capo] : SavedGame().Managers)
            count += capo.Unlocked && ManagerCalculator::instance().CanUpgrade(capo);
    }
    NotifyCapoCanUpgradeGO->SetActive(count > 0);
    NotifyCapoCanUpgradeText->SetText(std::to_string(count));
}

}  // namespace ostrel
