/*
 * Counts matching events toward one task's goal and pays contract points for the progress; OnInit
 * must come first, because the other methods dereference both pointers it stores.
 */
#include "game/progress/DailyTaskBase.h"

#include <algorithm>

#include "game/core/state/GameDataModel.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"

namespace ostrel {

void DailyTaskBase::OnInit(DailyTaskModel& pData, const tagDailyTask& row) {
    taskData = &pData;
    taskConfig = &row;
}

bool DailyTaskBase::IsFinished() const { return taskConfig->FinishValue <= taskData->Value; }

void DailyTaskBase::OnHandleEvent(DailyTaskEventTargetType EventID, double Param) {
    if (EventID != taskConfig->EventID || Param == 0 || IsFinished()) return;
    // Only the part that still fits earns points: with goal 5, value 4 and Param 3, the gain is 1.
    const double gain = std::min(Param, taskConfig->FinishValue - taskData->Value);
    taskData->Value = std::min(taskData->Value + Param, taskConfig->FinishValue);
    const int points = static_cast<int>(std::max(gain, 0.0) * taskConfig->ContractPoint);
    ExclusiveContractController::instance().AddContractPoint(points, false);
}

}  // namespace ostrel
