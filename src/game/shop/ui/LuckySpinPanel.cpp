#include "game/shop/ui/LuckySpinPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MapHandler.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/TimeFormat.h"
#include "game/progress/ui/RewardCell.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ui/ShopSideButton.h"

namespace ostrel {

OSTREL_COMPONENT(LuckySpinPanel);

namespace {

LuckySpinController& Wheel() { return LuckySpinController::instance(); }
constexpr float SLOT_DEGREES = 45, RADIUS = 300;

}  // namespace

void LuckySpinPanel::OnShow() {
    Bind("SpinButton", [this] { Spin(); });
    Bind("SkipTimeButton", [this] { SkipTime(); });
    Bind("Result/ClaimButton", [this] { ClaimReward(); });
    WhileShown(LuckySpinController::OnNotifyFreeSpin, [this](bool free) { DrawSpinControls(free); });
    BuildWheel();
    GetNode().Find("Wheel").SetRotation(0);
    GetNode().Find<Text>("BonusText").SetText("+" + std::to_string(LuckySpinController::BONUS_LEGENDARY_CAPO_SHARD));
    GetNode().Find("Result").SetActive(false);
    spinning_ = false;
    DrawSpinControls(Wheel().bFreeSpin);
    GetNode()
        .Find<Image>("BonusBar/Fill")
        .SetFillAmount(Wheel().g_CurPartPerBonusSpin / float(LuckySpinController::MAX_PART_PER_BONUS_SPIN));
}

void LuckySpinPanel::OnHide() { MapHandler::instance().SetActive(true, true); }

void LuckySpinPanel::Close() {
    if (!spinning_) Hide();
}

void LuckySpinPanel::Update() {
    if (Wheel().bFreeSpin) return;
    const int seconds = std::max(0, static_cast<int>(Wheel().fTimerWaitFreeSpin));
    GetNode().Find<Text>("TimerWaitFreeSpin/TimerText").SetText(TimeFormat::FormatWithColon(seconds));
}

void LuckySpinPanel::BuildWheel() {
    Node& wheel = GetNode().Find("Wheel");
    if (wheel.TryFind("Slot0")) return;
    for (const tagLuckySpinItem& slot : Wheel().ListItems) {
        RewardCell& cell = Instantiate<RewardCell>("Prefabs/Shop/SpinSlot", wheel);
        Node& node = cell.GetNode();
        node.SetName("Slot" + std::to_string(slot.Index));
        const float angle = -SLOT_DEGREES * slot.Index * std::numbers::pi_v<float> / 180;
        node.SetPosition({RADIUS * std::sin(-angle), RADIUS * std::cos(angle)});
        node.SetRotation(-SLOT_DEGREES * slot.Index);
        cell.ShowItem(slot.ItemId, slot.Amount);
        node.Find("Rare").SetActive(slot.Rarity == 1);
        node.Find("Epic").SetActive(slot.Rarity == 2);
    }
}

void LuckySpinPanel::DrawSpinControls(bool bFreeSpin) {
    Node& board = GetNode();
    board.Find("TimerWaitFreeSpin").SetActive(!bFreeSpin);
    const bool videos = Wheel().numberAdsRemain > 0;
    board.Find("SkipTimeButton").SetActive(!bFreeSpin && videos);
    board.Find("SpinButton").SetActive(bFreeSpin || !videos);
    board.Find<Button>("SpinButton").SetInteractable(bFreeSpin);
    board.Find<Text>("SkipTimeButton/PriceText").SetText(std::to_string(Wheel().numberAdsRemain));
}

void LuckySpinPanel::Spin() {
    if (spinning_ || !Wheel().bFreeSpin) return;
    PlayClick();
    spinning_ = true;
    BackSystem::Instance().SetBackAvailble(false);
    Wheel().GenerateLuckySpinItem();
    Wheel().Spin();
    GetNode().Find<Button>("SpinButton").SetInteractable(false);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_SPIN_WHEEL, 0.8f);
    StartRoutine(Turn());
}

Routine LuckySpinPanel::Turn() {
    Node& wheel = GetNode().Find("Wheel");
    // Four turns, and then to the slot of the prize at the top.
    const float target = 4 * 360 + SLOT_DEGREES * Wheel().GetLuckySpinItem().Index;
    for (float t = 0; t < SPIN_SECONDS; t += Time::DeltaTime()) {
        const float x = t / SPIN_SECONDS;
        wheel.SetRotation(target * (1 - (1 - x) * (1 - x) * (1 - x)));
        co_await NextFrame();
    }
    wheel.SetRotation(target);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_WHEEL_RESULT, 0.8f);
    const tagLuckySpinItem& prize = Wheel().GetLuckySpinItem();
    Node& result = GetNode().Find("Result");
    result.SetActive(true);
    result.Find<RewardCell>("Prize").ShowItem(prize.ItemId, prize.Amount);
}

void LuckySpinPanel::ClaimReward() {
    PlayClick();
    GetNode().Find("Result").SetActive(false);
    Wheel().ClaimReward();
    spinning_ = false;
    BackSystem::Instance().SetBackAvailble(true);
    GetNode()
        .Find<Image>("BonusBar/Fill")
        .SetFillAmount(Wheel().g_CurPartPerBonusSpin / float(LuckySpinController::MAX_PART_PER_BONUS_SPIN));
    DrawSpinControls(Wheel().bFreeSpin);
}

void LuckySpinPanel::SkipTime() {
    PlayClick();
    if (spinning_ || !RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    RewardedVideoManager::instance().ShowVideoAds(LuckySpinController::SkipByVideo());
}

// A badge while a spin is free, else the wait.
class ButtonLuckySpinUI : public ShopSideButton {
    void OnCreate() override {
        WhileAlive(LuckySpinController::OnNotifyFreeSpin, [this](bool) { Draw(); });
        ShopSideButton::OnCreate();
        Draw();
    }
    void Draw() {
        const bool free = LuckySpinController::instance().bFreeSpin;
        badge_->SetActive(free);
        timerPlate_->SetActive(!free);
    }
    void Update() override { ShowSeconds(LuckySpinController::instance().fTimerWaitFreeSpin); }
    bool Wanted() const override { return PlayerRank() >= FeatureRanks().RankActiveLuckySpin; }
};

OSTREL_COMPONENT(ButtonLuckySpinUI);

}  // namespace ostrel
