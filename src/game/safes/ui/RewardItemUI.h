#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Enums.h"

namespace ostrel {

// A reward row with a name line, as the rank boards list what a rank pays. Rows stand 440 apart, centred.
class RewardItem_LUI : public Component {
public:
    void SetInfo(int itemId, EItemType itemType, double num, std::uint8_t index, std::uint8_t maxIndex);

private:
    Child<Text> ItemText{this, "ItemText"};
    Child<Image> IconImage{this, "IconImage"};
    Child<Text> NumText{this, "NumText"};
};

// A reward icon with its count, as a won fight lists what it pays. Icons stand 280 apart, centred.
class RewardItemUI : public Component {
public:
    void SetInfo(int itemId, int itemType, double num, std::uint8_t index, std::uint8_t maxIndex);

private:
    Child<Image> IconImage{this, "IconImage"};
    Child<Text> NumText{this, "NumText"};
};

}  // namespace ostrel
