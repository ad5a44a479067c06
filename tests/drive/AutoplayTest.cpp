// The autoplay's player uses the moves that a player has where a mission needs them.
#include <gtest/gtest.h>

#include <sstream>

#include "Autoplay.h"
#include "DrivenGame.h"
#include "Driver.h"
#include "Monkey.h"
#include "game/Game.h"
#include "game/GameProbe.h"
#include "game/core/config/ConstValue.h"
#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {
namespace {

constexpr int TRADER = 6, EARNER = 2;

// The tutorial's third street with Benny as the family's only capo of force: he takes the Gun Shop's seat as it is
// taken, and rank 3's "Automate "Cab Company"", a force business, is done only by moving him there from the Gun Shop,
// by his row in the Cab Company's list of capos and the Yes of the question whether he should leave the other.
TEST(Autoplay, MovesTheOnlyCapoOfALineToTheBusinessThatAMissionNames) {
    DrivenGame driven("ostrel-autoplay-test");
    Driver& driver = driven.driver;
    const GameProbe& probe = driven.probe;
    std::ostringstream report;
    ASSERT_EQ(Autoplay(driver, probe, 3, report), "") << report.str();

    // The rank's board pays its two golden keys. The first two openings are then done, with a trader and an earner,
    // and one key is left: it opens the third, whose capo is a trader too.
    GameDataModel& game = PersistData::instance().GameData;
    for (int look = 0; look < 40 && game.Stashs.Find(II_Key_Golden)->Value == 0; ++look) {
        for (const char* way :
             {"Main/Overlay/Tutorial/TalkMask", "Main/Boards/NewRank/Frame/Sheet/RankInfo/ConfirmButton",
              "Main/Boards/NewRank/Frame/Sheet/RankReward/ClaimButton"}) {
            try {
                driver.Tap(way);
            } catch (const StepFailure&) {
            }
        }
        driver.Wait(1);
    }
    ASSERT_EQ(game.Stashs.Find(II_Key_Golden)->Value, 2);
    game.Stashs.Find(II_Key_Golden)->Value = 1;
    game.Safes.Find(ConstValue::SAFE_GOLDEN)->NumberOpened = 2;
    GameHandler::instance().AddCapo(TRADER, 1);
    GameHandler::instance().AddCapo(EARNER, 1);
    driver.Restart(60);
    AwaitReady(driver, probe);

    // Rank 3 runs its missions one at a time, and no other capo can come before the campaign's first fight, which
    // the mission after the Cab Company's asks for: rank 4 is reached only by the move.
    EXPECT_EQ(Autoplay(driver, probe, 4, report), "") << report.str();
}

}  // namespace
}  // namespace ostrel
