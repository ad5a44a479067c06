#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"

namespace ostrel {

// One capo of a business's capo list: portrait, level, stars, income, whether he works elsewhere, whether he would
// automate the business, how much he would shorten its cycle, and his skills. The list wires its two buttons,
// "AssignButton" and "ManagerButton".
class AssignManagerItem : public Component {
public:
    void SetInfo(int managerId, int businessId, std::uint8_t businessType, bool bWorking, bool bAutoOn,
                 bool bNotifyUpgrade);
    void UpdateNotifyUpgrade();
};

}  // namespace ostrel
