#pragma once

#include <cmath>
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

    // How much a time cruncher of that value shortens a cycle, in whole per cent, halves to even.
    static int ProductionTimeCut(double value) {
        return static_cast<int>(std::nearbyint(static_cast<float>((1 - 1 / value) * 100)));
    }

private:
    void OnCreate() override;
    void ShowTooltipSkill(std::uint8_t skillIndex);

    int ManagerId = 0;
    std::uint8_t curTooltipSkill = 255;
};

}  // namespace ostrel
