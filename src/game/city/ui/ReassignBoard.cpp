/*
 * Holds a caller's action until the player answers. Ask stores it and fills the board; Yes runs it
 * after hiding, and No only hides.
 */
#include "game/city/ui/ReassignBoard.h"

#include "engine/ui/Image.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(ReassignBoard);

void ReassignBoard::OnCreate() {
    Bind("NoButton", [this] {
        PlayClick();
        Hide();
    });
    Bind("YesButton", [this] {
        PlayClick();
        Hide();
        // The action is moved out before it runs, so it runs once at most and may itself call Ask
        // without its new action being wiped.
        if (const std::function<void()> yes = std::exchange(yes_, {})) yes();
    });
}

void ReassignBoard::Ask(int managerId, int businessSource, int businessDes, std::function<void()> yes) {
    const ManagerModel* capo = PersistData::instance().GetManager(managerId);
    if (!capo) return;
    yes_ = std::move(yes);
    CapoCard::FillOwned(GetNode().Find("Capo"), *capo);
    GetNode().Find<Image>("BusinessSource").SetSprite("icon_building_" + std::to_string(businessSource));
    GetNode().Find<Image>("BusinessDes").SetSprite("icon_building_" + std::to_string(businessDes));
    Show();
}

}  // namespace ostrel
