/*
 * Keeps the day's tasks as objects over records in the saved game, renews them when the countdown
 * to midnight runs out, and passes events on to them. Renew rewrites the records, builds the
 * tasks, stores the next due time and only then notifies. Each task points at its record in
 * SavedGame().DailyTasks, so that list and m_TaskMap have to be emptied and refilled together.
 */
#include "game/progress/DailyTaskManager.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/state/PersistData.h"
#include "game/progress/ExclusiveContractConfig.h"

namespace ostrel {

namespace {

// Every day plays the same rows.
constexpr std::uint8_t DAY = 1;

bool IsCompleteAll(const std::unique_ptr<DailyTaskBase>& task) {
    return task->taskConfig->EventID == DTET_Complete_All_Task;
}

}  // namespace

void DailyTaskManager::Init() {
    const DateTime due = TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_DAILY_TASK, TimeUtil::FirstTime());
    // A due time already past gives zero or less, so the next Update renews at once.
    fTimerWaitRefresh = (due - TimeUtil::Now()).TotalSeconds();
}

void DailyTaskManager::Update() {
    if (fTimerWaitRefresh > 0) fTimerWaitRefresh -= Time::DeltaTime();
    if (fTimerWaitRefresh <= 0) Renew();
}

void DailyTaskManager::Renew() {
    RefreshDailyTask(DAY);
    LoadTask();
    SetTimerWaitRefreshDailyTask();
    OnNotifyRefreshDailyTask();
}

void DailyTaskManager::SetTimerWaitRefreshDailyTask() {
    // A single reading of the clock serves both values; at 22:30 the wait comes to 5400 seconds.
    const DateTime now = TimeUtil::Now(), midnight = now.Date().AddDays(1);
    fTimerWaitRefresh = (midnight - now).TotalSeconds();
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_DAILY_TASK, midnight);
}

void DailyTaskManager::RefreshDailyTask(std::uint8_t dayId) {
    m_TaskMap.clear();
    GameDataModel& saved = SavedGame();
    saved.DailyTaskDayId = dayId;
    saved.DailyTasks.clear();
    const auto& days = ExclusiveContractConfig::instance().m_MapDailyTask;
    // A day without rows leaves the saved list empty.
    if (!days.contains(dayId)) return;
    for (const tagDailyTask& row : days.at(dayId)) saved.DailyTasks.push_back({dayId, row.TaskID});
}

void DailyTaskManager::LoadTask() {
    m_TaskMap.clear();
    // CreateTask appends to the saved list during this loop, so the loop walks the old records
    // moved out of it.
    for (const DailyTaskModel& record : std::exchange(SavedGame().DailyTasks, {})) CreateTask(record);
}

// Puts the record back into the saved game, unless it has no row or repeats an id.
void DailyTaskManager::CreateTask(const DailyTaskModel& pData) {
    const tagDailyTask* row = ExclusiveContractConfig::instance().FindTask(pData.DayId, pData.TaskId);
    if (!row || GetTask(row->TaskID)) return;
    auto task = CreateTaskBase(static_cast<DailyTaskEventTargetType>(row->EventID));
    if (!task) return;
    // Binds the task to the stored record, not to pData, so that progress lands in the saved game.
    task->OnInit(SavedGame().DailyTasks.emplace_back(pData), *row);
    m_TaskMap.push_back(std::move(task));
}

DailyTaskBase* DailyTaskManager::GetTask(int TaskId) const {
    for (const auto& task : m_TaskMap) {
        if (task->taskConfig->TaskID == TaskId) return task.get();
    }
    return nullptr;
}

void DailyTaskManager::OnHandleEvent(DailyTaskEventTargetType EventID, int /*BindParam*/, double Param) {
    std::size_t finished = 0;
    for (const auto& task : m_TaskMap) {
        task->OnHandleEvent(EventID, Param);
        // Checked after the event is applied, so the event that finishes the last task also counts
        // here.
        if (task->IsFinished() && !IsCompleteAll(task)) ++finished;
    }
    const auto completeAll = std::ranges::find_if(m_TaskMap, IsCompleteAll);
    // The extra one stands for the complete-all task itself: with 9 tasks, 8 others must be
    // finished.
    if (completeAll != m_TaskMap.end() && finished + 1 == m_TaskMap.size())
        (*completeAll)->OnHandleEvent(DTET_Complete_All_Task, 1);
}

}  // namespace ostrel
