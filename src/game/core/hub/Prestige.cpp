/*
 * Moves the player from street to street and through the cigar fight campaign. A change of street
 * writes the new rank to the saved game first, then EnterRank resets the cash, moves the map,
 * camera, businesses and missions to it, and only then raises the rank events. The campaign's
 * place is the pair of StateId and FightId in the saved game, which IncrementCigarFightId moves on
 * after a win.
 */
#include "engine/runtime/Random.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "game/safes/FreeSafeController.h"
#include "game/shop/AnalysticManager.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

namespace {
// What a new street starts with.
constexpr double STREET_START_CASH = 50;
}  // namespace

bool GameHandler::CanPrestige() const { return SavedGame().RankId < RankConfig::instance().m_MaxRank; }

void GameHandler::Prestige() {
    if (!CanPrestige()) return;
    GameDataModel& game = SavedGame();
    ++game.RankId;
    EnterRank(game.RankId);
    AnalysticManager::instance().Prestige(game.RankId);
}

// Takes any rank, lower ones too, without asking CanPrestige, and does not report the step to the
// analytics.
void GameHandler::CheatPrestige(std::uint8_t rank) {
    SavedGame().RankId = rank;
    EnterRank(rank);
    if (TutorialController::instance().bTutorial) OnCheatPrestige();
}

// The street of the rank replaces the old one. Capos, cigars, diamonds and the stash stay.
void GameHandler::EnterRank(std::uint8_t rank) {
    // Set and not added, so what was left from the old street is lost.
    SetCash(STREET_START_CASH);
    MapHandler::instance().LoadMap(rank);
    CameraMovement::instance().Prestige();
    BusinessManager::instance().Prestige(rank);
    MissionManager::instance().Prestige(rank);
    ConquerTheWorldController::instance().CheckUnlockNewContinent();
    // Raised after the map, businesses and missions have changed over, so that listeners find the
    // new street in place.
    OnUpdateRank();
    OnShowNewRank();
    const std::vector<std::uint8_t>& unlocked = SavedGame().ListBottomUnlock;
    // The list can be too short to have an entry for the office until UnlockBottom has grown it,
    // so its size is tested before the index.
    const bool officeOpen = unlocked.size() > BP_Office && unlocked[BP_Office] != 0;
    // Comparing with >= also opens the office when a jump skips the rank that unlocks it, and the
    // flag keeps later ranks from unlocking it again.
    if (rank >= Config::instance().m_SystemConfig.RankActiveOffice && !officeOpen) UnlockBottom(BP_Office);
}

CigarFightModel& GameHandler::CigarFight() const { return SavedGame().CigarFight; }

void GameHandler::IncrementCigarFightId() {
    CigarFightModel& fight = CigarFight();
    const tagCigarFightMap& campaign = CigarFightConfig::instance().m_CigarFightConfig;
    if (fight.StateId == 1 && fight.FightId == 1) {
        // The first win starts the idle income and opens the free safe.
        const DateTime now = TimeUtil::Now();
        fight.TimeClaim = now;
        fight.TimeStamp = now;
        fight.CurrentTimer = 0;
        FreeSafeController::instance().SetActiveFreeSafe();
    }
    if (const auto state = campaign.m_CigarFightMap.find(fight.StateId); state != campaign.m_CigarFightMap.end()) {
        // The ids still name the fight just won, so the idle income takes that fight's level; this
        // has to happen before they move on. A fight without an entry leaves the level as it was.
        if (const auto won = state->second.find(fight.FightId); won != state->second.end())
            fight.LevelIncome = won->second.LevelCigarIncome;
    }
    fight.MapId = static_cast<std::uint8_t>(Random::Range(0, ConstValue::NUMBER_MAP_FIGHT));

    const auto last = campaign.m_MaxFightIDMap.find(fight.StateId);
    // If a state's last fight is 5, winning fight 4 leads to fight 5 of the same state, and
    // winning fight 5 falls through to fight 1 of the next.
    if (last != campaign.m_MaxFightIDMap.end() && fight.FightId < last->second) {
        ++fight.FightId;
        return;
    }
    fight.FightId = 1;
    // Past the end the state rests one above the highest: with 20 as the last, a win there gives
    // 21, and further wins stay at 21 as long as the tables do not list it.
    fight.StateId = campaign.m_CigarFightMap.contains(fight.StateId + 1) ? fight.StateId + 1 : campaign.m_MaxState + 1;
}

}  // namespace ostrel
