#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

class MissionBase;

// One mission in full: its goal, progress and reward, with a button that claims it or leads to where it is done. It
// opens on the mission manager's request. In the tutorial's guided form every way out leads to the mission.
class DetailMissionUI : public Board, public Unique<DetailMissionUI> {
private:
    void OnCreate() override;
    void ShowDetailMissionUI(int missionId, bool bTutorial);
    void OnShow() override;
    void UpdateProgress();
    void Close() override;
    void ClaimMissionReward();
    void DoMission();
    const MissionBase* Shown() const;

    Child<Node> ClaimButton{this, "ClaimButton"}, DoButton{this, "DoButton"};
    Child<Image> IconMissionImage{this, "MissionIcon"}, ProgressImage{this, "Fill"};
    Child<Image> IconRewardImage{this, "Reward/Icon"};
    Child<Text> DescriptionText{this, "DescriptionText"}, ProgressText{this, "BarText"}, RewardText{this, "RewardText"};
    int missionId_ = 0;
    bool tutorial_ = false;
};

}  // namespace ostrel
