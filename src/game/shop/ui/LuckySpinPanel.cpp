/*
 * Runs a turn of the prize wheel, while LuckySpinController holds the prize, the free spins and
 * the bonus progress. Spin() has the controller settle the prize before anything moves, so the
 * animation only turns to a known result. The end of the tween calls EndSpin(), a delay leads to
 * ShowResult(), and the claim button calls ClaimReward(), which unlocks the board. spinning_ spans
 * that whole path and blocks closing, skipping and a second spin.
 */
#include "game/shop/ui/LuckySpinPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/runtime/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MapHandler.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/Util.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ui/LuckySpinReel.h"
#include "game/shop/ui/ShopSideButton.h"

namespace ostrel {

OSTREL_COMPONENT(LuckySpinPanel);

namespace {

LuckySpinController& Wheel() { return LuckySpinController::instance(); }

constexpr float SLOT_DEGREES = 45;
constexpr float WHOLE_TURNS_DEGREES = 8 * 360;
// Must stay below 22.5, half a slot, or the pointer could end over a neighbouring reel.
constexpr float MISS_DEGREES = 16;  // the prize comes to rest up to this far either side of the pointer
constexpr float LIGHT_TURN_SECONDS = 16, BAR_SECONDS = 0.28f;

constexpr const char* REELS[] = {"Prefabs/LuckySpin/NormalReelPrefab", "Prefabs/LuckySpin/RareReelPrefab",
                                 "Prefabs/LuckySpin/EpicReelPrefab"};

// The cast comes before the division to keep the fraction: 3 parts of 10 give 0.3. Progress past
// the maximum counts as a full bar.
float BonusPart() {
    return std::min(static_cast<float>(Wheel().g_CurPartPerBonusSpin) / LuckySpinController::MAX_PART_PER_BONUS_SPIN,
                    1.f);
}

}  // namespace

void LuckySpinPanel::OnCreate() {
    Bind("SpinButton", [this] { Spin(); });
    Bind("SkipTimeButton", [this] { SkipTime(); });
    Bind("Result/ClaimButton", [this] { ClaimReward(); });
    Bind("BonusButton", [] {
        PlayClick();
        OfficeUI::instance().ShowItemDetailPanel(II_Shard_Legendary_Capo,
                                                 LuckySpinController::BONUS_LEGENDARY_CAPO_SHARD, false);
    });
    GetNode().Find<Text>("BonusText").SetText("+" + std::to_string(LuckySpinController::BONUS_LEGENDARY_CAPO_SHARD));
}

// Once, at the first showing: the slots are made by the controller's start-up, after the scene.
void LuckySpinPanel::BuildWheel() {
    Node& wheel = GetNode().Find("Wheel");
    // Reels from an earlier showing are kept, with the prizes that the controller held at that
    // time.
    if (wheel.ChildCount() > 0) return;
    for (const tagLuckySpinItem& slot : Wheel().ListItems) {
        LuckySpinItemUI& reel = Instantiate<LuckySpinItemUI>(REELS[std::min<int>(slot.Rarity, 2)], wheel);
        // EndSpin() finds the winner by this name, so both places must build it alike.
        reel.GetNode().SetName("Reel" + std::to_string(slot.Index));
        // Slot 2 sits at -90 degrees. The target angle in Spin() relies on this layout.
        reel.GetNode().SetRotation(-SLOT_DEGREES * slot.Index);
        reel.SetInfo(slot);
    }
}

// The animated part must be the first child of each reel.
template <class Play>
void LuckySpinPanel::ForEachReel(Play play) {
    for (Node* reel : GetNode().Find("Wheel").Children()) play(reel->GetChild(0).Get<LuckySpinAnimationController>());
}

// Puts the board back to rest, whatever the last showing left behind. BuildWheel() has to come
// before the reels are set idle, and SetSpinning(false) before DrawSpinControls(), which reads
// spinning_.
void LuckySpinPanel::OnShow() {
    WhileShown(LuckySpinController::OnNotifyFreeSpin, [this](bool free) { DrawSpinControls(free); });
    BuildWheel();
    Node& light = GetNode().Find("Light");
    Tween::KillAll(light);
    // Relative and linear, so that a loop takes up where the last one ended without a visible
    // stop.
    Tween::Rotate(light, -360, LIGHT_TURN_SECONDS).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    Node& wheel = GetNode().Find("Wheel");
    Tween::KillAll(wheel);
    wheel.SetRotation(0);
    ForEachReel([](LuckySpinAnimationController& reel) { reel.Idle(); });
    GetNode().Find("Result").SetActive(false);
    SetSpinning(false);
    // No countdown shows -1, so the next Update() during a wait writes the text even if the
    // seconds are unchanged.
    shownSeconds_ = -1;
    DrawSpinControls(Wheel().bFreeSpin);
    PlaceTimer();
    DrawBonusBar();
}

// Undoes the SetActive(false, false) made where the side button opens this board.
void LuckySpinPanel::OnHide() { MapHandler::instance().SetActive(true, true); }

void LuckySpinPanel::Close() {
    if (!spinning_) Hide();
}

void LuckySpinPanel::Update() {
    if (Wheel().bFreeSpin) return;
    const int seconds = std::max(0, static_cast<int>(Wheel().fTimerWaitFreeSpin));
    // Fractions are dropped, so 59.9 shows as 59, and the text is rebuilt only when the whole
    // second changes.
    if (std::exchange(shownSeconds_, seconds) != seconds)
        GetNode().Find<Text>("TimerWaitFreeSpin/TimerText").SetText(TimeFormat::FormatWithColon(seconds));
}

// Has three looks: the spin button alone when a spin is free, the timer and skip button while
// waiting with videos left, and the timer with a grey spin button when none are left. During a
// turn the spin button stays grey in any case.
void LuckySpinPanel::DrawSpinControls(bool bFreeSpin) {
    Node& board = GetNode();
    const bool videos = Wheel().numberAdsRemain > 0;
    board.Find("TimerWaitFreeSpin").SetActive(!bFreeSpin);
    board.Find("SkipTimeButton").SetActive(!bFreeSpin && videos);
    Node& spin = board.Find("SpinButton");
    spin.SetActive(bFreeSpin || !videos);
    spin.Get<Button>().SetInteractable(bFreeSpin && !spinning_);
    spin.SetGrey(!bFreeSpin || spinning_);
    board.Find<Text>("SkipTimeButton/PriceText").SetText(std::to_string(Wheel().numberAdsRemain));
}

void LuckySpinPanel::PlaceTimer() {
    Node& group = GetNode().Find("TimerWaitFreeSpin");
    Util::PlaceBesideCaption(group.Get<Text>(), group.Find("TimerText"), group.Find("Clock"));
}

void LuckySpinPanel::DrawBonusBar() {
    GetNode().Find("BonusBar/Highlight").SetActive(false);
    GetNode().Find<Image>("BonusBar/Bar/Fill").SetFillAmount(BonusPart());
}

void LuckySpinPanel::Spin() {
    if (spinning_ || !Wheel().bFreeSpin) return;
    PlayClick();
    // Set before the controller is called, so that a redraw caused by its event already sees the
    // turn running.
    SetSpinning(true);
    Node& button = GetNode().Find("SpinButton");
    button.Get<Button>().SetInteractable(false);
    button.SetGrey(true);
    // The prize must be generated before the target below reads its index.
    Wheel().GenerateLuckySpinItem();
    Wheel().Spin();
    ForEachReel([](LuckySpinAnimationController& reel) { reel.Spin(); });
    AudioManager::instance().PlaySound(ConstAudio::SOUND_SPIN_WHEEL);

    // Eight whole turns, then the prize's reel under the pointer, a little off its middle.
    Node& wheel = GetNode().Find("Wheel");
    // Drops the whole turns of the last spin but keeps the look: -2750 becomes -230. The target is
    // an absolute angle near -2880, so without this a second spin would hardly turn.
    wheel.SetRotation(std::fmod(wheel.Rotation(), 360.f));
    const float miss = Random::Range(-MISS_DEGREES, MISS_DEGREES);
    // The slot's own angle cancels out and leaves the miss. For index 3 and a miss of 5 the target
    // is -(2880 - 135 + 5) = -2750. Added to the reel's own -135 this gives -2885, eight whole
    // turns and 5 degrees.
    const float target = -(WHOLE_TURNS_DEGREES - SLOT_DEGREES * Wheel().GetLuckySpinItem().Index + miss);
    Tween::Rotate(wheel, target, SPIN_SECONDS).SetEase(Ease::OutQuart).OnComplete(this, [this] { EndSpin(); });

    Image& fill = GetNode().Find<Image>("BonusBar/Bar/Fill");
    Node& highlight = GetNode().Find("BonusBar/Highlight");
    // A bonus spin fills the bar to its end whatever the stored progress says, and lights the
    // highlight once it is full.
    if (Wheel().bBonusSpin) {
        Tween::Fill(fill, 1, BAR_SECONDS).OnComplete(this, [&highlight] { highlight.SetActive(true); });
    } else {
        highlight.SetActive(false);
        Tween::Fill(fill, BonusPart(), BAR_SECONDS);
    }
}

void LuckySpinPanel::SetSpinning(bool spinning) {
    // The back key is switched only on a real change, so opening an idle board leaves that shared
    // setting alone.
    if (std::exchange(spinning_, spinning) != spinning) BackSystem::Instance().SetBackAvailble(!spinning);
    Node& close = GetNode().Find("CloseButton");
    close.Get<Button>().SetInteractable(!spinning);
    close.SetGrey(spinning);
}

void LuckySpinPanel::EndSpin() {
    AudioManager::instance().PlaySound(ConstAudio::SOUND_WHEEL_RESULT, 0.8f);
    const std::string won = "Reel" + std::to_string(Wheel().GetLuckySpinItem().Index);
    for (Node* reel : GetNode().Find("Wheel").Children()) {
        LuckySpinAnimationController& look = reel->GetChild(0).Get<LuckySpinAnimationController>();
        if (reel->Name() == won) {
            look.Win();
        } else {
            look.Lose();
        }
    }
    // Leaves the win and lose looks on view before ShowResult() sets the reels idle.
    Delay(RESULT_DELAY_SECONDS, [this] { ShowResult(); });
}

void LuckySpinPanel::ShowResult() {
    ForEachReel([](LuckySpinAnimationController& reel) { reel.Idle(); });
    Node& result = GetNode().Find("Result");
    result.SetActive(true);
    Node& board = result.Find("ResultBoard");
    board.SetScale(ConstValue::INIT_SCALE_POPUP);
    Tween::Scale(board, 1, 0.3f).SetEase(Ease::OutBack);
    const tagLuckySpinItem& prize = Wheel().GetLuckySpinItem();
    if (const tagItemConfig* item = Config::instance().FindItem(prize.ItemId))
        result.Find<Image>("ItemRewardImage").SetSprite(item->ItemIcon);
    result.Find<Text>("AmountItemRewardText").SetText("x" + std::to_string(prize.Amount));
}

void LuckySpinPanel::ClaimReward() {
    PlayClick();
    GetNode().Find("Result").SetActive(false);
    Wheel().ClaimReward();
    // Comes before DrawSpinControls(), which would otherwise keep the button grey even with
    // another spin free.
    SetSpinning(false);
    // From the progress, which a bonus has put back to 0 by now, whether this claim or a save in the turn settled it.
    DrawBonusBar();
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
        // Sets the badge and timer from the current state, without waiting for the first event.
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
