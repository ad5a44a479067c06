// The autoplay's player uses the moves that a player has where a mission needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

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
#include "game/fights/EFightType.h"
#include "game/fights/FightHandler.h"

namespace ostrel {
namespace {

constexpr int TRADER = 6, EARNER = 2;

constexpr int GUN_SHOP = 15, CAB_COMPANY = 9;

// The tutorial's third street with Benny as the family's only capo of force: he takes the Gun Shop's seat as it is
// taken, and rank 3's "Automate "Cab Company"", a force business, is done only by moving him there from the Gun Shop,
// by his row in the Cab Company's list of capos and the Yes of the question whether he should leave the other. The
// game is played to rank 3, then given that family and left at the start of rank 3.
class BennyAlone : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Autoplay(driver, probe, 3, report), "") << report.str();
        // The rank's board pays its two golden keys. The first two openings are then done, with a trader and an
        // earner, and one key is left: it opens the third, whose capo is a trader too.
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
        for (const auto& [id, capo] : PersistData::instance().GameData.Managers) {
            if (capo.Name == "Benny Knuckles") benny = id;
        }
        ASSERT_NE(benny, 0);
    }

    // The businesses of the street where Benny works, one after the other, as what the street earns changes.
    std::vector<int> FollowBenny() {
        std::vector<int> seats;
        subscription = GameHandler::OnUpdateProfitPerSecond.Subscribe([this, &seats] {
            int seat = 0;
            for (const BusinessModel& business : PersistData::instance().GameData.Businesses) {
                if (business.ManagerId == benny) seat = business.BusinessId;
            }
            if (seats.empty() || seats.back() != seat) seats.push_back(seat);
        });
        EXPECT_EQ(Autoplay(driver, probe, 4, report), "") << report.str();
        subscription.Reset();
        // The next street comes with rank 4, and Benny with it works nowhere.
        if (!seats.empty() && seats.back() == 0) seats.pop_back();
        return seats;
    }

    BusinessModel& Business(int id) {
        for (BusinessModel& business : PersistData::instance().GameData.Businesses) {
            if (business.BusinessId == id) return business;
        }
        throw std::out_of_range("no business " + std::to_string(id));
    }

    DrivenGame driven{"ostrel-autoplay-test"};
    Driver& driver = driven.driver;
    const GameProbe& probe = driven.probe;
    std::ostringstream report;
    int benny = 0;
    Subscription subscription;
};

// Rank 3 runs its missions one at a time, and no other capo can come before the campaign's first fight, which the
// mission after the Cab Company's asks for: rank 4 is reached only by the move. The Cab Company earns more than the
// Gun Shop, so he stays there.
TEST_F(BennyAlone, MovesTheOnlyCapoOfALineToTheBusinessThatAMissionNames) {
    EXPECT_EQ(FollowBenny(), (std::vector<int>{0, GUN_SHOP, CAB_COMPANY}));
}

// Where the Gun Shop earns a thousand times what it did, far more than the Cab Company, Benny goes back to it once
// the mission is done, and then stays: the Cab Company, left empty, has no other capo of force to take.
TEST_F(BennyAlone, MovesTheCapoBackOnceTheMissionIsDoneWhereThatPaysMore) {
    Business(GUN_SHOP).BaseProfit *= 1000;
    EXPECT_EQ(FollowBenny(), (std::vector<int>{0, GUN_SHOP, CAB_COMPANY, GUN_SHOP}));
}

// Five capos of one rarity, level and star are the family's strongest, and the campaign's squad remembers four of
// them: the one left out is the bench's first card, since the bench lists equals in the order of the roster. Their
// powers alike, only the check marks on the bench say which of the five waits for his place, and every fight of the
// campaign is fought with all five.
TEST(AutoplayLineUp, SeatsTheOneOfFiveEqualCaposWhomTheFieldLacks) {
    DrivenGame driven{"ostrel-autoplay-lineup-test"};
    std::ostringstream report;
    ASSERT_EQ(Autoplay(driven.driver, driven.probe, 4, report), "") << report.str();
    GameDataModel& game = PersistData::instance().GameData;
    std::map<int, std::vector<int>> locked;  // By rarity, in the roster's order.
    for (const auto& [id, capo] : game.Managers) {
        if (!capo.Unlocked) locked[capo.RarityType].push_back(id);
    }
    const auto five = std::ranges::find_if(locked, [](const auto& rarity) { return rarity.second.size() >= 5; });
    ASSERT_NE(five, locked.end());
    int level = 0;
    for (const auto& [id, capo] : game.Managers) {
        if (capo.Unlocked) level = std::max(level, capo.Level);
    }
    Squad squad = EMPTY_SQUAD;
    for (int i = 0; i < 5; ++i) {
        const int id = five->second[i];
        GameHandler::instance().AddCapo(id, 1);
        ManagerModel& capo = game.Managers.at(id);
        capo.Level = std::min(capo.MaxLevel, level + 30);
        if (i > 0) squad[i - 1] = id;
    }
    game.CigarFight.CapoIds = game.CigarFight.PreCigarFightCapoIds = squad;
    driven.driver.Restart(60);
    AwaitReady(driven.driver, driven.probe);

    EFightType type = FT_Null;
    std::vector<int> fielded;
    const Subscription created = FightHandler::OnCreateFightEvent.Subscribe([&](EFightType made) { type = made; });
    const Subscription begun = FightHandler::OnHandleBeginFightEvent.Subscribe([&] {
        const Squad& field = PersistData::instance().GameData.CigarFight.CapoIds;
        if (type == FT_CigarFight)
            fielded.push_back(static_cast<int>(std::ranges::count_if(field, [](int id) { return id != -1; })));
    });
    EXPECT_EQ(Autoplay(driven.driver, driven.probe, 5, report), "") << report.str();
    ASSERT_FALSE(fielded.empty()) << "no fight of the campaign";
    EXPECT_EQ(fielded, std::vector<int>(fielded.size(), 5));
}

}  // namespace
}  // namespace ostrel
