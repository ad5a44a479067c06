/*
 * Checks how the day's tasks count game events, turn their gains into contract points and start
 * afresh at midnight. Events enter through the hub; the task of the matching kind raises its value
 * up to its goal, and the gain moves the saved contract on. RefreshDailyTask runs before LoadTask,
 * which builds the live tasks from the saved records. A live task and its saved record are one, so
 * progress shows in both.
 */
#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractController.h"
#include "platform/Preferences.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DailyTasks : public ProgressGame {
protected:
    // The table comes first, since the records are made from its group 1 and LoadTask checks them
    // against it.
    DailyTasks() {
        ExclusiveContractConfig::instance().Init();
        Manager().RefreshDailyTask(1);
        Manager().LoadTask();
    }

    static DailyTaskManager& Manager() { return DailyTaskManager::instance(); }
    static void Raise(DailyTaskEventTargetType kind, int bind = 0, double amount = 1) {
        Hub().HandleDailyTaskEvent(kind, bind, amount);
    }
    // The task must be loaded: GetTask gives null for an id it does not hold.
    static double Value(int taskId) { return Manager().GetTask(taskId)->taskData->Value; }
    static std::vector<double> Values() {
        std::vector<double> values;
        for (const auto& task : Manager().GetTaskMap()) values.push_back(task->taskData->Value);
        return values;
    }
    // The points earned in all, at 100 a level.
    static int Points() {
        // This measures gains only below the top level, where a full bar takes no more points.
        const ExclusiveContractModel& contract = SavedGame().ExclusiveContract;
        return contract.ContractLevel * 100 + contract.ContractPoint;
    }
    // Frames in which the scene driver ticks the tasks.
    void Tick(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock and the frame get the same share of the time, so the stored refresh date
            // and the running timer agree.
            platform.Time.Advance(seconds / frames);
            engine->Frame(static_cast<float>(seconds / frames));
            Manager().Update();
        }
    }
};

TEST_F(DailyTasks, TheTableIsReadInOrder) {
    const ExclusiveContractConfig& config = ExclusiveContractConfig::instance();
    EXPECT_EQ(config.MaxContractLevel, 3);
    ASSERT_EQ(config.m_MapDailyTask.at(1).size(), 9u);
    const tagDailyTask& videos = config.m_MapDailyTask.at(1)[3];
    EXPECT_EQ(videos.TaskID, 14);
    EXPECT_EQ(videos.EventID, DTET_WatchVideos);
    EXPECT_EQ(videos.FinishValue, 2.5);
    EXPECT_EQ(videos.ContractPoint, 3);
    // Group 2 is present but has no tasks; at would throw if it were missing.
    EXPECT_THAT(config.m_MapDailyTask.at(2), IsEmpty());
    ASSERT_EQ(config.m_PremiumContract.size(), 3u);
    EXPECT_EQ(config.m_PremiumContract[1].Id, 12);
    EXPECT_EQ(config.m_PremiumContract[1].LevelId, 2);
    EXPECT_EQ(config.m_PremiumContract[1].RewardId, 6);
    EXPECT_EQ(config.m_BasicContract.size(), 2u);
}

// Each kind counts its own event and nothing else, whatever the bind parameter, and earns its points as it goes.
TEST_F(DailyTasks, EachKindCountsItsOwnEventAndEarnsPoints) {
    using enum Destination;
    struct Case {
        DailyTaskEventTargetType Kind;
        int TaskId;
        Destination Place;
    };
    const Case cases[] = {
        {DTET_Checkin, 11, None},
        {DTET_Pass_Fight, 12, FightTab},
        {DTET_Upgrade_Capo, 13, CapoTab},
        {DTET_WatchVideos, 14, None},
        {DTET_Open_Free_Safe, 15, SafeShop},
        {DTET_Evolve_Capo, 16, CapoTab},
        {DTET_Use_Instant_Fight, 17, FightTab},
        {DTET_Make_In_App_Purchase, 18, Shop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        // Task values start again at 0 in each case but contract points do not, so points are
        // compared with their count just before the event.
        Manager().RefreshDailyTask(1);
        Manager().LoadTask();
        const DailyTaskBase& task = *Manager().GetTask(c.TaskId);
        EXPECT_EQ(task.GetDestination(), c.Place);
        EXPECT_EQ(task.HasNavigation(), c.Place != None);

        const int before = Points();
        Raise(c.Kind, 0, 0);
        EXPECT_EQ(Points(), before);
        Raise(c.Kind, 42);
        EXPECT_EQ(task.taskData->Value, 1);
        EXPECT_EQ(Points(), before + task.taskConfig->ContractPoint);
        double others = 0;
        for (const auto& each : Manager().GetTaskMap()) {
            // The complete-all task is among the others and must stay at 0 too.
            if (each.get() != &task) others += each->taskData->Value;
        }
        EXPECT_EQ(others, 0);
    }
}

TEST_F(DailyTasks, ProgressStopsAtTheGoalAndEarnsOnlyWhatItGained) {
    Raise(DTET_Pass_Fight);
    Raise(DTET_Pass_Fight, 0, 5);  // Goal 3: a gain of 2.
    EXPECT_EQ(Value(12), 3);
    // A unit is worth 10 points: 10 for the first event and 20 for the two units that still
    // fitted.
    EXPECT_EQ(Points(), 30);
    Raise(DTET_Pass_Fight);
    EXPECT_EQ(Points(), 30);

    // Goal 2.5 at 3 points: the last half unit earns 1.5, which is 1.
    Raise(DTET_WatchVideos);
    Raise(DTET_WatchVideos);
    Raise(DTET_WatchVideos);
    EXPECT_EQ(Value(14), 2.5);
    EXPECT_EQ(Points(), 30 + 3 + 3 + 1);
    EXPECT_TRUE(Manager().GetTask(14)->IsFinished());
}

TEST_F(DailyTasks, TheCompleteAllTaskFinishesWithTheLastOther) {
    // Each kind is raised as often as its goal needs; three videos fill a goal of 2.5 because the
    // third is cut off there.
    for (const DailyTaskEventTargetType kind :
         {DTET_Checkin, DTET_Upgrade_Capo, DTET_Upgrade_Capo, DTET_WatchVideos, DTET_WatchVideos, DTET_WatchVideos,
          DTET_Open_Free_Safe, DTET_Evolve_Capo, DTET_Use_Instant_Fight, DTET_Pass_Fight, DTET_Pass_Fight,
          DTET_Pass_Fight})
        Raise(kind);
    EXPECT_FALSE(Manager().GetTask(19)->IsFinished()) << "the purchase is still to do";
    const int before = Points();
    Raise(DTET_Make_In_App_Purchase);
    EXPECT_TRUE(Manager().GetTask(19)->IsFinished());
    // One event pays twice, for the purchase and for the complete-all task that it brings to its
    // end.
    EXPECT_EQ(Points(), before + 10 + 40);
}

TEST_F(DailyTasks, ADayOfOnlyTheCompleteAllTaskCompletesAtTheFirstEvent) {
    ExclusiveContractConfig::instance().m_MapDailyTask[1] = {{19, DTET_Complete_All_Task, 0, 1, 40}};
    Manager().RefreshDailyTask(1);
    Manager().LoadTask();
    // No task counts this kind. The event still makes the manager look for other open tasks, and
    // there are none.
    Raise(DTET_Evolve_Capo);
    EXPECT_TRUE(Manager().GetTask(19)->IsFinished());
    EXPECT_EQ(Points(), 40);
}

TEST_F(DailyTasks, LoadingDropsRecordsThatTheTableDoesNotKnow) {
    // A record is a group, a task id and a value. The second names an unknown task, the third
    // repeats task 12, and the fourth and fifth belong to other groups, so the first and the last
    // remain.
    SavedGame().DailyTasks = {{1, 12, 2}, {1, 99, 1}, {1, 12, 0}, {2, 13, 1}, {3, 11, 1}, {1, 11, 1}};
    Manager().LoadTask();
    ASSERT_EQ(Manager().GetTaskMap().size(), 2u);
    // The first of two records for the same task wins: 2, not 0.
    EXPECT_EQ(Value(12), 2);
    EXPECT_EQ(Value(11), 1);
    EXPECT_EQ(SavedGame().DailyTasks.size(), 2u);
    Raise(DTET_Pass_Fight);
    EXPECT_EQ(SavedGame().DailyTasks.front().Value, 3) << "the saved record is the live one";
    EXPECT_EQ(Manager().GetTask(13), nullptr);
}

// The game starts at 09:00 on a Monday, with no refresh ever armed.
TEST_F(DailyTasks, TheTasksStartAfreshAtEveryMidnight) {
    // Progress from before the refresh gives the reset something to clear.
    Raise(DTET_Checkin);
    Manager().Init();
    int refreshes = 0;
    Subscription counting = DailyTaskManager::OnNotifyRefreshDailyTask.Subscribe([&] { ++refreshes; });
    Tick(0.1);
    EXPECT_EQ(refreshes, 1) << "a refresh that was never armed is due at once";
    EXPECT_EQ(Value(11), 0);
    // From 09:00 to midnight is 15 hours; the second of leeway covers the tick just made.
    EXPECT_NEAR(Manager().fTimerWaitRefresh, 15 * 3600.0, 1);
    EXPECT_EQ(TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_DAILY_TASK, {}), DateTime(2027, 1, 5));

    Raise(DTET_Pass_Fight);
    Raise(DTET_Checkin);
    // This stops about a minute short of midnight, and the two frames further down cross it.
    Tick(15 * 3600.0 - 60, 10);
    EXPECT_EQ(refreshes, 1);
    EXPECT_THAT(Values(), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0));
    Tick(120, 2);
    EXPECT_EQ(refreshes, 2);
    EXPECT_THAT(Values(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0)) << "no check-in comes with a midnight in play";
    EXPECT_EQ(Manager().GetTaskMap().front()->taskConfig->TaskID, 11);
    EXPECT_EQ(TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_DAILY_TASK, {}), DateTime(2027, 1, 6));
}

// A start on a later day finds the refresh due, whose tasks the check-in of that start then counts on.
TEST_F(DailyTasks, ALongAbsenceRenewsTheTasksBeforeTheCheckIn) {
    Manager().Init();
    Tick(0.1);
    Raise(DTET_Pass_Fight);
    // Only the clock moves, with no frames in between, as when the game is closed.
    platform.Time.Advance(9 * 86400.0);
    Manager().Init();
    Tick(0.1);
    // The check-in must follow the tick: raised before it, it would be wiped by the refresh.
    Raise(DTET_Checkin);
    EXPECT_THAT(Values(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Manager().GetTask(11)->IsFinished());
}

}  // namespace
}  // namespace ostrel
