#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "game/core/config/Enums.h"

namespace ostrel {

struct tagBooster;

// Shows where a paid reward went: a burst of its icons pops up near the middle of the screen and flies to the counter
// or tab that holds that kind of item, and a picked booster card flies to its marker. It only shows: the reward has
// been paid before.
class EffectClaimRewardUI : public Component, public Unique<EffectClaimRewardUI> {
public:
    // Nothing for an amount of 0 or less. `index` seconds later; `bCenter`: a capo's icons start together.
    void ShowEffectClaimReward(EItemType itemType, int itemId, double ItemNum, std::uint8_t index, bool bCenter);
    void ShowEffectClaimBooster(const tagBooster& booster);

private:
    void OnCreate() override;
    Routine Burst(EItemType itemType, int itemId, double ItemNum, std::uint8_t index, bool bCenter);
    Routine Fly(Handle<Node> icon, Node* target, bool topStyle);
    // The counter or tab that an item of that type flies to, and whether it flies in the style of the top bar.
    Node* Target(EItemType itemType, bool& topStyle) const;
    Node* FindInScene(std::string_view path) const;

    Child<Node> Source{this, "Source"};
};

}  // namespace ostrel
