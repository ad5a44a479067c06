/*
 * Drives the fight screen's capo tiles, both in the list and in the seats. A tap on a list tile
 * checks whether he may join, passes the change to FightHandler and raises a shared event on which
 * every visible list tile redraws its marks. A seat tile only asks the fight to unseat its capo.
 * The fight screen must fill a tile's handler before Start runs, because Start reads the capo from
 * it.
 */
#include "game/capos/ui/FightCapoTiles.h"

#include "engine/ui/Image.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/fights/FightHandler.h"

namespace ostrel {

OSTREL_COMPONENT(CapoInSVUI);
OSTREL_COMPONENT(CapoInfoUI);

int ShownFightPower(const ManagerModel& capo, bool conquerTheWorld) {
    const int power = ManagerCalculator::instance().GetFightPower(capo);
    // The cast drops the fraction: a power of 155 with a ratio of 0.5 gives 232.5 and shows 232.
    return conquerTheWorld ? static_cast<int>((1 + capo.CurAddRatioFightPower_CTW) * power) : power;
}

// --- The list

void CapoInSVHandler::CapoClick() {
    // The checks apply only to joining, so a seated capo can be taken out even when the line-up is
    // full.
    if (!bSelected) {
        // A capo who is down in the world mode cannot join; anyone joins only a free seat.
        if (g_FightType == FT_ConquerTheWorld && ManagerInfo->CurRatioHP_ConquerTheWorld == 0) return;
        if (!FightHandler::instance().CanAddMoreCapo()) return;
    }
    // The flag changes before the event is raised, because the tiles read it while redrawing.
    bSelected = !bSelected;
    FightHandler::instance().SelectCapo(ManagerInfo->ManagerId, bSelected);
    OnHandleTouchCapoEvent();
}

void CapoInSVHandler::SetUnSelected() {
    // Only the tile's own mark is cleared; the line-up isn't told, so the caller must have freed
    // the seat already.
    bSelected = false;
    OnHandleTouchCapoEvent();
}

void CapoInSVUI::OnCreate() {
    Bind("CapoButton", [this] {
        PlayClick();
        Manager.CapoClick();
    });
}

void CapoInSVUI::OnEnable() {
    // Tiles listen only while shown; Start draws the marks for the first time.
    WhileShown(CapoInSVHandler::OnHandleTouchCapoEvent, [this] { UpdateUI(); });
}

void CapoInSVUI::Start() {
    const ManagerModel& capo = *Manager.ManagerInfo;
    Node& tile = GetNode();
    tile.SetName("Capo_" + std::to_string(capo.ManagerId));
    tile.Find<Image>("AvatarImage").SetSprite(CapoCard::Portrait(capo.ManagerId));
    CapoCard::ShowType(tile.Find<Image>("ManageTypeImage"), capo.ManagerType);
    CapoCard::ShowFamily(tile.Find<Image>("CountryImage"), capo.Country);
    tile.Find<Image>("ManagerThemeImage").SetSprite(CapoCard::Theme(capo.RarityType));
    const bool world = Manager.g_FightType == FT_ConquerTheWorld;
    tile.Find("HPGO").SetActive(world);
    // The health bar is set just once, here; later redraws touch only the marks.
    if (world) tile.Find<Image>("HPGO/Fill").SetFillAmount(capo.CurRatioHP_ConquerTheWorld);
    tile.Find<Text>("FightPowerText").SetText(NumberFormat::Default(ShownFightPower(capo, world)));
    UpdateUI();
}

void CapoInSVUI::UpdateUI() {
    Node& selected = GetNode().Find("CapoSelectedGO");
    Node& died = GetNode().Find("CapoDiedGO");
    switch (Manager.g_FightType) {
        case FT_CigarFight:
        case FT_TakeBusiness:
            selected.SetActive(Manager.bSelected);
            died.SetActive(false);
            break;
        case FT_ConquerTheWorld: {
            const bool down = Manager.ManagerInfo->CurRatioHP_ConquerTheWorld == 0;
            died.SetActive(down);
            // Being down takes precedence, so a selected capo without health shows only the died
            // mark.
            selected.SetActive(!down && Manager.bSelected);
            break;
        }
        // For other fight types both marks keep their present state.
        default: break;
    }
}

// --- The seats

void CapoInfoHandler::CapoClick() const { FightHandler::instance().SelectCapo(ManagerInfo->ManagerId, false); }

void CapoInfoUI::OnCreate() {
    Bind("CapoButton", [this] {
        PlayClick();
        Manager.CapoClick();
    });
}

void CapoInfoUI::Start() {
    const ManagerModel& capo = *Manager.ManagerInfo;
    GetNode().Find<Image>("AvatarImage").SetSprite(CapoCard::Avatar(capo.ManagerId));
    // A seat has no fight type of its own, so it asks the running fight.
    const bool world = FightHandler::instance().m_FightType == FT_ConquerTheWorld;
    GetNode().Find<Text>("FightPowerText").SetText(NumberFormat::Default(ShownFightPower(capo, world)));
}

}  // namespace ostrel
