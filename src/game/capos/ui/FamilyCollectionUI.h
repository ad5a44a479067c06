#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The family collections, one row each, opened from the office.
class FamilyCollectionPanelUI : public Board, public Unique<FamilyCollectionPanelUI> {
    void OnCreate() override;
    void OnShow() override;

    Child<Node> ContentTransf{this, "ContentTransf"};
};

// A collection at one of its levels: the capos who count, the condition and the reward, and the button that finishes
// the level in progress. The arrows browse the levels.
class FamilyCollectionItemUI : public Component {
public:
    void SetInfo(std::uint8_t bFamilyCollectionId);
    void ShowCollection(std::uint8_t bFamilyCollectionId, std::uint8_t star);

private:
    void OnCreate() override;
    void LevelUpCollection();

    std::uint8_t curFamilyCollectionId = 0, curStar = 0;
    std::vector<int> lShowCapos;
    Child<Text> TitleText{this, "TitleText"}, RewardText{this, "RewardText"}, LevelText{this, "LevelText"};
    Child<Text> ConditionText{this, "ConditionText"};
    Child<Node> ActiveButton{this, "ActiveButton"}, UpgradeButton{this, "UpgradeButton"};
    Child<Node> NextButton{this, "NextButton"}, PrevButton{this, "PrevButton"};
    Child<Node> DoneGO{this, "DoneGO"}, CompleteGO{this, "CompleteGO"};
    Child<Node> CaposTransf{this, "CaposTransf"}, ConditionStarsImage{this, "ConditionStarsImage"};
};

}  // namespace ostrel
