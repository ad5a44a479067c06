/*
 * Checks how cigars build up while the campaign waits: at start-up for the time away, second by
 * second while the game runs, and on the claim board. A shared campaign starts 60 s after its last
 * claim with those seconds already counted, and each test changes what it needs before it calls
 * the handler. The last two tests check the board's bonus percentage and the filling of a bar on
 * their own.
 */
#include <gmock/gmock.h>

#include "game/core/state/GameDataModel.h"
#include "game/fights/BarFill.h"
#include "game/fights/CigarFightIncomeHandler.h"

namespace ostrel {
namespace {

// Income level 21 earns 112 cigars a minute.
struct CigarIncome : testing::Test {
    CigarIncome() {
        campaign.LevelIncome = 21;
        campaign.TimeClaim = claim;
        campaign.TimeStamp = claim.AddSeconds(60);
        campaign.CurrentTimer = 60;
    }
    const DateTime claim{2027, 1, 4, 9, 0, 0};
    CigarFightModel campaign;
    CigarFightIncomeHandler handler;
};

TEST_F(CigarIncome, TheStartUpAddsTheTimeAwayUpToTheCap) {
    campaign.FamilyBonusMulti = 1.25f;
    handler.Init(campaign, campaign.TimeStamp.AddSeconds(3 * 3600), 4);
    EXPECT_FLOAT_EQ(campaign.MaxTimer, 7200);
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 7200);
    // The cap leaves 7200 - 60 = 7140 of the 10800 seconds away, worth 7140 / 60 * 112 * 1.25 =
    // 16660 cigars.
    EXPECT_DOUBLE_EQ(campaign.TotalIncome, 7140 * 1.25 * 112 / 60);
}

TEST_F(CigarIncome, TheStartUpAddsNothingPastTheCapOrForAClockSetBack) {
    handler.Init(campaign, campaign.TimeStamp.AddSeconds(-5000), 4);
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 60);
    EXPECT_EQ(campaign.TotalIncome, 0);

    // Saved after a whole capped stretch: the time since counts for nothing.
    campaign.TimeStamp = claim.AddSeconds(4000);
    campaign.CurrentTimer = 1800;
    handler.Init(campaign, campaign.TimeStamp.AddSeconds(600), 1);
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 1800);
    EXPECT_EQ(campaign.TotalIncome, 0);

    // A claim stamped in the future leaves the whole cap to the time away.
    campaign.TimeClaim = campaign.TimeStamp.AddSeconds(100);
    campaign.CurrentTimer = 0;
    handler.Init(campaign, campaign.TimeStamp.AddSeconds(600), 1);
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 600);
}

TEST_F(CigarIncome, TheHeartbeatCountsWholeSecondsUntilTheCapAndResumesWhenItRises) {
    int raised = 0;
    const Subscription heard = CigarFightIncomeHandler::OnUpdateCigarFightIncomeEvent.Subscribe([&] { ++raised; });
    campaign.MaxTimer = 61;
    // A beat needs a whole second: the first 0.6 s is only gathered, and the next 0.6 s pays out
    // the full 1.2 s, which carries the timer past its cap of 61.
    handler.Update(campaign, 0.6f);
    EXPECT_EQ(raised, 0);
    handler.Update(campaign, 0.6f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 61.2f);
    EXPECT_NEAR(campaign.TotalIncome, 112 * 1.2 / 60, 1e-6);

    // At the cap the beat stops and forgets what it gathered.
    handler.Update(campaign, 0.9f);
    EXPECT_EQ(handler.fHeartBeat, 0);
    EXPECT_EQ(raised, 1);

    campaign.MaxTimer = CigarFightIncomeHandler::MaxTimerOf(2);
    handler.Update(campaign, 1);
    EXPECT_EQ(raised, 2);
}

TEST_F(CigarIncome, NothingAccruesBeforeTheFirstWin) {
    campaign.LevelIncome = 0;
    campaign.MaxTimer = 1800;
    handler.Update(campaign, 1);
    // The timer runs on at income level 0; only the cigars stay at nothing.
    EXPECT_FLOAT_EQ(campaign.CurrentTimer, 61);
    EXPECT_EQ(campaign.TotalIncome, 0);
}

TEST_F(CigarIncome, TheClaimBoardCountsTheTimeSinceTheClaimWithinTheCapAndNeverBelowZero) {
    EXPECT_EQ(CigarFightIncomeHandler::IdleSeconds(campaign, claim.AddSeconds(600), 3), 600);
    // The cap here is 3 * 1800 = 5400 s, so the other 3600 s are dropped.
    EXPECT_EQ(CigarFightIncomeHandler::IdleSeconds(campaign, claim.AddSeconds(9000), 3), 5400);
    EXPECT_EQ(CigarFightIncomeHandler::IdleSeconds(campaign, claim.AddSeconds(-600), 3), 0);
}

TEST(CigarIncomeBoard, ShowsTheFamilyBonusAsAWholePercent) {
    // 1.15f lies just below 1.15, so cutting off the fraction would show 14; the percent is
    // rounded instead.
    for (const auto& [multi, percent] : std::initializer_list<std::pair<float, int>>{
             {1, 0}, {1.1f, 10}, {1.25f, 25}, {1.15f, 15}, {1.333f, 33}, {2, 100}})
        EXPECT_EQ(CigarFightIncomeHandler::FamilyBonusPercent(multi), percent) << multi;
}

TEST(BarFills, AWholeOfNothingShowsAnEmptyBar) {
    EXPECT_EQ(BarFill(0, 0), 0);
    EXPECT_EQ(BarFill(5, 0), 0);
    EXPECT_FLOAT_EQ(BarFill(30, 120), 0.25f);
}

}  // namespace
}  // namespace ostrel
