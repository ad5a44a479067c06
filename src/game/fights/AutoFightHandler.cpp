#include "game/fights/AutoFightHandler.h"

#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightConfig.h"

namespace ostrel {

namespace {

// The single-precision value nearest a sixtieth of a second.
constexpr float STEP_SECONDS = 0.016666668f;
// Fighters without power would never end a fight: a stalemate this long is a loss.
constexpr int MOST_STEPS = 1'000'000;

}  // namespace

bool AutoFightHandler::AutoFight() {
    const CigarFightConfig& campaign = CigarFightConfig::instance();
    const tagFightId position = campaign.Position();
    if (campaign.CheckEndFight(position)) return false;
    const tagFightConfig* row = campaign.GetFightConfig(position);
    if (!row) return false;

    ResetFight();
    CapoIds = SavedGame().CigarFight.CapoIds;
    PlaceEnemies(row->EnemyVec);
    CreateFighters();
    int steps = 0;
    do {
        Step(STEP_SECONDS);
    } while (!CheckEndFight() && ++steps < MOST_STEPS);

    const bool win = CheckEndFight() && CheckWin();
    if (win) {
        GameHandler& game = GameHandler::instance();
        game.IncrementCigarFightId();
        game.HandleEvent(ET_Pass_Fight, 0, 1);
        game.HandleDailyTaskEvent(DTET_Pass_Fight, 0, 1);
    }
    OnHandleFinishFightEvent(win, FT_CigarFight);
    return win;
}

}  // namespace ostrel
