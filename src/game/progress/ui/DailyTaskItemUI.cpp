/*
 * Fills one task row of the contract window. Title and content are builders that look the task up
 * by id, while progress, points and buttons are written once, so a new value shows when SetInfo
 * runs again.
 */
#include "game/progress/ui/DailyTaskItemUI.h"

#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/DailyTaskBase.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ui/ExclusiveContractPanelUI.h"
#include "game/progress/ui/Navigation.h"

namespace ostrel {

OSTREL_COMPONENT(DailyTaskItemUI);

void DailyTaskItemUI::SetInfo(const DailyTaskBase& taskBase) {
    const tagDailyTask& row = *taskBase.taskConfig;
    GetNode().SetName("Task_" + std::to_string(row.TaskID));
    // Both follow a change of language; the task is found again, as a midnight may have replaced it.
    TitleText->SetBuilder([id = row.TaskID] {
        const DailyTaskBase* task = DailyTaskManager::instance().GetTask(id);
        return task ? task->CreateTitle() : std::string();
    });
    ContentText->SetBuilder([id = row.TaskID] {
        const DailyTaskBase* task = DailyTaskManager::instance().GetTask(id);
        return task ? task->CreateContent() : std::string();
    });
    // Progress past the goal counts as the goal: 7 against 5 becomes 5, so text and bar agree.
    const double value = std::min(taskBase.taskData->Value, row.FinishValue);
    ProgressText->SetText(
        Optimizer::JoinString(ConstValue::GREEN_COLOR_RICHTEXT, value, ConstValue::END_RICHTEXT, "/", row.FinishValue));
    ProgressImage->SetFillAmount(taskBase.IsFinished() ? 1 : static_cast<float>(value / row.FinishValue));
    PointText->SetText("+" + std::to_string(row.ContractPoint));
    DoneImage->SetActive(taskBase.IsFinished());
    // An unfinished task that leads nowhere shows neither the done mark nor the button.
    GoButton->SetActive(!taskBase.IsFinished() && taskBase.HasNavigation());
    // The destination is read now and kept by value, so the press works even if the task has been
    // replaced since.
    Bind("GoButton", [destination = taskBase.GetDestination()] {
        PlayClick();
        ExclusiveContractPanelUI::instance().Hide();
        NavigateTo(destination);
    });
}

}  // namespace ostrel
