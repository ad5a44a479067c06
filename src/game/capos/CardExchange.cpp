/*
 * Spends the picked cards, then draws a capo and leaves it in owed_ as a grant to be paid later.
 */
#include "game/capos/CardExchange.h"

#include "game/core/hub/GameHandler.h"
#include "game/safes/SafeController.h"

namespace ostrel {

int CardExchange::Exchange(const ExchangePicks& picks) {
    if (!picks.IsEnough()) return 0;
    // Settles an earlier capo first, since the assignment below replaces the grant held here.
    owed_.Pay();
    GameHandler& game = GameHandler::instance();
    for (const ExchangePicks::Pick& pick : picks.Picks()) {
        if (pick.CurNum > 0 && !game.SpendCards(pick.CapoId, pick.CurNum)) return 0;
    }
    game.HandleEvent(ET_Exchange_Capo, 0, 1);
    const int capoId = SafeController::instance().RandCapo(ExchangePicks::TargetRarity(picks.Target()));
    // Captures the id by value, so the grant opens the same capo that the caller is told of.
    owed_ = OwedGrant([capoId] { SafeController::instance().OpenCapo(capoId); });
    return capoId;
}

}  // namespace ostrel
