#include "FightFixture.h"
#include "game/fights/AutoFightHandler.h"

namespace ostrel {
namespace {

struct AutoFight : FightFixture {
    AutoFight() {
        finished_ = AutoFightHandler::OnHandleFinishFightEvent.Subscribe([this] { ++finished; });
    }
    static bool Run() { return AutoFightHandler::instance().AutoFight(); }
    int finished = 0;

private:
    Subscription finished_;
};

TEST_F(AutoFight, AStrongerSquadWinsAndMovesTheCampaignOn) {
    AddStage(1, {{1, 1}, {1}});
    Game().CigarFight.CapoIds = {AddCapo(1, 20), -1, -1, -1, AddCapo(2, 20)};
    EXPECT_TRUE(Run());
    EXPECT_EQ(Game().CigarFight.FightId, 2);
    EXPECT_FLOAT_EQ(Game().CigarFight.LevelIncome, 1);
    EXPECT_EQ(finished, 1);
    // The squad of the fight screen's street battle is left alone.
    EXPECT_EQ(Game().CigarFight.PreCigarFightCapoIds, EMPTY_SQUAD);
}

TEST_F(AutoFight, AnEmptySquadOrAnEvenMatchLosesAndChangesNothing) {
    AddStage(1, {{1, 1, 1, 1, 1}});
    EXPECT_FALSE(Run());
    // Rare capos and enemies of level 1 are alike in power and health: both sides fall in the same step.
    for (int lane = 0; lane < LANE_COUNT; ++lane) Game().CigarFight.CapoIds[lane] = AddCapo(lane + 1, 1);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Game().CigarFight.FightId, 1);
    EXPECT_EQ(finished, 2);
}

TEST_F(AutoFight, AFightWithoutEnemiesIsWon) {
    AddStage(1, {{}, {1}});
    Game().CigarFight.CapoIds = {-1, -1, AddCapo(1, 1), -1, -1};
    EXPECT_TRUE(Run());
    EXPECT_EQ(Game().CigarFight.FightId, 2);
}

TEST_F(AutoFight, AfterTheLastFightOrWithoutARowNothingHappens) {
    AddStage(1, {{1}});
    Game().CigarFight.StateId = 2;
    EXPECT_FALSE(Run());
    Game().CigarFight.StateId = 1;
    Game().CigarFight.FightId = 3;
    EXPECT_FALSE(Run());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Game().CigarFight.FightId, 3);
}

}  // namespace
}  // namespace ostrel
