/*
 * Fills one row of a before-and-after comparison, places it by its index and sets the delay that
 * destroys it.
 */
#include "game/city/ui/BusinessChangeDetailUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

OSTREL_COMPONENT(BusinessChangeDetailUI);

void BusinessChangeDetailUI::SetInfo(const std::string& unit, const std::string& from, const std::string& to,
                                     const char* IconPath, bool bIncrement, std::uint8_t index, bool localizedUnit) {
    if (localizedUnit) {
        // The builder holds its own copy of the key, as it runs again after this call when the
        // language changes.
        Unit->SetBuilder([unit] { return Localize(unit); });
    } else {
        Unit->SetText(unit);
    }
    FromText->SetText(from);
    IconImage->SetSprite(IconPath);
    ToText->SetText((bIncrement ? ConstValue::GREEN_COLOR_RICHTEXT : ConstValue::RED_COLOR_RICHTEXT) + to +
                    ConstValue::END_RICHTEXT);
    ArrowImage->SetRotation(bIncrement ? 0 : 180);
    // Rows are 100 apart: index 0 lies at y 200, index 1 at 100, index 2 at 0.
    GetNode().SetPosition({0, 200 - 100.f * index});
    Delay(2, [this] { GetNode().Destroy(); });
}

}  // namespace ostrel
