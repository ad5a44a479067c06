#pragma once

#include <string>
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "engine/scene/Scene.h"

namespace ostrel {

// One line of what a capo change did to a business: the unit, the value before, an arrow and the value after, green
// when it helps and red when it hurts. It goes by itself after two seconds.
class BusinessChangeDetailUI : public Component {
public:
    // A localised unit is a text key, written anew in each language; the others stand as they are.
    void SetInfo(const std::string& unit, const std::string& from, const std::string& to, const char* IconPath,
                 bool bIncrement, std::uint8_t index, bool localizedUnit);

private:
    Child<Text> Unit{this, "Unit"}, FromText{this, "FromText"}, ToText{this, "ToText"};
    Child<Image> IconImage{this, "IconImage"};
    Child<Node> ArrowImage{this, "ArrowImage"};
};

}  // namespace ostrel
