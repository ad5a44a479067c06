#pragma once

#include "engine/ui/Text.h"
#include "game/progress/ui/RewardCell.h"

namespace ostrel {

// One level of the contract, with its basic and its premium reward.
class ContractMissionRewardItemUI : public Component {
public:
    void SetInfo(int level);

private:
    Child<Text> LevelText{this, "LevelText"};
    Child<Node> seal_{this, "Seal"};
    Child<RewardCell> basic_{this, "Basic"}, premium_{this, "Premium"};
};

}  // namespace ostrel
