#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

class MissionBase;

// "3/10"
std::string MissionProgressText(const MissionBase& mission);

// One tile of the mission bar: the goal and the progress, or the reward once the mission is finished.
class MissionItemUI : public Component {
public:
    void Init(const MissionBase& mission);
    void UpdateMissionProgress(const MissionBase& mission, bool bAnimate);

    int MissionId = 0;

private:
    void ShowMissionInfo(const MissionBase& mission);
    void ShowCompleted();
    void ShowDetailMission() const;

    Child<Node> RunningGO{this, "Running"}, CompletedGO{this, "Completed"};
    Child<Image> IconImage{this, "Running/Icon"}, ProgressBarImage{this, "Fill"};
    Child<Image> RewardItemImage{this, "Completed/Icon"};
    Child<Text> TitleText{this, "TitleText"}, ProgressText{this, "BarText"};
    Tween filling_;
};

}  // namespace ostrel
