/*
 * Draws the gift on offer with its shuffle and claim buttons, and adds a side button that shows
 * how long the gift stays. The panel keeps no copy of the gift: clicks go to FreeGiftController,
 * and its events redraw or hide the panel. Both claims, by video and by diamonds, act on the gift
 * that the controller holds at the click.
 */
#include "game/shop/ui/FreeGiftPanelUI.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ui/ShopSideButton.h"

namespace ostrel {

OSTREL_COMPONENT(FreeGiftPanelUI);

namespace {

FreeGiftController& Gift() { return FreeGiftController::instance(); }

}  // namespace

void FreeGiftPanelUI::OnShow() {
    // One handler serves both shuffle buttons, since Draw shows at most one of them at a time and
    // the controller works out the cost.
    const auto shuffle = [] {
        PlayClick();
        Gift().ShuffleGift();
    };
    Bind("FreeShuffleButton", shuffle);
    Bind("DiamondShuffleButton", shuffle);
    Bind("VideoButton", [this] { ClaimByVideo(); });
    Bind("DiamondButton", [this] { ClaimByDiamond(); });
    // A click does not redraw by itself; the new gift appears when the controller announces the
    // shuffle, with the count that Draw needs.
    WhileShown(FreeGiftController::OnNotifyShuffleGift, [this](int count) { Draw(count); });
    WhileShown(FreeGiftController::OnNotifyRefreshFreeGift, [this] { Hide(); });
    WhileShown(FreeGiftController::OnClaimFreeGift, [this] { Hide(); });
    // The events report later changes only, so the first picture is drawn here.
    Draw(Gift().CurNumberShuffle);
}

void FreeGiftPanelUI::Draw(int curNumberShuffle) {
    Node& board = GetNode();
    const tagFreeGiftItem& gift = Gift().GetFreeGiftItem();
    // An item without a configuration leaves the icon as it was.
    if (const tagItemConfig* item = Config::instance().FindItem(gift.ItemId))
        board.Find<Image>("Gift/Icon").SetSprite(item->ItemIcon);
    board.Find<Text>("Gift/ValueText")
        .SetText(gift.ItemId == II_Cash ? "<color=#00FF00>+" + NumberFormat::Default(gift.Value) + "</color>"
                                        : "x" + NumberFormat::Default(gift.Value));
    const bool canShuffle = curNumberShuffle < FreeGiftController::MAX_NUMBER_SHUFFLE;
    const int cost = Gift().GetShuffleGiftDiamondCost();
    // A cost of 0 shows the free button and a higher one the diamond button. Once the count
    // reaches MAX_NUMBER_SHUFFLE both are hidden, and the gift can only be claimed.
    board.Find("FreeShuffleButton").SetActive(canShuffle && cost == 0);
    board.Find("DiamondShuffleButton").SetActive(canShuffle && cost > 0);
    board.Find<Text>("DiamondShuffleButton/PriceText").SetText(std::to_string(cost));
    board.Find<Text>("DiamondButton/PriceText").SetText(std::to_string(gift.DiamondCostDoubleGift));
}

void FreeGiftPanelUI::ClaimByVideo() {
    PlayClick();
    // Without a ready video the click ends here and the panel stays open with its gift.
    if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    // The video pays the gift on screen now, whatever is drawn while it plays.
    RewardedVideoManager::instance().ShowVideoAds(FreeGiftController::ClaimByVideo(Gift().GetFreeGiftItem()));
}

void FreeGiftPanelUI::ClaimByDiamond() {
    PlayClick();
    // A refusal leaves the gift unclaimed. The panel is not hidden here in either case; that
    // follows from OnClaimFreeGift.
    if (!GameHandler::instance().CanBuyDiamond(Gift().GetFreeGiftItem().DiamondCostDoubleGift)) return;
    Gift().ClaimGiftByDiamond();
}

// The time that the gift on offer stays, under rays that turn once in eight seconds behind the gift.
class ButtonFreeGiftUI : public ShopSideButton {
    static constexpr float LIGHT_TURN_SECONDS = 8;

    void OnCreate() override {
        Node& light = Instantiate("Prefabs/Shop/GiftLight", GetNode());
        // The first sibling is drawn first, which puts the rays behind the button's other
        // children.
        light.SetSiblingIndex(0);
        // A full relative turn at constant speed, 45 degrees a second, ends where it began, so the
        // loops join without a jump.
        Tween::Rotate(light, -360, LIGHT_TURN_SECONDS).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
        timerPlate_->SetActive(true);
        WhileAlive(FreeGiftController::OnNotifyRefreshFreeGift, [this] { Refresh(); });
        // The flag sent with the event is ignored, because Wanted reads the controller's own
        // state.
        WhileAlive(FreeGiftController::OnNotifyActiveFreeGift, [this](bool) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override { ShowSeconds(FreeGiftController::instance().fTimerActiveFreeGift); }
    // All three conditions must hold: an active gift alone does not bring up the button below the
    // required rank or once no claims remain.
    bool Wanted() const override {
        const FreeGiftController& gift = FreeGiftController::instance();
        return gift.bActive && PlayerRank() >= FeatureRanks().RankActiveFreeGift && gift.numberGiftClaimRemain > 0;
    }
};

OSTREL_COMPONENT(ButtonFreeGiftUI);

}  // namespace ostrel
