#include "FightFixture.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

struct FightHandlerTest : FightFixture {
    FightHandlerTest() {
        AddStage(1, {{1}, {1, 1}, {}});
        for (int id = 1; id <= 6; ++id) AddCapo(id, 10);
    }
    // The campaign's next fight, with that line-up, played to its end in frames of a tenth of a second.
    void WinCampaignFight(const Squad& squad = {1, -1, -1, -1, -1}) {
        Game().CigarFight.CapoIds = squad;
        ASSERT_TRUE(Fight().InitCigarFight());
        Fight().BeginFight();
        Play(0.1f);
        ASSERT_EQ(Fight().m_MatchState, FightHandler::WIN);
    }
};

TEST_F(FightHandlerTest, TheLineUpFollowsTheSeatsAndIsSavedAtOnce) {
    Game().CigarFight.CapoIds = {-1, 2, -1, -1, -1};
    std::vector<std::tuple<int, bool, int>> selected;
    const Subscription heard = FightHandler::OnHandleSelectCapoEvent.Subscribe(
        [&](int id, bool seated, std::uint8_t seat) { selected.emplace_back(id, seated, seat); });
    ASSERT_TRUE(Fight().InitCigarFight());
    EXPECT_EQ(Fight().m_CurSeat, 0);
    EXPECT_EQ(Fight().TotalFightPower, PowerOf(2));

    Fight().SelectCapo(1, true);
    EXPECT_EQ(Fight().m_CurSeat, 2);
    // A tapped seat, even an empty one, is where the next capo goes.
    Fight().SeatCapoClick(4);
    EXPECT_EQ(Fight().m_CurSeat, 4);
    Fight().SelectCapo(3, true);
    EXPECT_THAT(Fight().CapoIds, ElementsAre(1, 2, -1, -1, 3));
    // Tapping a seated figure unseats it and makes its seat the current one.
    Fight().CapoFightClick(1, false);
    EXPECT_EQ(Fight().m_CurSeat, 1);
    Fight().SelectCapo(3, false);
    EXPECT_EQ(Fight().m_CurSeat, 4);
    EXPECT_THAT(Game().CigarFight.CapoIds, ElementsAre(1, -1, -1, -1, -1));
    EXPECT_EQ(Fight().TotalFightPower, PowerOf(1));
    EXPECT_THAT(selected, ElementsAre(std::tuple{1, true, 0}, std::tuple{3, true, 4}, std::tuple{2, false, 1},
                                      std::tuple{3, false, 4}));
}

TEST_F(FightHandlerTest, AFullLineUpOrAnOccupiedSeatTakesNobody) {
    Game().CigarFight.CapoIds = {1, 2, 3, 4, 5};
    ASSERT_TRUE(Fight().InitCigarFight());
    EXPECT_FALSE(Fight().CanAddMoreCapo());
    EXPECT_EQ(Fight().m_CurSeat, FightHandler::NO_SEAT);
    Fight().SelectCapo(6, true);
    EXPECT_THAT(Fight().CapoIds, ElementsAre(1, 2, 3, 4, 5));

    // A drag that fills the current seat moves it to the first empty one.
    Fight().SeatCapoClick(3);
    Fight().UpdateCaposId({-1, 2, 3, 1, 5});
    EXPECT_EQ(Fight().m_CurSeat, 0);
    EXPECT_THAT(Game().CigarFight.CapoIds, ElementsAre(-1, 2, 3, 1, 5));
    EXPECT_TRUE(Fight().CheckCanFight());
    Fight().UpdateCaposId({-1, -1, -1, -1, -1});
    EXPECT_FALSE(Fight().CheckCanFight());
}

TEST_F(FightHandlerTest, AWonCampaignFightMovesTheCampaignOnAndKeepsTheSquad) {
    int finished = 0;
    const Subscription heard = FightHandler::OnHandleFinishFightEvent.Subscribe(
        [&](bool win, float, EFightType type) { finished += win && type == FT_CigarFight; });
    WinCampaignFight({-1, 1, -1, -1, -1});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Game().CigarFight.FightId, 2);
    EXPECT_THAT(Game().CigarFight.PreCigarFightCapoIds, ElementsAre(-1, 1, -1, -1, -1));
    EXPECT_EQ(Fight().WonReward.RewardId, CIGAR_REWARD);
    EXPECT_FLOAT_EQ(Fight().offsetFinishTimer, 1 - Fight().startTimer);
    // The capo took the enemy's fire for as long as it stood.
    EXPECT_LT(Fight().Capos[1]->CurHp, Fight().Capos[1]->MaxHp);
    EXPECT_TRUE(Fight().Enemies[0]->bDead);
}

TEST_F(FightHandlerTest, TheRewardIsPaidOnceWhetherTheClaimOrASaveComesFirst) {
    // Level 1 pays ten minutes of 10 cigars.
    GameHandler& game = GameHandler::instance();
    WinCampaignFight();
    OwedGrant::PayAll();
    EXPECT_EQ(game.CurrentCigar, 100);
    Fight().ClaimReward(1);
    EXPECT_EQ(game.CurrentCigar, 100);
    // A video after the save pays only what it adds.
    Fight().ClaimReward(2);
    EXPECT_EQ(game.CurrentCigar, 200);

    Game().CigarFight = {};
    WinCampaignFight();
    Fight().ClaimReward(2);
    EXPECT_EQ(game.CurrentCigar, 400);
    // Once the video has paid, the plain claim and a save change nothing.
    Fight().ClaimReward(1);
    OwedGrant::PayAll();
    EXPECT_EQ(game.CurrentCigar, 400);
}

TEST_F(FightHandlerTest, ACampaignFightWithoutARowNeitherOpensNorChangesAnything) {
    int created = 0;
    const Subscription heard = FightHandler::OnCreateFightEvent.Subscribe([&](EFightType) { ++created; });
    Game().CigarFight.StateId = 7;
    Fight().m_FightType = FT_TakeBusiness;
    EXPECT_FALSE(Fight().InitCigarFight());
    EXPECT_EQ(created, 0);
    EXPECT_EQ(Fight().m_FightType, FT_TakeBusiness);
}

TEST_F(FightHandlerTest, AStalledFrameDealsAQuarterOfASecondAtMost) {
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Fight().BeginFight();
    Play(5, 1);
    const tagPlayerFight& enemy = *Fight().Enemies[0];
    EXPECT_FLOAT_EQ(enemy.MaxHp - enemy.CurHp, PowerOf(1) * 0.25f);
    EXPECT_EQ(Fight().m_MatchState, FightHandler::PLAYING);
}

TEST_F(FightHandlerTest, ATakeOverWinIsAnnouncedOnceByLeavingOrBySaving) {
    std::vector<int> won;
    const Subscription heard =
        FightHandler::OnHandleEventWinTakeBusinessWithFight.Subscribe([&](int business) { won.push_back(business); });
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    // The rank table has no such business, so there are no defenders and the first frame wins.
    Fight().InitTakeBusinessWithFight(12);
    EXPECT_EQ(Fight().TotalHPEnemies, 0);
    Fight().BeginFight();
    Play(0.1f, 1);
    ASSERT_EQ(Fight().m_MatchState, FightHandler::WIN);
    OwedGrant::PayAll();
    Fight().FireEventWinTakeBusinessWithFight();
    EXPECT_THAT(won, ElementsAre(12));
}

TEST_F(FightHandlerTest, LeavingLetsTapsReachTheSeatsAgain) {
    std::vector<EFightType> left;
    const Subscription heard =
        FightHandler::OnHandleWhenPlayerLeave.Subscribe([&](EFightType t) { left.push_back(t); });
    ASSERT_TRUE(Fight().InitCigarFight());
    Fight().bCheckRaycastHitCapo = false;
    Fight().HomeButtonClick();
    EXPECT_TRUE(Fight().bCheckRaycastHitCapo);
    EXPECT_THAT(left, ElementsAre(FT_CigarFight));
}

}  // namespace
}  // namespace ostrel
