/*
 * Drives the family collection controller over a hand-built roster and checks which capos fill a
 * level, when a level can be finished and what bonus that yields. Each test adds capos, calls Init
 * with the test's own game, then reads the records the controller wrote into it. The controller is
 * a singleton, so Init must come first to point it at this roster. Announcements arrive through a
 * subscription that collects them in order, which lets a test check the latest one or that none
 * came.
 */
#include <gmock/gmock.h>

#include "Roster.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "game/capos/FamilyCollectionController.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t INSTANT = FC_InstantFight, IDLE = FC_IdleFight;

class Collections : public testing::Test {
protected:
    static FamilyCollectionController& Controller() { return FamilyCollectionController::instance(); }
    ManagerModel& Capo(int id, std::uint8_t star, bool owned = true) {
        // Rarity, type and family are the same for all these capos, so only stars, ownership and
        // the order of adding can decide who fills a level.
        ManagerModel& capo = roster.Add(id, 3, 1, 1, 0, owned);
        capo.Star = star;
        return capo;
    }
    FamilyCollectionModel& Record(std::uint8_t fcId) { return roster.game.FamilyCollections.at(fcId); }
    std::vector<int>& Level(std::uint8_t fcId, std::uint8_t star) {
        return Record(fcId).MapCollectionStar_Capo.at(star);
    }

    // The controller is left working on this roster, so the engine takes it down at the end.
    HeadlessPlatform platform;
    Engine engine{platform};
    Roster roster;
    std::vector<bool> notices;
    // Declared after notices, so it is destroyed first and the callback does not outlive the
    // vector it writes to.
    Subscription listener = FamilyCollectionController::OnNotifyFamilyCollection.Subscribe(
        [this](bool ready) { notices.push_back(ready); });
};

TEST_F(Collections, ANewRecordCountsTheCaposOwnedAlready) {
    for (int id = 1; id <= 5; ++id) Capo(id, 5);
    Capo(6, 7, false);
    Controller().Init(roster.game);
    // The instant collection starts at star 5 and needs four capos, the idle one at star 4 and
    // needs five. Capo 5 qualifies for both but finds the instant level full; capo 6 has more
    // stars than the rest and is still left out, not being owned.
    EXPECT_EQ(Record(INSTANT).InitStar, 5);
    EXPECT_EQ(Record(INSTANT).CurrentStar, 5);
    EXPECT_THAT(Level(INSTANT, 5), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Record(IDLE).CurrentStar, 4);
    EXPECT_THAT(Level(IDLE, 4), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(notices, (std::vector<bool>{true, true}));
    // Records that exist are left as they are, and nothing is announced.
    notices.clear();
    Controller().Init(roster.game);
    EXPECT_TRUE(notices.empty());
}

TEST_F(Collections, HigherStarsComeFirstAndEqualOnesInRosterOrder) {
    Capo(1, 5);
    Capo(2, 9);
    Capo(3, 6);
    Capo(4, 6);
    Capo(5, 6);
    Capo(6, 3);
    Controller().Init(roster.game);
    // Capo 1 has the five stars asked for, but four others with more stars come before it. At star
    // 6 the idle list is simply short: four names where five are needed.
    EXPECT_THAT(Controller().GetValidOwnCapo(INSTANT, 5), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Controller().GetValidOwnCapo(IDLE, 6), ElementsAre(2, 3, 4, 5));
    EXPECT_TRUE(Controller().GetValidOwnCapo(9, 1).empty());
}

TEST_F(Collections, CaposThatReachTheLevelJoinItEvenPastWhatItNeeds) {
    for (int id = 1; id <= 4; ++id) Capo(id, 5);
    Capo(5, 4);
    Controller().Init(roster.game);
    EXPECT_TRUE(Controller().IsReady(INSTANT));
    roster[5].Star = 5;
    // The star was written straight into the record, so the controller has to be told. The second
    // call must not list capo 5 twice.
    Controller().HandleWhenEvolveCapo(5);
    Controller().HandleWhenEvolveCapo(5);
    EXPECT_THAT(Level(INSTANT, 5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Level(IDLE, 4), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(notices.back(), true);
}

TEST_F(Collections, FinishingLevelsRaisesTheBonus) {
    for (int id = 1; id <= 5; ++id) Capo(id, 20);
    Controller().Init(roster.game);
    EXPECT_EQ(Controller().GetCurBonusPercent(INSTANT), 0);
    ASSERT_TRUE(Controller().LevelUpCollection(INSTANT));
    EXPECT_EQ(Controller().GetCurBonusPercent(INSTANT), 50);
    EXPECT_EQ(Record(INSTANT).CurrentStar, 6);
    EXPECT_THAT(Level(INSTANT, 6), ElementsAre(1, 2, 3, 4));
    // The instant bonus leaves the cigar fight's multiplier at 1. Finishing idle level 4 below,
    // worth 10 percent, is what makes it 1.1.
    EXPECT_EQ(roster.game.CigarFight.FamilyBonusMulti, 1);

    while (Record(INSTANT).CurrentStar < 20) ASSERT_TRUE(Controller().LevelUpCollection(INSTANT));
    // The bonus counts finished levels: standing at star 20 still pays for level 19. Finishing
    // level 20 leaves CurrentStar at 20 and sets Completed, and that flag is what tells 580 from
    // 600.
    EXPECT_EQ(Controller().GetCurBonusPercent(INSTANT), 580);
    ASSERT_TRUE(Controller().LevelUpCollection(INSTANT));
    EXPECT_TRUE(Record(INSTANT).Completed);
    EXPECT_EQ(Record(INSTANT).CurrentStar, 20);
    EXPECT_EQ(Controller().GetCurBonusPercent(INSTANT), 600);
    EXPECT_FALSE(Controller().LevelUpCollection(INSTANT));

    ASSERT_TRUE(Controller().LevelUpCollection(IDLE));
    EXPECT_FLOAT_EQ(roster.game.CigarFight.FamilyBonusMulti, 1.1f);
    EXPECT_EQ(notices.back(), true);  // the idle collection has its next level full too
}

TEST_F(Collections, AShortLevelCannotBeFinished) {
    for (int id = 1; id <= 4; ++id) Capo(id, 4);
    Controller().Init(roster.game);
    // No capo has the five stars the instant level asks for, and the idle level has four of its
    // five.
    EXPECT_FALSE(Controller().LevelUpCollection(INSTANT));
    EXPECT_FALSE(Controller().LevelUpCollection(IDLE));
    EXPECT_EQ(Record(IDLE).CurrentStar, 4);
    Controller().Notify();
    EXPECT_EQ(notices.back(), false);
}

TEST_F(Collections, BonusTablesAreClampedAndOtherCollectionsHaveNone) {
    Controller().Init(roster.game);
    // Stars above 20 pay what star 20 pays, so 25 gives 600.
    EXPECT_EQ(Controller().GetBonusPercent(INSTANT, 25), 600);
    EXPECT_EQ(Controller().GetBonusPercent(INSTANT, 9), 236);
    EXPECT_EQ(Controller().GetBonusPercent(IDLE, 0), 0);
    EXPECT_EQ(Controller().GetBonusPercent(IDLE, 4), 10);
    EXPECT_EQ(Controller().GetBonusPercent(3, 10), 0);
    EXPECT_EQ(Controller().GetCurBonusPercent(3), 0);
    EXPECT_EQ(Controller().GetConditionInitStar(3), 255);
    EXPECT_EQ(Controller().GetConditionOwnCapoNum(IDLE), 5);
    EXPECT_EQ(Controller().GetConditionOwnCapoNum(IDLE, 7), 7);
}

}  // namespace
}  // namespace ostrel
