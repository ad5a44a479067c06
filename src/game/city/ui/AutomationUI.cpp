/*
 * Compares the capo level that a business requires with the level a capo has, and shows the
 * outcome in the icon, the label and the colour of the tooltip. SetInfo keeps the level and the
 * outcome in fields, so a later tap can open the tooltip without the records.
 */
#include "game/city/ui/AutomationUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

OSTREL_COMPONENT(AutomationUI);

void AutomationUI::OnCreate() {
    Bind("AutoButton", [this] { ToggleTooltip(); });
}

void AutomationUI::SetInfo(const BusinessModel& business, const ManagerModel* capo) {
    reqLevel_ = business.AutoReqManagerLevel;
    // Without a capo it is off whatever level is required; a capo at exactly that level is enough.
    on_ = capo && capo->Level >= business.AutoReqManagerLevel;
    AutoImage->GetNode().SetGrey(!on_);
    AutoText->SetText(on_ ? "<color=#00FF00>ON</color>" : "<color=red>OFF</color>");
    // A closed tooltip is written when it opens, but an open one has to be written again here.
    if (TooltipGO->IsActiveSelf()) ShowTooltipText();
}

void AutomationUI::HideTooltip() { TooltipGO->SetActive(false); }

void AutomationUI::ToggleTooltip() {
    PlayClick();
    if (TooltipGO->IsActiveSelf()) {
        TooltipGO->SetActive(false);
        return;
    }
    TooltipGO->SetActive(true);
    ShowTooltipText();
}

void AutomationUI::ShowTooltipText() {
    TooltipText->SetBuilder([this] {
        return Optimizer::JoinString(on_ ? "<color=#00B400>" : "<color=#FF0000>", KeyConfigText::txt_require_capo_lv,
                                     reqLevel_, "</color>");
    });
}

}  // namespace ostrel
