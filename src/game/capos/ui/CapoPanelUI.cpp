/*
 * Lists the unlocked capos of the save as cards and counts those still standing. Opening the board
 * fills it in order of plain fight power, while the world controller's reload event fills it again
 * by boosted power. Each fill rebuilds the list from the saved records.
 */
#include "game/capos/ui/CapoPanelUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/world/ConquerTheWorldController.h"
#include "game/world/ui/SquadCapoDetailUI.h"

namespace ostrel {

OSTREL_COMPONENT(CapoPanelUI);

void CapoPanelUI::OnShow() {
    WhileShown(ConquerTheWorldController::OnHandleReloadCapos, [this] { ReloadCapo(); });
    Fill(false);
}

void CapoPanelUI::ReloadCapo() { Fill(true); }

void CapoPanelUI::Fill(bool boosted) {
    std::vector<ManagerModel*> squad;
    for (auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked) squad.push_back(&capo);
    }
    const auto power = [boosted](const ManagerModel* capo) {
        const float plain = static_cast<float>(ManagerCalculator::instance().GetFightPower(*capo));
        // With a plain power of 200 and a ratio of 0.25, the boosted order ranks him at 250.
        return boosted ? (1 + capo->CurAddRatioFightPower_CTW) * plain : plain;
    };
    // The stable sort keeps capos of equal power in the order of the saved roster.
    std::ranges::stable_sort(squad, std::greater(), power);
    ContentTransf->DestroyChildren();
    int down = 0;
    for (ManagerModel* capo : squad) {
        const bool died = capo->CurRatioHP_ConquerTheWorld == 0;
        // A capo with no health left adds one here, so five owned with two down read 3/5.
        down += died;
        CapoInCTW_UI& card = Instantiate<CapoInCTW_UI>("Prefabs/World/SquadCard", ContentTransf);
        card.GetNode().SetName("Capo_" + std::to_string(capo->ManagerId));
        card.SetInfo(capo->ManagerId);
    }
    const int total = static_cast<int>(squad.size());
    CapoNumText->SetText("Capo : " + std::to_string(total - down) + "/" + std::to_string(total));
}

}  // namespace ostrel
