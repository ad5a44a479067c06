#include "game/capos/ui/CapoPanelUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/NumberFormat.h"
#include "game/world/ConquerTheWorldController.h"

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
        return boosted ? (1 + capo->CurAddRatioFightPower_CTW) * plain : plain;
    };
    std::ranges::stable_sort(squad, std::greater(), power);
    ContentTransf->DestroyChildren();
    int down = 0;
    for (ManagerModel* capo : squad) {
        const bool died = capo->CurRatioHP_ConquerTheWorld == 0;
        down += died;
        Node& card = Instantiate("Prefabs/Capos/SquadCard", ContentTransf);
        card.SetName("Capo_" + std::to_string(capo->ManagerId));
        CapoCard::Fill(card.Find("Card"), *capo);
        card.Find<Image>("HP/Fill").SetFillAmount(std::max(capo->CurRatioHP_ConquerTheWorld, 0.f));
        card.Find("DiedGO").SetActive(died);
        card.Find<Text>("FightPowerText").SetText(NumberFormat::Default(CapoCard::ShownFightPower(*capo, true)));
        const int id = capo->ManagerId;
        card.Get<Button>().OnClick(this,
                                   [id, died] { ConquerTheWorldController::instance().ShowDetailCapo(id, died); });
    }
    const int total = static_cast<int>(squad.size());
    CapoNumText->SetText("Capo : " + std::to_string(total - down) + "/" + std::to_string(total));
}

}  // namespace ostrel
