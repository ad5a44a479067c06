/*
 * Checks how the hub moves a player to the next rank and how won fights advance the campaign. The
 * fixture fills a small campaign table that the two tests on wins read back. The tests on ranks
 * set RankConfig's highest rank themselves, call Prestige or CheatPrestige, and then compare the
 * saved game with the order in which the GameHandler events were heard. The tests on wins put the
 * campaign at a chosen stage and fight, call IncrementCigarFightId, and look at the income, the
 * next fight and the idle timer.
 */
#include "EconomyFixture.h"
#include "engine/scene/Camera.h"
#include "engine/ui/ScrollView.h"
#include "game/city/CameraMovement.h"
#include "game/city/RankConfig.h"
#include "game/core/framework/TimeUtil.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/TutorialController.h"
#include "game/safes/FreeSafeController.h"

namespace ostrel {
namespace {

class Prestige : public EconomyFixture {
protected:
    // Two stages: the first of two fights, the second of three.
    Prestige() {
        // The income of a row is 10 times its stage plus its fight, so each row has its own value
        // and tells which one was read. Stage 2, fight 3 holds 23.
        tagCigarFightMap& campaign = CigarFightConfig::instance().m_CigarFightConfig;
        for (const auto& [stage, fights] : {std::pair{1, 2}, {2, 3}}) {
            for (int fight = 1; fight <= fights; ++fight) {
                tagFightConfig& row = campaign.m_CigarFightMap[stage][fight];
                row.StateID = stage;
                row.FightID = fight;
                row.LevelCigarIncome = static_cast<float>(10 * stage + fight);
            }
            campaign.m_MaxFightIDMap[stage] = fights;
        }
        // Stage 2 is the highest in the table, so a StateId of 3 lies past every row filled here.
        campaign.m_MaxState = 2;
    }
    CigarFightModel& Campaign() { return game->CigarFight; }
};

TEST_F(Prestige, EachRankMultipliesIncomeByItsFactor) {
    const std::vector<std::pair<int, double>> ranks = {{0, 1},     {1, 1},      {2, 2},      {3, 4},
                                                       {7, 50},    {10, 200},   {13, 1600},  {14, 3200},
                                                       {15, 5772}, {16, 10414}, {20, 110298}};
    // The rank goes in as a byte, which is why the int from the table is cast.
    for (const auto& [rank, multiplier] : ranks)
        EXPECT_EQ(Hub().GetRankIncomeMultiplier(static_cast<std::uint8_t>(rank)), multiplier) << rank;
    // Without an argument the multiplier is that of the saved rank, so 15 must give the same 5772
    // as in the table above.
    game->RankId = 15;
    EXPECT_EQ(Hub().GetRankIncomeMultiplier(), 5772);
}

TEST_F(Prestige, TheLastStreetHasNoNextOne) {
    RankConfig::instance().m_MaxRank = 5;
    game->RankId = 4;
    EXPECT_TRUE(Hub().CanPrestige());
    game->RankId = 5;
    EXPECT_FALSE(Hub().CanPrestige());
    // A completed step would leave 50 in cash, as the next test shows, so an untouched 1000 proves
    // that the call stopped before it changed anything.
    Hub().SetCash(1000);
    int rankChanged = 0;
    const Subscription rank = GameHandler::OnUpdateRank.Subscribe([&] { ++rankChanged; });
    Hub().Prestige();
    EXPECT_EQ(game->RankId, 5);
    EXPECT_EQ(Hub().CurrentCash, 1000);
    EXPECT_EQ(rankChanged, 0);
}

TEST_F(Prestige, ANewStreetStartsWithFiftyDollarsAndOpensTheOfficeOnce) {
    Node& camera = Root().CreateChild("camera");
    camera.Add<Camera>();
    camera.Add<CameraMovement>();
    RankConfig::instance().m_MaxRank = 5;
    game->RankId = 3;
    Hub().SetCash(1'000'000);
    Hub().SetCigar(700);
    Hub().SetDiamond(30);
    // All handlers write to one list, so the test sees the order between different events and not
    // just how often each was raised.
    std::vector<std::string> heard;
    const Subscription a = GameHandler::OnUpdateCash.Subscribe([&] { heard.push_back("cash"); });
    const Subscription b = GameHandler::OnUpdateRank.Subscribe([&] { heard.push_back("rank"); });
    const Subscription c = GameHandler::OnShowNewRank.Subscribe([&] { heard.push_back("board"); });
    // Each step to a new street is told to the analytics last, with the new rank; a developer's jump is not.
    const auto events = [&] {
        return std::vector<std::string>(platform.Events.Lines().begin(), platform.Events.Lines().end());
    };
    // The handler looks at the analytics while the step is still under way, when nothing may have
    // been sent yet. It is heard in the first step only, so the lines that later steps leave
    // behind do not disturb this check.
    const Subscription d = GameHandler::OnHandleBottomUnlock.Subscribe([&] {
        heard.push_back("office");
        EXPECT_THAT(events(), testing::IsEmpty());
    });
    const Subscription e = GameHandler::OnCheatPrestige.Subscribe([&] { heard.push_back("cheat"); });

    Hub().Prestige();  // To the office's rank.
    EXPECT_EQ(game->RankId, 4);
    EXPECT_EQ(Hub().CurrentCash, 50);
    EXPECT_EQ(Hub().CurrentCigar, 700);
    EXPECT_EQ(Hub().CurrentDiamond, 30);
    EXPECT_EQ(game->ListBottomUnlock[BP_Office], 1);
    // This step goes from 4 to 5, the highest rank. The office is not announced again, since its
    // tab is already open.
    Hub().Prestige();
    Hub().Prestige();  // Past the last street: nothing.
    EXPECT_EQ(game->RankId, 5);
    EXPECT_THAT(heard, testing::ElementsAre("cash", "rank", "board", "office", "cash", "rank", "board"));
    EXPECT_THAT(events(), testing::ElementsAre("analytics Prestige Prestige=4", "analytics Prestige Prestige=5"));

    // A developer may jump anywhere, which hides the tutorial's talk while it runs.
    heard.clear();
    TutorialController::instance().bTutorial = false;
    // Rank 9 lies above the highest rank of 5, so the limit that stops Prestige does not hold for
    // a jump.
    Hub().CheatPrestige(9);
    EXPECT_EQ(game->RankId, 9);
    TutorialController::instance().bTutorial = true;
    Hub().CheatPrestige(2);
    EXPECT_EQ(game->RankId, 2);
    EXPECT_EQ(game->ListBottomUnlock[BP_Office], 1) << "an open tab stays open";
    // Both jumps raise cash, rank and board, and only the second, made with bTutorial set, adds
    // the cheat event.
    EXPECT_THAT(heard, testing::ElementsAre("cash", "rank", "board", "cash", "rank", "board", "cheat"));
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(Prestige, TheFirstWinStartsTheIdleIncomeAndOpensTheFreeSafe) {
    Campaign().CurrentTimer = 500;
    // Both stamps start on a date long past, so the year 2027 below can only come from the win
    // itself.
    Campaign().TimeClaim = Campaign().TimeStamp = DateTime(2020, 1, 1);
    platform.Time.Advance(3600);
    Hub().IncrementCigarFightId();
    EXPECT_EQ(Campaign().TimeClaim, Campaign().TimeStamp);
    EXPECT_EQ(Campaign().TimeClaim.Year(), 2027);
    EXPECT_EQ(Campaign().CurrentTimer, 0);
    EXPECT_TRUE(FreeSafeController::instance().IsActiveFreeSafe());
    // The income is that of the fight just won, 10 * 1 + 1 = 11, although the campaign already
    // stands at fight 2.
    EXPECT_EQ(Campaign().LevelIncome, 11);
    EXPECT_EQ(Campaign().StateId, 1);
    EXPECT_EQ(Campaign().FightId, 2);

    // The timer is set again to a value other than zero, so that a second reset would show.
    Campaign().CurrentTimer = 500;
    const DateTime stamp = Campaign().TimeStamp;
    Hub().IncrementCigarFightId();
    EXPECT_EQ(Campaign().CurrentTimer, 500) << "later wins leave the idle income alone";
    EXPECT_EQ(Campaign().TimeStamp, stamp);
}

TEST_F(Prestige, WinsStepThroughTheStagesAndPastTheLast) {
    // The level is the income expected from the fight at stage and fight; the next pair is where
    // the campaign must stand after that win.
    struct Step {
        int stage, fight;
        float level;
        int nextStage, nextFight;
    };
    // The first case wins the last fight of stage 1 and enters stage 2, the second stays within
    // stage 2, and the third goes on to stage 3, fight 1, though the table ends at stage 2.
    const std::vector<Step> steps = {{1, 2, 12, 2, 1}, {2, 1, 21, 2, 2}, {2, 3, 23, 3, 1}};
    std::set<int> backdrops;
    for (const Step& step : steps) {
        Campaign().StateId = step.stage;
        Campaign().FightId = step.fight;
        Hub().IncrementCigarFightId();
        EXPECT_EQ(Campaign().LevelIncome, step.level);
        EXPECT_EQ(Campaign().StateId, step.nextStage);
        EXPECT_EQ(Campaign().FightId, step.nextFight);
    }
    // The same fight is won each time, so only the backdrop can vary. With an even draw among
    // three backdrops, 60 wins miss one of them with a chance of about 3 * (2/3)^60, less than one
    // in ten billion.
    for (int i = 0; i < 60; ++i) {
        Campaign().StateId = 2;
        Campaign().FightId = 1;
        Hub().IncrementCigarFightId();
        backdrops.insert(Campaign().MapId);
    }
    EXPECT_EQ(backdrops, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace ostrel
