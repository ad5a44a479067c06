/*
 * Draws the contract window and keeps it current while it is open. SelectTab decides which of the
 * two lists is filled, and the other one is left empty. Controller and task manager events call
 * the matching refresh methods, which rebuild whole lists rather than patch single rows. Update
 * runs the two countdowns and rewrites a text when its whole second changes. The chosen tab
 * outlives a hide, so the window opens again on the same one.
 */
#include "game/progress/ui/ExclusiveContractPanelUI.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/city/MapHandler.h"
#include "game/core/config/ConstValueString.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/ui/AlertAddContractPointUI.h"
#include "game/progress/ui/ConfirmUnlockPremiumTaskUI.h"
#include "game/progress/ui/ContractMissionRewardItemUI.h"
#include "game/progress/ui/DailyTaskItemUI.h"
#include "game/progress/ui/RuleBoard.h"

namespace ostrel {

OSTREL_COMPONENT(ExclusiveContractPanelUI);

namespace {

constexpr int POINTS_PER_LEVEL = ConstValue::EXCLUSIVE_CONTRACT_MAX_POINT_PER_LEVEL;

ExclusiveContractController& Contract() { return ExclusiveContractController::instance(); }

// Stores the timer's whole seconds and tells whether they differ from those on show. From -1, a
// timer of 12.7 stores 12 and gives true; at 12.1 it then gives false; below zero it counts as 0.
bool SecondChanged(int& shown, double timer) {
    const int seconds = std::max(0, static_cast<int>(timer));
    return std::exchange(shown, seconds) != seconds;
}

}  // namespace

void ExclusiveContractPanelUI::OnCreate() {
    for (const auto& [name, tab] :
         {std::pair{"RewardsTab", TopPanelState::Rewards}, {"TasksTab", TopPanelState::Tasks}}) {
        Bind(name, [this, chosen = tab] {
            // A press on the open tab does nothing, not even a sound, and so keeps the list as it
            // is.
            if (chosen == m_TopPanelState) return;
            PlayClick();
            SelectTab(chosen);
        });
    }
    Bind("PremiumButton", [] {
        PlayClick();
        ConfirmUnlockPremiumTaskUI::instance().Show();
    });
    Bind("AddPointButton", [] {
        PlayClick();
        AlertAddContractPointUI::instance().Show();
    });
    Bind("RuleButton", [] { RuleBoard::instance().ShowRule(ConstValueString::RULE_EXCLUSIVE_CONTRACT()); });
}

void ExclusiveContractPanelUI::OnShow() {
    WhileShown(DailyTaskManager::OnNotifyRefreshDailyTask, [this] { RefreshDailyTaskUI(); });
    WhileShown(ExclusiveContractController::OnNotifyRefreshRewards, [this] { RefreshRewardsUI(); });
    WhileShown(ExclusiveContractController::OnNotifyRefreshExclusiveContract, [this] { RefreshExclusiveContractUI(); });
    WhileShown(ExclusiveContractController::OnNotifyUnlockPremium, [this] {
        UpdateUnlockPremium();
        // The purchase itself is a daily task, whose points follow the unlock.
        Delay(0, [this] {
            RefreshExclusiveContractUI();
            RefreshRewardsUI();
            RefreshDailyTaskUI();
        });
    });
    // This fills the open tab's list, so OnShow does not refresh the lists itself.
    SelectTab(m_TopPanelState);
    UpdateUnlockPremium();
    RefreshExclusiveContractUI();
    // No clamped second equals -1, so the Update that follows writes both timers at once.
    fTimerRefreshDailyTask = fTimerRefreshExclusiveContract = -1;
    Update();
}

void ExclusiveContractPanelUI::OnHide() { MapHandler::instance().SetActive(true, true); }

void ExclusiveContractPanelUI::Update() {
    if (SecondChanged(fTimerRefreshDailyTask, DailyTaskManager::instance().fTimerWaitRefresh)) {
        TaskTimerText->SetText(Localize(KeyConfigText::lbl_mission_refresh) + "  <color=#FFC000>" +
                               TimeFormat::FormatWithColon(fTimerRefreshDailyTask) + "</color>");
    }
    if (SecondChanged(fTimerRefreshExclusiveContract, Contract().fTimerWaitRefresh))
        SeasonTimerText->SetText(TimeFormat::FormatWithSpace(fTimerRefreshExclusiveContract));
}

void ExclusiveContractPanelUI::SelectTab(TopPanelState tab) {
    // Set before the refreshes, which read it to choose between filling and emptying their list.
    m_TopPanelState = tab;
    GetNode().Find<Toggle>("RewardsTab").SetOn(tab == TopPanelState::Rewards);
    GetNode().Find<Toggle>("TasksTab").SetOn(tab == TopPanelState::Tasks);
    rewardsPage_->SetActive(tab == TopPanelState::Rewards);
    tasksPage_->SetActive(tab == TopPanelState::Tasks);
    RefreshRewardsUI();
    RefreshDailyTaskUI();
    // Scrolling comes last, as it counts the rows that were just built.
    if (tab == TopPanelState::Rewards) ScrollToNextReward();
}

void ExclusiveContractPanelUI::RefreshRewardsUI() {
    rewardRows_->DestroyChildren();
    if (m_TopPanelState != TopPanelState::Rewards) return;
    // One row for each level from 1 up puts level n at child n - 1, which ScrollToNextReward
    // relies on.
    for (int level = 1; level <= ExclusiveContractConfig::instance().MaxContractLevel; ++level)
        Instantiate<ContractMissionRewardItemUI>("Prefabs/Progress/ContractLevel", rewardRows_).SetInfo(level);
}

// To the first reward that waits, or else to the level being worked on.
void ExclusiveContractPanelUI::ScrollToNextReward() {
    const ExclusiveContractConfig& config = ExclusiveContractConfig::instance();
    // With contract level 5 and 30 rows the search starts at 6; a claimable reward at level 3 in
    // either track brings it to 3, which is child 2. At level 30 the limit keeps it at 30, and
    // with no rows the start is 0 and no scroll follows.
    int level = std::min(Contract().GetContractLevel() + 1, rewardRows_->ChildCount());
    for (const ContractTrack* track : {&config.m_BasicContract, &config.m_PremiumContract}) {
        for (const tagContractLevel& row : *track) {
            if (Contract().GetRewardState(row) == ExclusiveContractController::RewardState::Claimable)
                level = std::min<int>(level, row.LevelId);
        }
    }
    if (level > 0) rewardsPage_->Find<ScrollView>("List").ScrollTo(rewardRows_->GetChild(level - 1));
}

void ExclusiveContractPanelUI::RefreshDailyTaskUI() {
    // The old rows go first, even on the other tab, where the list then stays empty.
    taskRows_->DestroyChildren();
    if (m_TopPanelState != TopPanelState::Tasks) return;
    for (const auto& task : DailyTaskManager::instance().GetTaskMap())
        Instantiate<DailyTaskItemUI>("Prefabs/Progress/DailyTask", taskRows_).SetInfo(*task);
}

void ExclusiveContractPanelUI::UpdateUnlockPremium() {
    const bool premium = Contract().IsPremiumUnlocked();
    PremiumButton->SetActive(!premium);
    PremiumBorder->SetActive(premium);
    TitleImage->SetSprite(premium ? "ec_title_premium" : "ec_title_basic");
}

void ExclusiveContractPanelUI::RefreshExclusiveContractUI() {
    const int points = Contract().GetContractPoint();
    LevelText->SetBuilder([] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_contract_level), " : ",
                                     ConstValue::ORANGE_COLOR_RICHTEXT, Contract().GetContractLevel(),
                                     ConstValue::END_RICHTEXT);
    });
    PointText->SetText(std::to_string(points) + "/" + std::to_string(POINTS_PER_LEVEL));
    // The cast keeps the fraction: if a level took 100 points, 60 would fill 0.6, where whole
    // numbers would give 0.
    PointImage->SetFillAmount(static_cast<float>(points) / POINTS_PER_LEVEL);
    AddPointButton->SetActive(!Contract().IsAtTopLevel());
}

}  // namespace ostrel
