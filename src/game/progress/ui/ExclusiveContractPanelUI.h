#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The contract window: the level and the time left, over one tab for the reward tracks and one for today's tasks.
class ExclusiveContractPanelUI : public Board, public Unique<ExclusiveContractPanelUI> {
    enum class TopPanelState { Rewards, Tasks };

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;
    void SelectTab(TopPanelState tab);
    void RefreshRewardsUI();
    void ScrollToNextReward();
    void RefreshDailyTaskUI();
    void UpdateUnlockPremium();
    void RefreshExclusiveContractUI();

    Child<Node> rewardsPage_{this, "RewardsPage"}, rewardRows_{this, "RewardsPage/Content"};
    Child<Node> tasksPage_{this, "TasksPage"}, taskRows_{this, "TasksPage/Content"};
    Child<Node> PremiumButton{this, "PremiumButton"}, PremiumBorder{this, "PremiumBorder"};
    Child<Node> AddPointButton{this, "AddPointButton"};
    Child<Image> TitleImage{this, "Banner"}, PointImage{this, "Points/Fill"};
    Child<Text> LevelText{this, "ContractLevelText"}, PointText{this, "Points/BarText"};
    Child<Text> SeasonTimerText{this, "SeasonTimerText"}, TaskTimerText{this, "TaskTimerText"};
    TopPanelState m_TopPanelState = TopPanelState::Rewards;
    // The whole seconds on show.
    int fTimerRefreshDailyTask = -1, fTimerRefreshExclusiveContract = -1;
};

}  // namespace ostrel
