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
    fTimerWaitRefresh = (due - TimeUtil::Now()).TotalSeconds();
}

void DailyTaskManager::Update() {
    if (fTimerWaitRefresh > 0) {
        fTimerWaitRefresh -= Time::DeltaTime();
    } else {
        Renew();
    }
}

void DailyTaskManager::Renew() {
    RefreshDailyTask(DAY);
    LoadTask();
    SetTimerWaitRefreshDailyTask();
    OnNotifyRefreshDailyTask();
}

void DailyTaskManager::SetTimerWaitRefreshDailyTask() {
    const DateTime now = TimeUtil::Now(), midnight = now.Date().AddDays(1);
    fTimerWaitRefresh = (midnight - now).TotalSeconds();
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_DAILY_TASK, midnight);
}

void DailyTaskManager::RefreshDailyTask(std::uint8_t dayId) {
    GameDataModel& saved = PersistData::instance().GameData;
    saved.DailyTaskDayId = dayId;
    saved.DailyTasks.clear();
    const auto& days = ExclusiveContractConfig::instance().m_MapDailyTask;
    if (!days.contains(dayId)) return;
    for (const tagDailyTask& row : days.at(dayId)) {
        auto record = std::make_shared<DailyTaskModel>();
        record->DayId = dayId;
        record->TaskId = row.TaskID;
        saved.DailyTasks.push_back(std::move(record));
    }
}

void DailyTaskManager::LoadTask() {
    m_TaskMap.clear();
    auto& records = PersistData::instance().GameData.DailyTasks;
    for (const auto& record : std::exchange(records, {})) {
        if (CreateTask(record)) records.push_back(record);
    }
}

// False for a record that has no row, or that repeats an id.
bool DailyTaskManager::CreateTask(std::shared_ptr<DailyTaskModel> pData) {
    const tagDailyTask* row = ExclusiveContractConfig::instance().FindTask(pData->DayId, pData->TaskId);
    if (!row || GetTask(row->TaskID)) return false;
    auto task = CreateTaskBase(static_cast<DailyTaskEventTargetType>(row->EventID));
    if (!task) return false;
    task->OnInit(std::move(pData), *row);
    m_TaskMap.push_back(std::move(task));
    return true;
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
        if (task->IsFinished() && !IsCompleteAll(task)) ++finished;
    }
    const auto completeAll = std::ranges::find_if(m_TaskMap, IsCompleteAll);
    if (completeAll != m_TaskMap.end() && finished + 1 == m_TaskMap.size())
        (*completeAll)->OnHandleEvent(DTET_Complete_All_Task, 1);
}

}  // namespace ostrel
