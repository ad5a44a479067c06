/*
 * Plays the continent campaign's rules against a small table on a headless platform: idle tribute,
 * the daily reset, conquest, healing, boosters and the black market. The fixture fills the saved
 * model with four capos; a test then changes that model directly, calls the controllers and reads
 * the result back from the same model. Model, tables and controllers are all reached through
 * singletons, so a helper and a test see each other's changes at once. Most tests call the
 * controller's Init before the rule they check, and set flags and counters of the controller after
 * it. Time moves only when a test calls Step, which makes timer results exact.
 */
#include <gmock/gmock.h>

#include <optional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/PersistData.h"
#include "game/world/CTWBoosterController.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

// Four continents with a gap before the last: ten fights, nine, four and ten. A colony of level 1 earns 10 cigars a
// minute.
constexpr const char* CONTINENTS = R"(<World>
  <Continent ID="1" MaxFightID="10" Name="Africa" LevelIncomeTribute="1" MaxIdleTimeInHourTribute="8" RankUnlock="5">
    <Fight ID="1" RewardID="3301" LCI="2" PosX="0" PosY="0" PosUIX="10" PosUIY="20">
      <Enemy ID="101" Level="3" Star="1" Rarity="1"/>
      <Enemy ID="102" Level="4" Star="1" Rarity="2" Boss="2"/>
    </Fight>
    <Fight ID="2" RewardID="3302" LCI="3" PosX="1" PosY="1" PosUIX="30" PosUIY="40"/>
  </Continent>
  <Continent ID="2" MaxFightID="9" Name="Oceania" LevelIncomeTribute="2" MaxIdleTimeInHourTribute="8" RankUnlock="7"/>
  <Continent ID="3" MaxFightID="4" Name="Asia" LevelIncomeTribute="2" MaxIdleTimeInHourTribute="8" RankUnlock="9"/>
  <Continent ID="7" MaxFightID="10" Name="Atlantis" LevelIncomeTribute="3" MaxIdleTimeInHourTribute="8" RankUnlock="9"/>
</World>)";

class WorldTest : public testing::Test {
protected:
    // The order matters: the table has to be on the disk before the config's Init, and PersistData
    // has to exist before Game() is called. Rank 5 is exactly what continent 1 asks for, so later
    // tests can open it and find continent 2, which asks for 7, still locked.
    WorldTest() {
        platform.Disk.SetResource("XmlConfigs/ConquerTheWorldConfig.xml", CONTINENTS);
        // Switched off, so that neither loads nor drives anything by itself.
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        state.Add<SceneMain>();
        ConquerTheWorldConfig::instance().Init();
        Game().RankId = 5;
        World().InitContinents();
        AddCapo(1, 1, 1, true);
        AddCapo(2, 2, 2, true);
        AddCapo(3, 2, 3, false);
        AddCapo(4, 3, 3, true);
    }

    static GameDataModel& Game() { return PersistData::instance().GameData; }
    static ConquerTheWorldModel& World() { return Game().ConquerTheWorldData; }
    // The result of Find is dereferenced unchecked, so the id must be one that the model holds.
    static ContinentModel& Continent(int id) { return *World().Continents.Find(id); }
    static ConquerTheWorldController& Rules() { return ConquerTheWorldController::instance(); }
    static CTWBoosterController& Boosters() { return CTWBoosterController::instance(); }

    // Adds the capo or overwrites the one with that id; fields not named here keep their values.
    // Id 4 alone gets rarity 3, and a locked capo starts with a health ratio of 0, which the reset
    // test relies on. The returned reference lets a caller change the rarity afterwards.
    static ManagerModel& AddCapo(int id, std::uint8_t type, std::uint8_t family, bool unlocked) {
        ManagerModel& capo = Game().Managers[id];
        capo.ManagerId = id;
        capo.ManagerType = type;
        capo.Country = family;
        capo.RarityType = static_cast<std::uint8_t>(id == 4 ? 3 : 1);
        capo.Unlocked = unlocked;
        capo.CurRatioHP_ConquerTheWorld = unlocked ? 1 : 0;
        return capo;
    }

    // A colony of continent 1 that was last claimed that many hours before the save.
    ContinentModel& Colony(double hoursBeforeSave, DateTime save) {
        ContinentModel& colony = Continent(1);
        colony.IsColony = colony.IsUnlock = true;
        colony.LevelIncome = 1;
        colony.MaxTimer = 8 * 3600;
        // Not capped here: 10 hours give 36000 seconds against a MaxTimer of 28800, which is how a
        // test gets a timer that is already over its cap.
        colony.CurrentTimer = static_cast<float>(hoursBeforeSave * 3600);
        colony.TimeClaim = save.AddSeconds(-hoursBeforeSave * 3600);
        return colony;
    }

    // The clock moves before the frame, so both the engine and the controller see the new time.
    // Update is called by hand because the scene's own node is inactive.
    void Step(float seconds) {
        platform.Time.Advance(seconds);
        engine->Frame(seconds);
        Rules().Update();
    }

    HeadlessPlatform platform;
    // Built from the platform, so it has to stay declared after it: members are constructed in
    // order and destroyed in reverse, and the engine is gone before the platform is.
    std::optional<Engine> engine{std::in_place, platform};
};

// Each case sets the save time back from now and lets Init work out the income of the absence. For
// 3 hours claimed and 10 away, 8 - 3 = 5 hours count: 18000 seconds at 10 cigars a minute make
// 3000.
TEST_F(WorldTest, TributeWhileClosedIsCappedFromTheLastClaimToTheSave) {
    struct Case {
        double claimedHoursBeforeSave, hoursAway, earnedSeconds;
    };
    // Claimed 10 h before an 8 h cap: nothing more. 3 h before and 10 h away: the 5 h left. A clock set back: none.
    for (const Case& c : {Case{10, 10, 0}, Case{3, 10, 5 * 3600}, Case{3, -2, 0}, Case{1, 2, 2 * 3600}}) {
        const DateTime now = TimeUtil::Now();
        const DateTime save = now.AddSeconds(-c.hoursAway * 3600);
        ContinentModel& colony = Colony(c.claimedHoursBeforeSave, save);
        colony.TotalIncome = 0;
        const float timerBefore = colony.CurrentTimer;
        Rules().Init(save);
        EXPECT_DOUBLE_EQ(colony.TotalIncome, c.earnedSeconds * 10 / 60)
            << c.claimedHoursBeforeSave << " " << c.hoursAway;
        // In the first case the timer starts at 36000 and earns nothing, yet must end at 28800:
        // Init also brings a timer that is over the cap down to it.
        EXPECT_FLOAT_EQ(colony.CurrentTimer, std::min(timerBefore + static_cast<float>(c.earnedSeconds), 8.f * 3600));
        // Still 1 after the fourth Init in a row, so Init counts the colonies afresh instead of
        // adding to the old number.
        EXPECT_EQ(Rules().curNumColony, 1);
    }
}

// The timer starts one second short of the cap, at 28799. Twenty steps of half a second offer ten
// seconds, but it stops at 28801, and income is paid for those two seconds only.
TEST_F(WorldTest, TheTickPassesTheCapByAtMostOneHeartbeat) {
    ContinentModel& colony = Colony(0, TimeUtil::Now());
    colony.CurrentTimer = colony.MaxTimer - 1;
    Rules().Init(TimeUtil::Now());
    // Init on a first start leaves the wait negative, which would set off the daily reset at the
    // first step. Both the stored time and the running wait are therefore moved a day ahead, and
    // this has to follow Init.
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_CONQUER_THE_WORLD, TimeUtil::Now().AddDays(1));
    Rules().fTimerWaitRefresh = 86'400;
    for (int i = 0; i < 20; ++i) Step(0.5f);
    EXPECT_FLOAT_EQ(colony.CurrentTimer, colony.MaxTimer + 1);
    EXPECT_NEAR(colony.TotalIncome, 2.0 * 10 / 60, 1e-9);
}

// With no reset time stored yet, Init only leaves a negative wait; the reset itself comes with the
// next Update. The values set before Init are all different from the reset ones, so that each
// change shows.
TEST_F(WorldTest, AFirstStartResetsTheDayAtTheFirstTick) {
    World().CapoIds = {1, 2, -1, 4, -1};
    World().Boosters = {1, 11};
    Continent(1).FightId = 4;
    Continent(1).CurRatioHPEnemy = {0.5f, 0, 1, 1, 1};
    Game().Managers[2].CurRatioHP_ConquerTheWorld = 0.25f;
    Game().Managers[2].CurAddRatioHP_CTW = 0.3f;
    Rules().Init(TimeUtil::Now());
    EXPECT_LT(Rules().fTimerWaitRefresh, 0);
    Step(0.1f);

    EXPECT_EQ(World().CapoIds, EMPTY_SQUAD);
    EXPECT_TRUE(World().Boosters.empty());
    EXPECT_EQ(Continent(1).FightId, 1);
    EXPECT_THAT(Continent(1).CurRatioHPEnemy, testing::Each(1.f));
    EXPECT_EQ(Game().Managers[2].CurRatioHP_ConquerTheWorld, 1);
    EXPECT_EQ(Game().Managers[2].CurAddRatioHP_CTW, 0);
    EXPECT_EQ(Game().Managers[3].CurRatioHP_ConquerTheWorld, 0);  // Locked.
    // The simulated day starts at 09:00, so midnight is 15 hours away, less the frame.
    EXPECT_NEAR(Rules().fTimerWaitRefresh, 15 * 3600 - 0.1, 1e-6);
    // The reset also stores when the next one is due: the coming midnight, not 24 hours after this
    // one.
    const DateTime midnight = TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_CONQUER_THE_WORLD, {});
    EXPECT_EQ(midnight, TimeUtil::Now().Date().AddDays(1));
}

// Follows a due reset through a battle: the tick only raises bRefresh, a win still moves the fight
// from 3 to 4, and EndBattle then runs the reset, which takes it back to 1.
TEST_F(WorldTest, AResetThatFallsDueInABattleWaitsForItsEnd) {
    Rules().Init(TimeUtil::Now());
    Rules().bInBattle = true;
    Continent(1).FightId = 3;
    Step(0.1f);
    EXPECT_TRUE(Rules().bRefresh);
    EXPECT_EQ(Continent(1).FightId, 3);
    // The win is credited to the continent named here, so it has to be set before the fight id is
    // raised.
    Rules().CurContinentId = 1;
    Rules().IncrementConquerTheWorldFightId();
    EXPECT_EQ(Continent(1).FightId, 4);
    Rules().EndBattle();
    EXPECT_FALSE(Rules().bRefresh);
    EXPECT_FALSE(Rules().bInBattle);
    EXPECT_EQ(Continent(1).FightId, 1);
}

// Walks the whole campaign in one go, each part building on the last. CurContinentId is the
// continent being fought in, while World().ContinentId is the frontier, which moves on even when
// the rank is too low to open the next continent.
TEST_F(WorldTest, WinsAdvanceTheFrontierAndConquerIt) {
    Rules().Init(TimeUtil::Now());
    Rules().CheckUnlockNewContinent();
    ASSERT_TRUE(Continent(1).IsUnlock);
    Rules().CurContinentId = 1;

    Rules().IncrementConquerTheWorldFightId();
    EXPECT_EQ(Continent(1).FightId, 2);
    EXPECT_TRUE(Rules().bShowPickBoosterWhenWin);

    // The last fight, with the rank below that of the next continent: a colony, and the next stays locked.
    World().CapoIds = {1, -1, -1, -1, -1};
    // Fight 10 is MaxFightID of continent 1, so the next win is the last one and turns it into a
    // colony with the table's income level and 8 hour cap.
    Continent(1).FightId = 10;
    Rules().IncrementConquerTheWorldFightId();
    EXPECT_EQ(Continent(1).FightId, ALL_FIGHTS_WON);
    EXPECT_FALSE(Rules().bShowPickBoosterWhenWin);
    EXPECT_TRUE(Continent(1).IsColony);
    EXPECT_EQ(Continent(1).MaxTimer, 8 * 3600);
    EXPECT_EQ(Continent(1).LevelIncome, 1);
    EXPECT_EQ(World().ContinentId, 2);
    EXPECT_FALSE(Continent(2).IsUnlock);
    // The squad survives the conquest because no new continent has opened; further down, opening
    // continent 2 empties it.
    EXPECT_EQ(World().CapoIds[0], 1);
    EXPECT_EQ(Rules().curNumColony, 1);

    // Fought again as a colony: no pick.
    Continent(1).FightId = 3;
    Rules().IncrementConquerTheWorldFightId();
    EXPECT_EQ(Continent(1).FightId, 4);
    EXPECT_FALSE(Rules().bShowPickBoosterWhenWin);

    // Continent 2 opens with the rank; after continent 3, which has no continent 4 after it, the frontier passes the
    // last continent of the table.
    Game().RankId = 7;
    Rules().CheckUnlockNewContinent();
    EXPECT_TRUE(Continent(2).IsUnlock);
    EXPECT_EQ(World().CapoIds, EMPTY_SQUAD);
    Rules().CurContinentId = 2;
    Continent(2).FightId = 9;
    Rules().IncrementConquerTheWorldFightId();
    EXPECT_EQ(World().ContinentId, 3);
    EXPECT_FALSE(Continent(3).IsUnlock);
    Rules().CurContinentId = 3;
    Game().RankId = 9;
    Rules().CheckUnlockNewContinent();
    EXPECT_TRUE(Continent(3).IsUnlock);
    Continent(3).FightId = 4;
    Rules().IncrementConquerTheWorldFightId();
    // The highest id in the table is 7, so a frontier of 8 lies past every continent. The check
    // that follows has to cope with an id that has no row.
    EXPECT_EQ(World().ContinentId, 8);
    Rules().CheckUnlockNewContinent();
    EXPECT_EQ(Rules().curNumColony, 3);
}

// Revival costs 10 diamonds: with 9 the capo stays at 0, with exactly 10 it is restored and
// nothing is left. HealCapo with no heals remaining still restores the ratio and keeps the counter
// at 0 rather than below it.
TEST_F(WorldTest, HealAndReviveTakeTheirPrice) {
    Rules().Init(TimeUtil::Now());
    ManagerModel& capo = Game().Managers[1];
    capo.CurRatioHP_ConquerTheWorld = 0;
    Rules().numberHealCapoRemain = 0;
    Rules().HealCapo(1);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    EXPECT_EQ(Rules().numberHealCapoRemain, 0);

    capo.CurRatioHP_ConquerTheWorld = 0;
    GameHandler::instance().CurrentDiamond = 9;
    Rules().RevivalCapo(1);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 0);
    GameHandler::instance().CurrentDiamond = 10;
    Rules().RevivalCapo(1);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 0);
}

TEST_F(WorldTest, BlitzCoinsRiseByFiveAroundTheContinentsMiddle) {
    // Collects the coins of every fight of a continent, in order. The lookup with at() throws for
    // a continent that is not in the table, so such an id is tested without this helper.
    const auto row = [](int continent) {
        std::vector<int> coins;
        const int last = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig.m_MaxFightIDMap.at(continent);
        for (int fight = 1; fight <= last; ++fight) coins.push_back(Rules().GetBlitzCoinsOfFight(continent, fight));
        return coins;
    };
    // With an even number of fights the two middle ones pay the same: fights 5 and 6 both give 40,
    // and each step away from them changes the coins by 5.
    EXPECT_THAT(row(1), testing::ElementsAre(20, 25, 30, 35, 40, 40, 45, 50, 55, 60));
    // Nine fights have a single middle, fight 5 with 50 coins; fight 1 is four steps below it, 50
    // - 4 * 5 = 30.
    EXPECT_THAT(row(2), testing::ElementsAre(30, 35, 40, 45, 50, 55, 60, 65, 70));
    EXPECT_THAT(row(7), testing::ElementsAre(105, 110, 115, 120, 125, 125, 130, 135, 140, 145));
    EXPECT_EQ(Rules().GetBlitzCoinsOfFight(3, 1), 55);  // Base 60, four fights.
    EXPECT_EQ(Rules().GetBlitzCoinsOfFight(5, 1), 0);   // Not in the table.
}

TEST_F(WorldTest, TheTableReadsFightsAndStepsBack) {
    const ConquerTheWorldConfig& table = ConquerTheWorldConfig::instance();
    const tagCTWFightConfig* first = table.GetCTWFightConfig({1, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RewardId, 3301);
    EXPECT_EQ(first->PosUIY, 20);
    ASSERT_EQ(first->EnemyVec.size(), 2u);
    // An enemy without a Boss attribute reads as 0.
    EXPECT_EQ(first->EnemyVec[0].Boss, 0);
    EXPECT_EQ(first->EnemyVec[1].Boss, 2);
    // A fight without enemies still has a row, so the pointer is valid and only its list is empty.
    EXPECT_TRUE(table.GetCTWFightConfig({1, 2})->EnemyVec.empty());
    // This is the highest id, not the number of continents, which is four; the gap before 7 makes
    // the two differ.
    EXPECT_EQ(table.g_ConquerTheWorldConfig.m_MaxConteinent, 7);
    EXPECT_EQ(table.GetRankUnlock(7), 9);
    EXPECT_EQ(table.GetRankUnlock(9), ConquerTheWorldConfig::NO_RANK);

    struct Case {
        tagConquerTheWorldFightId from, to;
    };
    // GetPreCTWFightConfig rewrites the id passed to it: from "all won" to the last fight, from
    // fight 3 to 2, and from the first fight of continent 2 to the last of continent 1. Fight 10
    // has no Fight row in this table, so the loop compares just the ids.
    for (const Case& c : {Case{{1, ALL_FIGHTS_WON}, {1, 10}}, Case{{1, 3}, {1, 2}}, Case{{2, 1}, {1, 10}}}) {
        tagConquerTheWorldFightId id = c.from;
        table.GetPreCTWFightConfig(id);
        EXPECT_EQ(id, c.to) << c.from.ContinentId << "-" << c.from.FightId;
    }
    tagConquerTheWorldFightId first1{1, 1};
    // The very first fight has nothing before it, which is reported as null.
    EXPECT_EQ(table.GetPreCTWFightConfig(first1), nullptr);
    tagConquerTheWorldFightId second{1, 3};
    EXPECT_EQ(table.GetPreCTWFightConfig(second), table.GetCTWFightConfig({1, 2}));
}

// Effects add up on the capos themselves, so the order of calls matters: each expected value
// includes what earlier boosters left on the same capo.
TEST_F(WorldTest, BoostersAddUpToTheirCaps) {
    Rules().Init(TimeUtil::Now());
    ManagerModel &force = Game().Managers[1], &maker = Game().Managers[2], &lockedMaker = Game().Managers[3];
    ManagerModel& trader = Game().Managers[4];  // Business type 3, family 3.

    Boosters().UseBooster(3);  // Power for makers.
    EXPECT_FLOAT_EQ(maker.CurAddRatioFightPower_CTW, 0.15f);
    // A locked capo gets the bonus as well, although it is left out of the list that
    // GetCaposEffect gives.
    EXPECT_FLOAT_EQ(lockedMaker.CurAddRatioFightPower_CTW, 0.15f);
    EXPECT_EQ(force.CurAddRatioFightPower_CTW, 0);

    for (std::uint8_t id : {27, 24, 21}) Boosters().UseBooster(id);
    EXPECT_FLOAT_EQ(trader.CurAddRatioCriticalHit_CTW, 0.475f);
    Boosters().UseBooster(121);
    // From 0.475 the critical bonus reaches 0.6 and stays there when one more booster is used:
    // that is the cap.
    EXPECT_FLOAT_EQ(trader.CurAddRatioCriticalHit_CTW, 0.6f);
    Boosters().UseBooster(124);
    EXPECT_FLOAT_EQ(trader.CurAddRatioCriticalHit_CTW, 0.6f);
    EXPECT_EQ(trader.MaxTierBoosterCrit_CTW, 3);

    for (std::uint8_t id : {35, 132, 32, 31}) Boosters().UseBooster(id);
    EXPECT_FLOAT_EQ(force.CurAddRatioDodge_CTW, 0.4f);

    Boosters().UseBooster(5);
    Boosters().UseBooster(1);
    // Tier 3 holds after both boosters, as the field keeps the highest tier reached. Booster 3
    // gave this capo nothing, so its power comes from these two alone, 0.375.
    EXPECT_EQ(force.MaxTierBoosterPOW_CTW, 3);
    EXPECT_FLOAT_EQ(force.CurAddRatioFightPower_CTW, 0.075f + 0.3f);

    Boosters().UseBooster(250);  // Unknown: recorded, and nothing else.
    EXPECT_EQ(World().Boosters.back(), 250);
}

// Draws are random, so the test narrows the pool until the result is certain. Of 44 boosters 28
// are normal ones, which leaves 16 video boosters.
TEST_F(WorldTest, APickOffersThreeBoostersNotYetTaken) {
    Rules().Init(TimeUtil::Now());
    std::vector<std::uint8_t> normal;
    for (const auto& [id, booster] : Boosters().MapBoosters)
        if (!booster.bVideoBooster) normal.push_back(id);
    ASSERT_EQ(normal.size(), 28u);
    ASSERT_EQ(Boosters().MapBoosters.size(), 44u);

    // With 26 of 28 taken two are left, too few for a pick of three: the list stays empty instead
    // of offering two.
    World().Boosters.assign(normal.begin(), normal.begin() + 26);
    Boosters().GenerateListPickBooster();
    EXPECT_TRUE(Boosters().ListPickBoosters.empty());

    // Now exactly three are left, so any draw must offer these; only their order is open.
    World().Boosters.assign(normal.begin(), normal.begin() + 25);
    Boosters().GenerateListPickBooster();
    EXPECT_THAT(Boosters().ListPickBoosters, testing::UnorderedElementsAreArray(normal.end() - 3, normal.end()));

    World().Boosters.clear();
    Boosters().GenerateListPickVideoBooster();
    // Three and not six: the video pick replaces the list of the pick before it.
    ASSERT_EQ(Boosters().ListPickBoosters.size(), 3u);
    for (std::uint8_t id : Boosters().ListPickBoosters) EXPECT_TRUE(Boosters().GetBooster(id)->bVideoBooster);

    // After a win that is not the frontier's, no pick.
    int asked = 0;
    // The handler refers to the local counter, so the subscription is declared after it and
    // destroyed first.
    auto subscription = ConquerTheWorldController::OnHandleShowPickBoosterPanel.Subscribe([&] { ++asked; });
    Rules().bShowPickBoosterWhenWin = false;
    Rules().ShowPickBooster(false);
    Rules().bShowPickBoosterWhenWin = true;
    Rules().ShowPickBooster(false);
    EXPECT_EQ(asked, 1);
}

// Capo 2 is put at zero health and is still listed for booster 1, while locked capo 3 is not. Capo
// 4 leads because of its rarity of 3, and the others follow by id.
TEST_F(WorldTest, ABoosterNamesTheCaposThatItReaches) {
    Rules().Init(TimeUtil::Now());
    Game().Managers[2].CurRatioHP_ConquerTheWorld = 0;
    // The legendary first; a locked capo never.
    EXPECT_THAT(Boosters().GetCaposEffect(1), testing::ElementsAre(4, 1, 2));
    EXPECT_THAT(Boosters().GetCaposEffect(11), testing::ElementsAre(4, 1));
    EXPECT_THAT(Boosters().GetCaposEffect(13), testing::IsEmpty());
    EXPECT_THAT(Boosters().GetCaposEffect(200), testing::IsEmpty());
    EXPECT_EQ(Boosters().GetKindOfCaposName(0, 0), "");
    // For this first argument the second one makes no difference to the name.
    EXPECT_EQ(Boosters().GetKindOfCaposName(2, 3), Boosters().GetKindOfCaposName(2, 0));
    EXPECT_EQ(Boosters().GetKindOfCaposName(0, 2), "<size=60><sprite=3></size> MAKER_BIZ");
    EXPECT_EQ(Boosters().GetKindOfCaposName(4, 0), "");
}

// Here the colony is set up after Init, so no income for time away is added to the amount that the
// test puts in.
TEST_F(WorldTest, TributeAndTheBlackMarketPayThroughTheHub) {
    Config::instance().Init();
    Rules().Init(TimeUtil::Now());
    ContinentModel& colony = Colony(1, TimeUtil::Now());
    // The claim pays whole cigars, 99 of 99.9, and the remaining fraction is dropped, since the
    // total goes back to 0.
    colony.TotalIncome = 99.9;
    GameHandler::instance().CurrentCigar = 0;
    Rules().ClaimTribute(1);
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 99);
    EXPECT_EQ(colony.TotalIncome, 0);
    EXPECT_EQ(colony.CurrentTimer, 0);
    Rules().ClaimTribute(2);  // Not a colony: nothing.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 99);

    // Offer 7 is one item 804 for 500 coins.
    for (const tagItemInStash& row : Config::instance().m_Stashs)
        Game().Stashs[row.ItemId] = {row.Id, row.StashId, row.ItemId, row.ItemRarity, 0};
    // Exactly the price of one purchase. The second attempt finds no coins and must leave the item
    // count at 1.
    Game().Stashs[II_BlitzCoin].Value = 500;
    Rules().BuyItemInBlackMarket(7);
    EXPECT_EQ(GameHandler::instance().GetBlitzCoin(), 0);
    EXPECT_EQ(GameHandler::instance().GetItemCount(804), 1);
    Rules().BuyItemInBlackMarket(7);
    EXPECT_EQ(GameHandler::instance().GetItemCount(804), 1);
}

// A redraw costs 10 diamonds and writes the drawn capos both into the capo rows of the offers and
// into the saved list, which must agree.
TEST_F(WorldTest, ARedrawOffersLegendaryCaposThatWereNotOnOffer) {
    Config::instance().Init();
    // A reference to the config's own rows, so assigning to it replaces the offers that the
    // controller works on, and the ids it writes can be read back here.
    std::vector<tagItemInBlackMarket>& rows = Config::instance().m_BlackMarkets;
    rows = {{1, BMIT_LegendaryCapo, 0, 1, 900}, {2, BMIT_Normal, 804, 1, 500}, {3, BMIT_LegendaryCapo, 0, 1, 900}};
    // Empties the managers first, so the pool is exactly the given ids. AddCapo gives them rarity
    // 1, hence the 3 set afterwards; they are all locked.
    const auto legendaries = [](std::initializer_list<int> ids) {
        Game().Managers.clear();
        for (const int id : ids) AddCapo(id, 1, 1, false).RarityType = 3;
    };
    GameHandler& game = GameHandler::instance();
    // Reads rows 0 and 2, so it may be called only while the table has its three rows, not after
    // it is cut to one below.
    const auto offered = [&] { return std::vector<int>{rows[0].ItemId, rows[2].ItemId}; };

    // Eight legendaries, A and B on offer: two of the other six.
    legendaries({11, 12, 13, 14, 15, 16, 17, 18});
    World().BlackMarketCapos = {11, 12};
    game.CurrentDiamond = 25;
    Rules().RefreshBlackMarketCapos();
    EXPECT_EQ(game.CurrentDiamond, 15);
    EXPECT_EQ(World().BlackMarketCapos, offered());
    EXPECT_THAT(World().BlackMarketCapos, testing::Each(testing::AllOf(testing::Ge(13), testing::Le(18))));
    EXPECT_NE(rows[0].ItemId, rows[2].ItemId);
    EXPECT_EQ(rows[1].ItemId, 804);

    // Three: the one left out comes first, then one of the two before.
    legendaries({21, 22, 23});
    // Only 23 was not on offer, so it takes the first row; the second has to be filled from 21 and
    // 22. This redraw is paid from the 15 diamonds left by the first.
    World().BlackMarketCapos = {21, 22};
    Rules().RefreshBlackMarketCapos();
    EXPECT_EQ(World().BlackMarketCapos[0], 23);
    EXPECT_THAT(World().BlackMarketCapos[1], testing::AnyOf(21, 22));

    // Without ten diamonds nothing changes; without capo rows the diamonds go all the same.
    game.CurrentDiamond = 9;
    Rules().RefreshBlackMarketCapos();
    EXPECT_EQ(game.CurrentDiamond, 9);
    EXPECT_EQ(World().BlackMarketCapos[0], 23);
    game.CurrentDiamond = 10;
    rows = {{2, BMIT_Normal, 804, 1, 500}};
    World().BlackMarketCapos.clear();
    Rules().RefreshBlackMarketCapos();
    EXPECT_EQ(game.CurrentDiamond, 0);
    EXPECT_TRUE(World().BlackMarketCapos.empty());
}

}  // namespace
}  // namespace ostrel
