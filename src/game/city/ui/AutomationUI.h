#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

struct BusinessModel;
struct ManagerModel;

// Whether a business runs by itself under a capo: ON in green once the capo has the level, else a grey OFF. A tap
// tells the level that it takes.
class AutomationUI : public Component {
public:
    // The capo may be another than the business's own, or none.
    void SetInfo(const BusinessModel& business, const ManagerModel* capo);
    void HideTooltip();

private:
    void OnCreate() override;
    void ToggleTooltip();
    void ShowTooltipText();

    Child<Image> AutoImage{this, "AutoImage"};
    Child<Text> AutoText{this, "AutoText"}, TooltipText{this, "TooltipText"};
    Child<Node> TooltipGO{this, "Tooltip"};
    int reqLevel_ = 0;
    bool on_ = false;
};

}  // namespace ostrel
