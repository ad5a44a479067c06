/*
 * Maps each destination to a tab of GameUI and opens it, while None opens nothing. The switch has
 * no default, so a new destination does nothing until it gets a case.
 */
#include "game/progress/ui/Navigation.h"

#include "game/core/hud/GameUI.h"

namespace ostrel {

void NavigateTo(Destination destination) {
    switch (destination) {
        case Destination::None: return;
        case Destination::Business: return GameUI::instance().OpenTab(BP_Street);
        case Destination::FightTab: return GameUI::instance().OpenTab(BP_Fight);
        case Destination::CapoTab: return GameUI::instance().OpenTab(BP_Capo);
        // The safes and the shop share a tab.
        case Destination::SafeShop:
        case Destination::Shop: return GameUI::instance().OpenTab(BP_SafeShop);
    }
}

}  // namespace ostrel
