/*
 * Shows a capo as a tile that the player taps to put him in a fight's line-up or take him out. The
 * handler on the tile holds the capo, the fight type and the selected flag, and the view on the
 * same node draws them. A tap goes from the view to CapoClick, which tells FightHandler and then
 * raises the touch event, on which the listening tiles redraw.
 */
#include "game/capos/ui/CapoInSVUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/fights/FightHandler.h"

namespace ostrel {

OSTREL_COMPONENT(CapoInSVHandler);
OSTREL_COMPONENT(CapoInSVUI);

namespace {

// Only exactly 0 is down; a capo with a ratio of 0.01 can still join.
bool IsDown(const ManagerModel& capo) { return capo.CurRatioHP_ConquerTheWorld == 0; }

}  // namespace

void CapoInSVHandler::CapoClick() {
    FightHandler& fight = FightHandler::instance();
    if (!ManagerInfo || fight.m_MatchState != FightHandler::PREPARE_MATCH) return;
    // One who is down may leave the line-up, but not join it.
    if (!bSelected && g_FightType == FT_ConquerTheWorld && IsDown(*ManagerInfo)) return;
    // The limit is asked only of one who joins, so a full line-up can still be reduced.
    if (!bSelected && !fight.CanAddMoreCapo()) return;
    // The flag turns before the event is raised, because UpdateUI reads it.
    bSelected = !bSelected;
    fight.SelectCapo(ManagerInfo->ManagerId, bSelected);
    OnHandleTouchCapoEvent();
}

// Clears the flag and redraws, but does not call SelectCapo, so FightHandler's line-up is not
// changed from here.
void CapoInSVHandler::SetUnSelected() {
    bSelected = false;
    OnHandleTouchCapoEvent();
}

CapoInSVHandler& CapoInSVUI::Create(Node& list, const ManagerModel& capo, EFightType fightType) {
    Node& tile = Instantiate("Prefabs/Capos/FightTile", list);
    tile.SetName(std::to_string(capo.ManagerId));
    CapoInSVHandler& handler = tile.Get<CapoInSVHandler>();
    // The tile keeps the address of the record, which therefore has to outlive it. Both fields are
    // set before Fill, which draws nothing without a capo and reads the fight type.
    handler.ManagerInfo = &capo;
    handler.g_FightType = fightType;
    tile.Get<CapoInSVUI>().Fill();
    return handler;
}

void CapoInSVUI::OnEnable() {
    Manager = &GetNode().Get<CapoInSVHandler>();
    WhileShown(CapoInSVHandler::OnHandleTouchCapoEvent, [this] { UpdateUI(); });
    Bind("", [this] {
        PlayClick();
        Manager->CapoClick();
    });
}

void CapoInSVUI::Fill() {
    // Looked up here as well as in OnEnable, so that Fill does not depend on the tile having been
    // enabled.
    Manager = &GetNode().Get<CapoInSVHandler>();
    const ManagerModel* capo = Manager->ManagerInfo;
    if (!capo) return;
    const bool world = Manager->g_FightType == FT_ConquerTheWorld;
    Node& tile = GetNode();
    CapoCard::FillOwned(tile.Find("Card"), *capo);
    tile.Find("HPGO").SetActive(world);
    if (world) tile.Find<Image>("HPGO/Fill").SetFillAmount(std::clamp(capo->CurRatioHP_ConquerTheWorld, 0.f, 1.f));
    tile.Find<Text>("FightPowerText").SetText(NumberFormat::Default(CapoCard::ShownFightPower(*capo, world)));
    UpdateUI();
}

void CapoInSVUI::UpdateUI() {
    // The event can reach a tile that has no capo yet; it is then left as it is.
    const ManagerModel* capo = Manager ? Manager->ManagerInfo : nullptr;
    if (!capo) return;
    switch (Manager->g_FightType) {
        case FT_CigarFight:
        case FT_TakeBusiness:
            CapoSelectedGO->SetActive(Manager->bSelected);
            CapoDiedGO->SetActive(false);
            break;
        case FT_ConquerTheWorld:
            // Being down hides the selection: a selected capo at 0 shows only the died mark,
            // though bSelected stays set and a tap can still take him out.
            CapoDiedGO->SetActive(IsDown(*capo));
            CapoSelectedGO->SetActive(!IsDown(*capo) && Manager->bSelected);
            break;
        default: break;
    }
}

}  // namespace ostrel
