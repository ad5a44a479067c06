/*
 * Builds the tile of a seated capo and sends its tap to the fight. Create stores the capo on the
 * handler and then has the face drawn from it; a later tap goes through the handler, which asks
 * FightHandler to unseat him.
 */
#include "game/capos/ui/CapoInfoUI.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/fights/FightHandler.h"

namespace ostrel {

OSTREL_COMPONENT(CapoInfoHandler);
OSTREL_COMPONENT(CapoInfoUI);

void CapoInfoHandler::CapoClick() {
    FightHandler& fight = FightHandler::instance();
    // Only while the match is being prepared does a tap change the line-up; at other times it is
    // ignored.
    if (ManagerInfo && fight.m_MatchState == FightHandler::PREPARE_MATCH)
        fight.SelectCapo(ManagerInfo->ManagerId, false);
}

CapoInfoHandler& CapoInfoUI::Create(Node& cell, const ManagerModel& capo) {
    Node& tile = Instantiate("Prefabs/Capos/SeatTile", cell);
    tile.SetName(std::to_string(capo.ManagerId));
    CapoInfoHandler& handler = tile.Get<CapoInfoHandler>();
    // Fill reads the capo through this pointer, so it has to be set first. The tile keeps no copy,
    // so the record must outlive it.
    handler.ManagerInfo = &capo;
    tile.Get<CapoInfoUI>().Fill();
    return handler;
}

void CapoInfoUI::OnEnable() {
    Manager = &GetNode().Get<CapoInfoHandler>();
    Bind("", [this] {
        PlayClick();
        Manager->CapoClick();
    });
}

void CapoInfoUI::Fill() {
    Manager = &GetNode().Get<CapoInfoHandler>();
    const ManagerModel& capo = *Manager->ManagerInfo;
    const bool world = FightHandler::instance().m_FightType == FT_ConquerTheWorld;
    GetNode().Find<Image>("AvatarImage").SetSprite(CapoCard::Avatar(capo.ManagerId));
    GetNode().Find<Text>("FightPowerText").SetText(NumberFormat::Default(CapoCard::ShownFightPower(capo, world)));
}

}  // namespace ostrel
