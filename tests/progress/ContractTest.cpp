/*
 * Checks the rules of a contract season on the controller itself, without screens: points become
 * levels, levels earn reward rows, and a claim or the season's end pays them. Outcomes are read
 * from the saved record, whose earned ids and claimed flags run side by side, and from the notices
 * that the controller sends out. In the table used here the premium rows of levels 1 to 3 have the
 * ids 11 to 13.
 */
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractController.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = ExclusiveContractController::RewardState;

class Contract : public ProgressGame {
protected:
    // The order matters. The daily tasks are built from the table that the config loads, and the
    // controller's Init compares the stored season end with the clock, so a date already past
    // would end the season at once.
    Contract() {
        ExclusiveContractConfig::instance().Init();
        DailyTaskManager::instance().RefreshDailyTask(1);
        DailyTaskManager::instance().LoadTask();
        // A season is under way.
        TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, DateTime(2027, 1, 8));
        Controller().Init();
        // Subscribed after Init, so badge stays empty until a test causes a notice.
        badges = ExclusiveContractController::OnNotifyClaimReward.Subscribe([this](bool on) { badge = on; });
    }

    static ExclusiveContractController& Controller() { return ExclusiveContractController::instance(); }
    static ExclusiveContractModel& Record() { return SavedGame().ExclusiveContract; }
    // The level must have a row on this track; the basic one has rows for levels 1 and 3 but none
    // for 2.
    static const tagContractLevel& Basic(int level) {
        return *FindContractLevel(ExclusiveContractConfig::instance().m_BasicContract, level);
    }
    static const tagContractLevel& Premium(int level) {
        return *FindContractLevel(ExclusiveContractConfig::instance().m_PremiumContract, level);
    }
    static void Claim(const tagContractLevel& row) { Controller().ClaimReward(row.Id, row.RewardId); }

    std::optional<bool> badge;
    Subscription badges;
};

TEST_F(Contract, PointsFillLevelsAndEarnTheirRewardsInOrder) {
    Controller().AddContractPoint(95, false);
    EXPECT_EQ(Controller().GetContractLevel(), 0);
    // 95 and 10 make 105: one level for 100, and 5 carried over.
    Controller().AddContractPoint(10, false);
    EXPECT_EQ(Controller().GetContractLevel(), 1);
    EXPECT_EQ(Controller().GetContractPoint(), 5);
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1));
    EXPECT_EQ(badge, true);
    EXPECT_EQ(Controller().GetRewardState(Basic(1)), State::Claimable);
    EXPECT_EQ(Controller().GetRewardState(Premium(1)), State::NeedsPremium);
    EXPECT_EQ(Controller().GetRewardState(Premium(2)), State::Ahead);

    // Premium bought at level 1 earns that level's premium row at once, and every later level earns both.
    Controller().PurchaseUnlockPremiumSuccess();
    // The field holds the level reached when premium was bought.
    EXPECT_EQ(Record().ContractLevelPremium, 1);
    Controller().AddContractPoint(35, false);
    Controller().AddContractPoint(250, false);  // 40 and 250 make two levels and 90.
    EXPECT_EQ(Controller().GetContractLevel(), 3);
    EXPECT_EQ(Controller().GetContractPoint(), 90);
    // Ids stand in the order earned, basic before premium within a level. Level 2 adds only 12, as
    // it has no basic row, and level 3 adds 3 and 13.
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1, 11, 12, 3, 13));
    EXPECT_THAT(Record().ContractLevelReceivedRewards, ElementsAre(false, false, false, false, false));

    Controller().AddContractPoint(500, true);
    EXPECT_EQ(Controller().GetContractLevel(), 3);
    EXPECT_EQ(Controller().GetContractPoint(), 100) << "beyond the top level the bar stays full";
    EXPECT_EQ(Record().ContractLevelRewards.size(), 5u);
}

TEST_F(Contract, PremiumBoughtAtALevelEarnsThePremiumRowsReached) {
    Controller().AddContractPoint(200, false);
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1));  // Level 2 has no basic row.
    int unlocks = 0;
    Subscription counting = ExclusiveContractController::OnNotifyUnlockPremium.Subscribe([&] { ++unlocks; });
    Controller().PurchaseUnlockPremiumSuccess();
    // Both premium rows reached so far come at once, 11 for level 1 and 12 for level 2.
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1, 11, 12));
    EXPECT_EQ(unlocks, 1);
    // A second grant in the same season changes nothing.
    Controller().PurchaseUnlockPremiumSuccess();
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1, 11, 12));
    EXPECT_EQ(Record().ContractLevelPremium, 2);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(Contract, PremiumBoughtAtLevelNoughtEarnsNothingAtOnce) {
    Controller().PurchaseUnlockPremiumSuccess();
    EXPECT_THAT(Record().ContractLevelRewards, IsEmpty());
    Controller().AddContractPoint(100, false);
    EXPECT_THAT(Record().ContractLevelRewards, ElementsAre(1, 11));
}

TEST_F(Contract, AClaimPaysItsRewardOnce) {
    Controller().AddContractPoint(100, false);
    int refreshes = 0;
    Subscription counting = ExclusiveContractController::OnNotifyRefreshRewards.Subscribe([&] { ++refreshes; });
    Claim(Basic(1));
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Controller().GetRewardState(Basic(1)), State::Claimed);
    EXPECT_EQ(badge, false);
    Claim(Basic(1));
    Claim(Basic(3));  // Not earned.
    EXPECT_EQ(Diamonds(), 1);
}

TEST_F(Contract, PointsBoughtWithDiamondsAreALevelForFifty) {
    int refreshes = 0;
    Subscription counting =
        ExclusiveContractController::OnNotifyRefreshExclusiveContract.Subscribe([&] { ++refreshes; });
    Hub().SetDiamond(49);
    EXPECT_FALSE(Controller().BuyContractPoint());
    EXPECT_EQ(Diamonds(), 49);
    EXPECT_EQ(Controller().GetContractLevel(), 0);

    // 160 covers all three levels at 50 each and leaves 10.
    Hub().SetDiamond(160);
    EXPECT_TRUE(Controller().BuyContractPoint());
    EXPECT_EQ(Diamonds(), 110);
    EXPECT_EQ(Controller().GetContractLevel(), 1);
    // One notice in all: the refused purchase sent none.
    EXPECT_EQ(refreshes, 1);

    EXPECT_TRUE(Controller().BuyContractPoint());
    EXPECT_TRUE(Controller().BuyContractPoint());
    EXPECT_EQ(Controller().GetContractLevel(), 3);
    EXPECT_EQ(Diamonds(), 10);
    Hub().SetDiamond(500);
    EXPECT_FALSE(Controller().BuyContractPoint()) << "the top level has nothing more to sell";
    EXPECT_EQ(Diamonds(), 500);
}

// The season that ends on Friday starts another that ends at 00:00 a week after that Friday.
TEST_F(Contract, TheSeasonEndPaysWhatIsUnclaimedAndStartsAgain) {
    // The two grants reach level 2 with 20 points over and earn rows 1, 11 and 12. Claiming row 12
    // pays 6, which leaves 1 and 5 for the season's end to pay.
    Controller().AddContractPoint(100, false);
    Controller().PurchaseUnlockPremiumSuccess();
    Controller().AddContractPoint(120, false);
    Claim(Premium(2));
    DailyTaskManager::instance().GetTask(12)->taskData->Value = 2;
    ASSERT_EQ(Diamonds(), 6);

    std::vector<std::string> heard;
    Subscription a =
        ExclusiveContractController::OnNotifyRefreshExclusiveContract.Subscribe([&] { heard.push_back("contract"); });
    Subscription b = ExclusiveContractController::OnNotifyUnlockPremium.Subscribe([&] { heard.push_back("premium"); });
    Subscription c = DailyTaskManager::OnNotifyRefreshDailyTask.Subscribe([&] { heard.push_back("tasks"); });
    // Ninety hours in frames of six, which take the season to Friday 03:00.
    for (int frame = 0; frame < 15; ++frame) {
        // The clock and the frame advance by the same six hours. The season ends within the last
        // of the fifteen frames: after fourteen it is Thursday 21:00.
        platform.Time.Advance(6 * 3600.0);
        engine->Frame(6 * 3600.f);
        Controller().Update();
    }
    EXPECT_EQ(Diamonds(), 6 + 1 + 5);
    // The whole record returns to its defaults, the premium unlock included.
    EXPECT_EQ(Record(), ExclusiveContractModel{});
    // The loop updates only the controller, so this reset comes from the season's end and not from
    // a midnight.
    EXPECT_EQ(DailyTaskManager::instance().GetTask(12)->taskData->Value, 0);
    EXPECT_THAT(heard, ElementsAre("tasks", "contract", "premium"));
    EXPECT_EQ(badge, false);
    EXPECT_EQ(TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, {}), DateTime(2027, 1, 15));
}

// A season that ended while the game was closed pays its rewards on top of the currencies that loading makes live.
TEST_F(Contract, ASeasonThatEndedOfflinePaysOnceLoadingIsComplete) {
    Controller().AddContractPoint(100, false);
    Claim(Basic(1));
    // Level 3 is reached with row 1 claimed and row 3 not, so 3 diamonds are owed.
    Controller().AddContractPoint(200, false);
    ASSERT_EQ(Diamonds(), 1);
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, DateTime(2027, 1, 1));

    // Init runs here before the balance is live. It clears the record at once but holds the
    // payment back, since diamonds paid now would be overwritten by the loaded balance.
    Hub().SetDiamond(0);
    Controller().Init();
    EXPECT_EQ(Record(), ExclusiveContractModel{});
    // The new end is midnight a week after the current day, Monday the 4th, and not a week after
    // the old end.
    EXPECT_EQ(TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, {}), DateTime(2027, 1, 11));
    Hub().SetDiamond(20);  // The saved diamonds become live.
    PersistData::OnLoadDataComplete();
    EXPECT_EQ(Diamonds(), 20 + 3);
    // The first signal settles the debt, so a repeated one pays nothing more.
    PersistData::OnLoadDataComplete();
    EXPECT_EQ(Diamonds(), 23);
}

}  // namespace
}  // namespace ostrel
