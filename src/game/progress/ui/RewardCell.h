#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

// A reward of the contract or the calendar, with the marks of its state. A tap tells what the item is.
class RewardCell : public Component {
public:
    // A reward that is missing or empty hides the cell.
    void ShowReward(int rewardId);
    void ShowItem(int itemId, double amount);
    void SetMarks(bool lock, bool mask, bool check);
    void SetGlowing(bool glowing) { glow_->SetActive(glowing); }

private:
    Child<Image> icon_{this, "Tile/Icon"};
    Child<Text> amount_{this, "AmountText"};
    Child<Node> lock_{this, "Lock"}, mask_{this, "Mask"}, check_{this, "Check"}, glow_{this, "Glow"};
};

}  // namespace ostrel
