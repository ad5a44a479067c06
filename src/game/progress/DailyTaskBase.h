#pragma once

#include <memory>
#include <string>

#include "game/core/config/Enums.h"
#include "game/progress/Destination.h"

namespace ostrel {

struct DailyTaskModel;
struct tagDailyTask;

// One of today's tasks: a row of the table, and the saved record into which it counts the events of its kind. Every
// step earns contract points at once. The kinds are in DailyTaskKinds.cpp.
class DailyTaskBase {
public:
    virtual ~DailyTaskBase() = default;

    void OnInit(DailyTaskModel& pData, const tagDailyTask& row);
    void OnHandleEvent(DailyTaskEventTargetType EventID, double Param);
    bool IsFinished() const;

    virtual std::string CreateTitle() const = 0;
    virtual std::string CreateContent() const = 0;
    virtual Destination GetDestination() const { return Destination::None; }
    bool HasNavigation() const { return GetDestination() != Destination::None; }

    const tagDailyTask* taskConfig = nullptr;
    DailyTaskModel* taskData = nullptr;
};

// Null for a value that is no kind of task.
std::unique_ptr<DailyTaskBase> CreateTaskBase(DailyTaskEventTargetType EventType);

}  // namespace ostrel
