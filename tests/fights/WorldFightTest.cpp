/*
 * Runs world fights through the fight handler and checks what they leave behind: health ratios,
 * the squad, the continent's current fight and the pay. The fixture writes the config rows and one
 * unlocked continent. A test that fights then adds a capo, puts it in the squad, and calls
 * InitConquerTheWorldFight, BeginFight and Play in that order. Squad and ratios have to be stored
 * before Init, which sets the fight up from them.
 */
#include "FightFixture.h"
#include "game/core/state/OwedGrant.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// A frontier of two fights: the first pays cigars at income level 21, the second cash.
struct WorldFight : FightFixture {
    static constexpr int WORLD_REWARD = 2101;

    WorldFight() {
        Config::instance().m_RewardConfig.m_RewardMap[WORLD_REWARD] = {
            WORLD_REWARD, RT_ConquerTheWorldFight, {{II_Cigar, 0}}};
        tagConquerTheWorldFightMap& table = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
        // Two fights, so that winning the first leaves a second to move on to.
        table.m_MaxFightIDMap[1] = 2;
        table.m_MaxConteinent = 1;
        table.m_FightMap[1][1] = {1, 1, WORLD_REWARD, 21, 0, 0, 0, 0, {{101, 10, 1, 1, ET_Normal}}};
        table.m_FightMap[1][2] = {1, 2, CASH_REWARD, 22, 0, 0, 0, 0, {{102, 10, 1, 1, ET_Normal}}};
        ConquerTheWorldModel& world = Game().ConquerTheWorldData;
        world.ContinentId = 1;
        world.Continents[1] = ContinentModel(1);
        world.Continents[1].IsUnlock = true;
        // The controller keeps a continent id of its own beside the saved one; both name the
        // continent given rows above.
        World().CurContinentId = 1;
    }
    static ConquerTheWorldController& World() { return ConquerTheWorldController::instance(); }
    static ContinentModel& Continent() { return Game().ConquerTheWorldData.Continents[1]; }
    // The ratio is the share of full health the capo enters with, 1 being unhurt. The result
    // refers to the saved capo itself, so a test can go on to set its other fields.
    static ManagerModel& Wounded(int id, int level, float ratio) {
        ManagerModel& capo = Game().Managers[AddCapo(id, level)];
        capo.CurRatioHP_ConquerTheWorld = ratio;
        return capo;
    }
};

TEST_F(WorldFight, WoundsCarryOverAndTheFallenLeaveTheSquad) {
    Wounded(1, 1, 0.5f);
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    EXPECT_TRUE(World().bInBattle);
    // The total is a whole number, and the fraction is cut off, not rounded.
    EXPECT_EQ(Fight().CurTotalHPCTW, static_cast<int>(0.5f * ManagerCalculator::instance().GetHP(1)));
    Fight().BeginFight();
    EXPECT_FLOAT_EQ(Fight().Capos[0]->CurHp, 0.5f * Fight().Capos[0]->MaxHp);
    Play(0.1f);
    ASSERT_EQ(Fight().m_MatchState, FightHandler::LOSE);

    EXPECT_EQ(Game().Managers[1].CurRatioHP_ConquerTheWorld, 0);
    EXPECT_THAT(Game().ConquerTheWorldData.CapoIds, ElementsAre(-1, -1, -1, -1, -1));
    const tagPlayerFight& enemy = *Fight().Enemies[0];
    EXPECT_FLOAT_EQ(Continent().CurRatioHPEnemy[0], enemy.CurHp / enemy.MaxHp);
    EXPECT_LT(Continent().CurRatioHPEnemy[0], 1);
    // Lane 1 has no enemy in this fight and reads 0, the same as a beaten one.
    EXPECT_EQ(Continent().CurRatioHPEnemy[1], 0);
    EXPECT_FALSE(World().bInBattle);
}

TEST_F(WorldFight, AnEnemyBeatenInAnEarlierTryStaysAway) {
    // A ratio of 0 stands for an enemy already beaten, so Init creates none and a single short
    // step is enough to win.
    Continent().CurRatioHPEnemy = {0, 0, 0, 0, 0};
    Wounded(1, 1, 1);
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    EXPECT_EQ(Fight().tagEnemies[0], nullptr);
    Fight().BeginFight();
    Play(0.1f, 1);
    EXPECT_EQ(Fight().m_MatchState, FightHandler::WIN);
    EXPECT_EQ(Continent().FightId, 2);
    // Fight 2 has to start with unhurt enemies, so the win puts the ratios back to 1.
    EXPECT_THAT(Continent().CurRatioHPEnemy, ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(WorldFight, TheClaimPaysTheFightThatWasWonEvenAfterMidnight) {
    Wounded(1, 40, 1);
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    Fight().BeginFight();
    Play(0.1f);
    ASSERT_EQ(Fight().m_MatchState, FightHandler::WIN);
    // The win has already moved the continent on to fight 2. A claim that looked up the current
    // fight would therefore pay cash instead of cigars.
    World().RefreshConquerTheWorld();
    Fight().ClaimReward(1);
    // Ten minutes at level 21: 1120 cigars, and no cash of the second fight.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 1120);
    EXPECT_EQ(GameHandler::instance().CurrentCash, 0);
    // Settling what is owed must add nothing once the claim has paid, or the reward would come
    // twice.
    OwedGrant::PayAll();
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 1120);
}

TEST_F(WorldFight, HeadshotsAreRolledAfterTheFirstSecond) {
    // A ratio of 1 makes the headshot certain, which leaves only the time of the roll to test.
    Wounded(1, 40, 1).CurAddRatioCriticalHit_CTW = 1;
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    Fight().BeginFight();
    // Nine steps reach 0.9 s, short of the first roll. The two after them reach 1.1 s, past the
    // mark even if ten tenths add up to slightly less than 1 in floating point.
    Play(0.1f, 9);
    EXPECT_FALSE(Fight().Capos[0]->bX2Damage);
    Play(0.1f, 2);
    EXPECT_TRUE(Fight().Capos[0]->bX2Damage);
    EXPECT_TRUE(Fight().Enemies[0]->bGotHeadshot);
}

TEST_F(WorldFight, WithoutARowNoFightIsSetUp) {
    int created = 0;
    const Subscription heard = FightHandler::OnCreateFightEvent.Subscribe([&](EFightType) { ++created; });
    // The fixture gives rows to fights 1 and 2, so 7 finds none. Init has to give up before it
    // marks a battle as running or announces one.
    Continent().FightId = 7;
    EXPECT_FALSE(Fight().InitConquerTheWorldFight());
    EXPECT_FALSE(World().bInBattle);
    EXPECT_EQ(created, 0);
}

}  // namespace
}  // namespace ostrel
