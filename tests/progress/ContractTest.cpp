#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/LoginCalendarUI.h"
#include "platform/Preferences.h"
#include "support/LoadedGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Contract : public LoadedGame {
protected:
    static constexpr int SEVEN_DIAMONDS = 90'001;

    void SetUp() override {
        TutorialController::instance().CheatHideTutorial(true);
        SavedGame().ExclusiveContract = {};
        Config::instance().m_RewardConfig.m_RewardMap[SEVEN_DIAMONDS] = SevenDiamonds();
        Table().MaxContractLevel = 3;
        Table().m_BasicContract = {{1, 1, SEVEN_DIAMONDS}, {2, 2, SEVEN_DIAMONDS}, {3, 3, SEVEN_DIAMONDS}};
        Table().m_PremiumContract = {{11, 1, SEVEN_DIAMONDS}, {12, 2, SEVEN_DIAMONDS}, {13, 3, SEVEN_DIAMONDS}};
    }
    static tagRewardConfig SevenDiamonds() {
        tagRewardConfig reward;
        reward.RewardType = RT_ExclusiveContract;
        reward.RewardItemVec = {{300, 7}};
        return reward;
    }
    static ExclusiveContractConfig& Table() { return ExclusiveContractConfig::instance(); }
    static ExclusiveContractController& Rules() { return ExclusiveContractController::instance(); }
    static DailyTaskManager& Tasks() { return DailyTaskManager::instance(); }
    static int Diamonds() { return GameHandler::instance().CurrentDiamond; }
    static void Raise(int kind, double amount = 1) {
        GameHandler::instance().HandleDailyTaskEvent(static_cast<DailyTaskEventTargetType>(kind), 0, amount);
    }
    static void UseTasks(std::vector<tagDailyTask> rows) {
        Table().m_MapDailyTask[1] = std::move(rows);
        Tasks().RefreshDailyTask(1);
        Tasks().LoadTask();
    }
    static double Value(int taskId) { return Tasks().GetTask(taskId)->taskData->Value; }
};

TEST_F(Contract, EachKindOfTaskEarnsItsPointsAndTheLastCompletesTheDay) {
    using enum Destination;
    const Destination places[] = {None, FightTab, CapoTab, None, SafeShop, CapoTab, FightTab, Shop};
    std::vector<tagDailyTask> rows;
    for (std::uint8_t kind = 1; kind <= 8; ++kind) rows.push_back({kind, kind, 0, 2.5, 3});
    rows.push_back({9, DTET_Complete_All_Task, 0, 1, 20});
    UseTasks(rows);
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        const DailyTaskBase& task = *Tasks().GetTask(kind);
        EXPECT_EQ(Value(kind) + Value(9), 0);
        Raise(kind, 2);  // 6 points,
        Raise(kind, 5);  // 1 for the last half step,
        Raise(kind, 1);  // and none beyond the goal.
        EXPECT_EQ(Value(kind), 2.5);
        EXPECT_EQ(Rules().GetContractPoint(), 7 * kind + (kind == 8 ? 20 : 0));
        EXPECT_EQ(task.GetDestination(), places[kind - 1]);
        EXPECT_THAT(task.CreateTitle() + task.CreateContent(), testing::Not(testing::ContainsRegex("[{_]")));
    }
}

TEST_F(Contract, LoadingDropsUnknownAndRepeatedTasks) {
    UseTasks({{1, 2, 0, 5, 1}, {2, 3, 0, 5, 1}, {3, 4, 0, 5, 1}, {4, 77, 0, 5, 1}});
    SavedGame().DailyTasks[1].TaskId = 1;
    SavedGame().DailyTasks[2].TaskId = 99;
    Tasks().LoadTask();
    EXPECT_EQ(Tasks().GetTaskMap().size(), 1u);
    EXPECT_EQ(SavedGame().DailyTasks.size(), 1u);
}

TEST_F(Contract, LevelsEarnBothTracksOnceAndStopAtTheTop) {
    Rules().AddContractPoint(195, false);
    Rules().PurchaseUnlockPremiumSuccess();
    Rules().AddContractPoint(10, false);
    Rules().PurchaseUnlockPremiumSuccess();
    EXPECT_EQ(Rules().GetContractPoint(), 5);
    EXPECT_THAT(SavedGame().ExclusiveContract.ContractLevelRewards, ElementsAre(1, 11, 2, 12));

    GameHandler::instance().AddDiamond(49 - Diamonds());
    EXPECT_FALSE(Rules().BuyContractPoint());
    GameHandler::instance().AddDiamond(51);
    EXPECT_TRUE(Rules().BuyContractPoint());
    EXPECT_FALSE(Rules().BuyContractPoint());
    EXPECT_EQ(Diamonds(), 50);
    Rules().AddContractPoint(25'600, false);
    EXPECT_EQ(Rules().GetContractLevel(), 3);
    EXPECT_EQ(Rules().GetContractPoint(), 100);

    Rules().ClaimReward(2, SEVEN_DIAMONDS);
    Rules().ClaimReward(2, SEVEN_DIAMONDS);
    EXPECT_EQ(Diamonds(), 57);
}

TEST_F(Contract, MidnightRenewsTheTasksAndOnlyAStartChecksIn) {
    Restart(SecondsToMidnight() - 20);
    Raise(DTET_Pass_Fight);
    const int points = Rules().GetContractPoint();
    EXPECT_EQ(Value(2), 1);
    Run(25);
    EXPECT_EQ(Value(1) + Value(2), 0);
    EXPECT_EQ(Rules().GetContractPoint(), points);
    Restart();
    EXPECT_EQ(Value(1), 1);
}

TEST_F(Contract, TheWeeksEndPaysWhatIsUnclaimedAndStartsAgain) {
    Restart(6 * DAY + SecondsToMidnight() - 20);
    SetUp();
    Rules().AddContractPoint(250, false);
    Rules().PurchaseUnlockPremiumSuccess();
    Rules().ClaimReward(1, SEVEN_DIAMONDS);
    const int diamonds = Diamonds();
    Run(25);
    EXPECT_EQ(Diamonds(), diamonds + 21);
    EXPECT_EQ(Rules().GetContractLevel() + Rules().GetContractPoint(), 0);
    EXPECT_FALSE(Rules().IsPremiumUnlocked());
    EXPECT_NEAR(Rules().fTimerWaitRefresh, 7 * DAY, 30);
}

TEST_F(Contract, ASeasonThatEndedDuringALongAbsenceStillPays) {
    Restart();
    const auto& rewards = Config::instance().m_RewardConfig.m_RewardMap;
    double owed = 0;
    for (const tagContractLevel& row : Table().m_BasicContract) {
        for (const tagItemOnce& item : rewards.at(row.RewardId).RewardItemVec) owed += item.ItemID == 300 ? item.ItemNum : 0;
    }
    ASSERT_GT(owed, 0);
    Rules().AddContractPoint(100 * Table().MaxContractLevel, false);
    const int diamonds = Diamonds();
    Restart(100 * DAY);
    EXPECT_EQ(Diamonds(), diamonds + owed);
    EXPECT_EQ(Rules().GetContractLevel(), 0);
}

TEST_F(Contract, TheCalendarPaysBankedDaysAcrossItsEndAndShowsNoSpareCells) {
    auto& days = Config::instance().m_LoginCalendarConfig.m_RewardMap = {};
    for (std::uint8_t day = 1; day <= 30; ++day) days[day] = SEVEN_DIAMONDS;
    Prefs().SetInt("nlrr", 29);
    Prefs().SetInt("nalr", 2);
    const int diamonds = Diamonds();
    LoginCalendarUI::instance().Show();
    EXPECT_EQ(Find("LoginCalendar/Days").ChildCount(), 2);
    for (int press = 0; press < 3; ++press) {
        Run(0.6f);
        Tap("LoginCalendar/CollectButton");
    }
    EXPECT_EQ(Diamonds(), diamonds + 14);
    EXPECT_EQ(Prefs().GetInt("nlrr"), 31);
    EXPECT_EQ(Find("LoginCalendar/Days").ChildCount(), 28);
}

}  // namespace
}  // namespace ostrel
