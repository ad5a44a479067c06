/*
 * Fills one reward entry at a time: picks the icon, its scale and the texts from the item's kind
 * and amount, then places the entry in its row. Both components share the same centring and icon
 * lookup, and differ in spacing and in how much text they carry.
 */
#include "game/safes/ui/RewardItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(RewardItem_LUI);
OSTREL_COMPONENT(RewardItemUI);

namespace {

// Rows `pitch` apart, centred on 0, in single precision as the layout is.
float RowX(std::uint8_t index, std::uint8_t maxIndex, float pitch) {
    // maxIndex is the number of entries, not the last index. With 3 entries 440 apart, index 0
    // gives (0 + 1 - 3) * 440 * 0.5 = -440, then 0 and 440; a lone entry lands on 0.
    return static_cast<float>(2 * index + 1 - maxIndex) * pitch * 0.5f;
}

// An id the config does not know leaves the image as it was.
void ShowItemIcon(Image& image, int itemId) {
    if (const tagItemConfig* item = Config::instance().FindItem(itemId)) image.SetSprite(item->ItemIcon);
}

}  // namespace

void RewardItem_LUI::SetInfo(int itemId, EItemType itemType, double num, std::uint8_t index, std::uint8_t maxIndex) {
    switch (itemType) {
        case IT_Capo:
            IconImage->SetSprite("manager_" + std::to_string(itemId));
            IconImage->GetNode().SetScale(1);
            ItemText->SetText("");
            NumText->SetBuilder([num] {
                return Optimizer::JoinString("x", NumberFormat::Plain(num), " ", Localize(KeyConfigText::txt_capo));
            });
            break;
        case IT_IncomeMultiplier:
            ShowItemIcon(*IconImage, itemId);
            IconImage->GetNode().SetScale(0.6f);
            // The rank is read when the builder runs, not captured, and shown one above the stored
            // value: RankId 0 reads as 1.
            ItemText->SetBuilder([] {
                return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", SavedGame().RankId + 1);
            });
            NumText->SetBuilder([num] {
                return Optimizer::JoinString(Localize(KeyConfigText::txt_income), " x", NumberFormat::Default(num));
            });
            break;
        default:
            ShowItemIcon(*IconImage, itemId);
            IconImage->GetNode().SetScale(0.6f);
            ItemText->SetText("");
            NumText->SetText("x" + NumberFormat::Default(num));
            break;
    }
    GetNode().SetX(RowX(index, maxIndex, 440));
}

void RewardItemUI::SetInfo(int itemId, int itemType, double num, std::uint8_t index, std::uint8_t maxIndex) {
    ShowItemIcon(*IconImage, itemId);
    // A business icon is drawn at full size, others at 0.76.
    IconImage->GetNode().SetScale(itemType == IT_Business ? 1 : 0.76f);
    NumText->SetText("x" + NumberFormat::Default(num));
    GetNode().SetX(RowX(index, maxIndex, 280));
}

}  // namespace ostrel
