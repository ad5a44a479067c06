#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/progress/DailyTaskBase.h"

namespace ostrel {

// Today's tasks. They start afresh at every midnight and with every season of the contract.
class DailyTaskManager : public Singleton<DailyTaskManager> {
public:
    using Tasks = std::vector<std::unique_ptr<DailyTaskBase>>;

    void Init();
    void Update();

    // Writes a day's untouched tasks into the saved game.
    void RefreshDailyTask(std::uint8_t dayId);
    // Builds the live tasks from the saved game, dropping what the table no longer knows.
    void LoadTask();
    void CreateDailyTaskWhenRefreshExclusiveContract() { Renew(); }

    // Null when today has no such task.
    DailyTaskBase* GetTask(int TaskId) const;
    // In the order of the table.
    const Tasks& GetTaskMap() const { return m_TaskMap; }
    void OnHandleEvent(DailyTaskEventTargetType EventID, int BindParam, double Param);

    static inline StaticEvent<> OnNotifyRefreshDailyTask;

    // Seconds to midnight.
    double fTimerWaitRefresh = 0;

private:
    void CreateTask(const DailyTaskModel& pData);
    void Renew();
    void SetTimerWaitRefreshDailyTask();

    Tasks m_TaskMap;
};

}  // namespace ostrel
