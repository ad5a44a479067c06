/*
 * Raises the level or the star of the capo behind ManagerInfo, then recomputes the total profit,
 * plays a sound and reports to events, daily tasks and listeners. ManagerInfo has to be set first,
 * since each method dereferences it.
 */
#include "game/capos/ManagerHandler.h"

#include "game/capos/FamilyCollectionController.h"
#include "game/capos/ManagerCalculator.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessManager.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

void ManagerHandler::Upgrade() const {
    ManagerModel& capo = *ManagerInfo;
    // Asked before the level rises, because the price belongs to the step from the current level.
    const double cost = ManagerCalculator::instance().NextUpgradeCost(capo.Level);
    // The level rises before the cigars fall, so that whoever hears of the cigars sees the new level.
    ++capo.Level;
    GameHandler& game = GameHandler::instance();
    // A refused payment takes the level back and leaves before any profit, sound or event.
    if (!game.SpendCigar(cost)) {
        --capo.Level;
        return;
    }
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    OnHandleUpgradeManager(capo.ManagerId, true, false);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_UPGDARE_x1);
    game.HandleEvent(ET_Upgrade_Capo, 0, 1);
    game.HandleDailyTaskEvent(DTET_Upgrade_Capo, 0, 1);
    game.HandleEvent(ET_Own_Capo, capo.Level, 1);
    const int busiId = ManagerWorkingInBusiness();
    // Equality makes the event fire at the upgrade that reaches the required level: if that is 10,
    // going from 9 to 10 fires it and from 10 to 11 does not.
    if (busiId > 0 && capo.Level == BusinessCalculator::instance().GetAutoReqLevel(busiId)) {
        game.HandleEvent(ET_Automatic_Business, busiId, 1);
    }
}

void ManagerHandler::UpgradeStar() const {
    ManagerModel& capo = *ManagerInfo;
    if (capo.Star >= capo.MaxStar) return;
    ++capo.Star;
    // The cap is stored in the record, so it has to be renewed with the star.
    capo.MaxLevel = ManagerCalculator::instance().GetMaxLevel(capo.Star);
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    AudioManager::instance().PlaySound(ConstAudio::SOUND_UPGDARE_xMAX);
    GameHandler& game = GameHandler::instance();
    game.HandleEvent(ET_Evolve_Capo, 0, 1);
    game.HandleDailyTaskEvent(DTET_Evolve_Capo, 0, 1);
    FamilyCollectionController::instance().HandleWhenEvolveCapo(capo.ManagerId);
    PersistData::instance().SetNotifyEvolve();
    OnHandleUpgradeManager(capo.ManagerId, false, true);
}

int ManagerHandler::ManagerWorkingInBusiness() const {
    for (const BusinessModel& business : SavedGame().Businesses) {
        if (business.ManagerId == ManagerInfo->ManagerId) return business.BusinessId;
    }
    return 0;
}

}  // namespace ostrel
