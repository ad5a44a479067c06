/*
 * Fills a wheel reel with its prize and plays the reel's looks as skeleton animations, whose names
 * come from attributes.
 */
#include "game/shop/ui/LuckySpinReel.h"

#include "engine/ui/Button.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/shop/LuckySpinController.h"

namespace ostrel {

OSTREL_COMPONENT(LuckySpinItemUI);
OSTREL_COMPONENT(LuckySpinAnimationController);

void LuckySpinItemUI::OnCreate() {
    // Reads the fields at the time of the tap, so the handler can be set before SetInfo() fills
    // them.
    GetNode().Find<Button>("ItemButton").OnClick(this, [this] {
        PlayClick();
        OfficeUI::instance().ShowItemDetailPanel(ItemId, ItemNum, false);
    });
}

void LuckySpinItemUI::SetInfo(const tagLuckySpinItem& slot) {
    ItemId = slot.ItemId;
    ItemNum = slot.Amount;
    if (const tagItemConfig* item = Config::instance().FindItem(ItemId)) ItemImage->SetSprite(item->ItemIcon);
    AmountText->SetText("x" + std::to_string(slot.Amount));
}

void LuckySpinAnimationController::Configure(Attributes& attributes) {
    attributes.Read("idle", idleAnimationName);
    attributes.Read("spin", spinAnimationName);
    attributes.Read("win", winAnimationName);
    attributes.Read("lose", loseAnimationName);
}

void LuckySpinAnimationController::Play(const std::string& name, bool loop, float timeScale) {
    // A name that the skeleton lacks leaves the current animation running.
    if (!skeleton_->HasAnimation(name)) return;
    // Looks share track 0, so a new one replaces the last. The speed belongs to this entry alone:
    // at 3.2 a 1.6 second pulse takes 0.5.
    skeleton_->SetAnimation(0, name, loop).TimeScale = timeScale;
}

}  // namespace ostrel
