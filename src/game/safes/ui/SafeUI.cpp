/*
 * Draws the safe shop's page, its cards and its tab badge from the save, the item counts and
 * FreeSafeController, and turns taps into the purchase board. State is not owned here: events from
 * the safe, free safe and key code trigger a redraw that reads the current values again. The one
 * thing followed frame by frame is the free safe's countdown, which FreeSafeUI rewrites when its
 * whole second changes.
 */
#include "game/safes/ui/SafeUI.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/safes/FreeSafeController.h"
#include "game/safes/SafeController.h"
#include "game/safes/ui/ConfirmBuySafePanelUI.h"

namespace ostrel {

OSTREL_COMPONENT(SafeUI);
OSTREL_COMPONENT(SafeItemUI);
OSTREL_COMPONENT(FreeSafeUI);
OSTREL_COMPONENT(NotifySafeCanOpenUI);

namespace {

// A safe's keys are an ordinary item, counted through the id the saved safe names. A safe absent
// from the save counts as 0 keys, so its card shows the diamond side.
int Keys(std::uint8_t safeType) {
    const SafeModel* safe = SavedGame().Safes.Find(safeType);
    return safe ? GameHandler::instance().GetItemCount(safe->ItemId) : 0;
}

int DiamondCost(std::uint8_t safeType) {
    const SafeModel* safe = SavedGame().Safes.Find(safeType);
    return safe ? safe->DiamondCost : 0;
}

}  // namespace

// --- The page

void SafeUI::OnCreate() {
    Bind("FreeSafeGO", [this] { FreeSafeClick(); });
    Bind("GoldenSafeGO", [this] { GoldenSafeClick(); });
    Bind("MysterySafeGO", [this] { MysterySafeClick(); });
    // Keys can arrive while the page is hidden.
    WhileAlive(SafeController::OnHandleNotifyUpdateSafe, [this](bool guide) { UpdateSafeUI(guide); });
}

void SafeUI::OnEnable() {
    WhileShown(GameHandler::OnUpdateKey, [this] { UpdateSafeUI(false); });
    WhileShown(SafeController::OnHandleNotifyOpenSafe, [this] { UpdateSafeUI(false); });
    WhileShown(FreeSafeController::OnNotifyFreeSafe, [this](bool) { UpdateSafeUI(false); });
}

// The guide can appear on the golden card alone. Calls other than the one from
// OnHandleNotifyUpdateSafe pass false here, so a key change or an opening takes the guide down
// again.
void SafeUI::UpdateSafeUI(bool bShowGuideTutorial) {
    Node& page = GetNode();
    page.Find<SafeItemUI>("GoldenSafeGO")
        .SetInfo(ConstValue::SAFE_GOLDEN, Keys(ConstValue::SAFE_GOLDEN), DiamondCost(ConstValue::SAFE_GOLDEN),
                 bShowGuideTutorial);
    page.Find<SafeItemUI>("MysterySafeGO")
        .SetInfo(ConstValue::SAFE_MYSTERY, Keys(ConstValue::SAFE_MYSTERY), DiamondCost(ConstValue::SAFE_MYSTERY),
                 false);
    // Unlocked is not the same as ready: an unlocked safe keeps its button live even while it
    // waits, and FreeSafeClick decides whether a tap counts.
    const bool unlocked = FreeSafeController::instance().IsActiveFreeSafe();
    Node& free = page.Find("FreeSafeGO");
    free.Get<Button>().SetInteractable(unlocked);
    free.SetGrey(!unlocked);
    free.Find("FreeState").SetActive(unlocked);
    free.Find("Lock").SetActive(!unlocked);
    free.Find("LockedNote").SetActive(!unlocked);
}

void SafeUI::FreeSafeClick() {
    const FreeSafeController& free = FreeSafeController::instance();
    // A waiting safe can still be opened through a video: not ready with 2 videos left goes on to
    // the board, not ready with 0 left ignores the tap without a click sound.
    if (!free.bFreeSafe && free.numberAdsRemain <= 0) return;
    PlayClick();
    // Stored before the board opens, so that anything Open reaches already reads the new choice.
    m_SafeType = ConstValue::SAFE_FREE;
    ConfirmBuySafePanelUI::instance().Open(m_SafeType);
}

void SafeUI::GoldenSafeClick() {
    PlayClick();
    m_SafeType = ConstValue::SAFE_GOLDEN;
    ConfirmBuySafePanelUI::instance().Open(m_SafeType);
}

void SafeUI::MysterySafeClick() {
    PlayClick();
    m_SafeType = ConstValue::SAFE_MYSTERY;
    ConfirmBuySafePanelUI::instance().Open(m_SafeType);
}

// --- A paid safe's card

void SafeItemUI::OnCreate() {
    // A bounce that plays only while the tutorial points here.
    guideBounce_ = Tween::MoveY(*GuideTutorialImage, 20, 0.28f)
                       .SetRelative()
                       .SetEase(Ease::OutCubic)
                       .SetLoops(Tween::FOREVER, LoopType::Yoyo)
                       .Keep()
                       .Pause();
}

// The safe type is not used, as the caller has already looked up the keys and the price. One key
// is enough to replace the price with the key side, where 3 keys read "3/1". The bounce made in
// OnCreate must exist before this is called.
void SafeItemUI::SetInfo(std::uint8_t, int numberKey, int diamondCost, bool bShowGuideTutorial) {
    BuyWithDiamond->SetActive(numberKey <= 0);
    BuyWithKey->SetActive(numberKey > 0);
    DiamondCostText->SetText(NumberFormat::FormatPlusChar(diamondCost, ","));
    NumberKeyText->SetText(std::to_string(numberKey) + "/1");
    GuideTutorialImage->SetActive(bShowGuideTutorial);
    if (bShowGuideTutorial) {
        guideBounce_.Play();
    } else {
        guideBounce_.Pause();
    }
}

// --- The free safe's state

void FreeSafeUI::OnEnable() {
    WhileShown(FreeSafeController::OnNotifyFreeSafe, [this](bool) { Redraw(); });
    // Draws at once, since changes made while this was hidden have not been heard.
    Redraw();
}

// Exactly one of the first three nodes is on. Ready shows FreeGO whatever the videos; not ready
// with 2 videos shows OpenAdsGO; not ready with 0 shows the timer. The video count is separate and
// stays visible beside FreeGO while videos are left.
void FreeSafeUI::Redraw() {
    const FreeSafeController& free = FreeSafeController::instance();
    FreeGO->SetActive(free.bFreeSafe);
    OpenAdsGO->SetActive(!free.bFreeSafe && free.numberAdsRemain > 0);
    TimerWaitFreeGO->SetActive(!free.bFreeSafe && free.numberAdsRemain <= 0);
    if (!free.bFreeSafe) {
        TimerText->SetText(TimeFormat::FormatWithColon(std::trunc(free.fTimerWaitFreeSafe)));
        fTimerWait = free.fTimerWaitFreeSafe;
    }
    numberAdsRemainGO->SetActive(free.numberAdsRemain > 0);
    numberAdsRemainText->SetText(std::to_string(free.numberAdsRemain));
}

void FreeSafeUI::Update() {
    const FreeSafeController& free = FreeSafeController::instance();
    // The timer is on screen only when the safe is not ready and no video is left, so the other
    // states do no work each frame.
    if (free.bFreeSafe || free.numberAdsRemain > 0) return;
    // Compares whole seconds to avoid building the same text every frame: going from 12.9 to 12.1
    // changes nothing, from 12.1 to 11.9 writes 11 seconds.
    if (static_cast<long long>(fTimerWait) != static_cast<long long>(free.fTimerWaitFreeSafe))
        TimerText->SetText(TimeFormat::FormatWithColon(std::trunc(free.fTimerWaitFreeSafe)));
    fTimerWait = free.fTimerWaitFreeSafe;
}

// --- The tab's badge

void NotifySafeCanOpenUI::OnCreate() {
    // Created before the subscriptions below, because their handlers use this pointer without a
    // check.
    NotifyFreeSafeGO = &Instantiate("Prefabs/Safes/FreeMark", GetNode());
    NotifyFreeSafeGO->SetActive(false);
    WhileAlive(SafeController::OnHandleNotifyOpenSafe, [this] { SetNotifySafeCanOpenUI(); });
    WhileAlive(GameHandler::OnUpdateKey, [this] { SetNotifySafeCanOpenUI(); });
    WhileAlive(GameHandler::OnHandleBottomUnlock, [this] { SetNotifySafeCanOpenUI(); });
    WhileAlive(PersistData::OnLoadDataComplete, [this] {
        SetNotifySafeCanOpenUI();
        SetNotifyFreeSafeUI(FreeSafeController::instance().bFreeSafe);
    });
    WhileAlive(FreeSafeController::OnNotifyFreeSafe, [this](bool ready) { SetNotifyFreeSafeUI(ready); });
}

void NotifySafeCanOpenUI::SetNotifySafeCanOpenUI() {
    int keys = 0;
    // The badge adds up the keys of all saved safes but the free one: 2 golden and 1 mystery show
    // 3, and a sum of 0 hides it.
    for (const auto& [id, safe] : SavedGame().Safes) {
        if (id != ConstValue::SAFE_FREE) keys += GameHandler::instance().GetItemCount(safe.ItemId);
    }
    Node& badge = GetNode().Find("Badge");
    badge.SetActive(keys > 0);
    badge.Find<Text>("BadgeText").SetText(std::to_string(keys));
}

void NotifySafeCanOpenUI::SetNotifyFreeSafeUI(bool bFreeSafe) {
    // The event says only that the safe is ready; the unlock is asked for here, so a ready but
    // locked safe shows no mark.
    NotifyFreeSafeGO->SetActive(bFreeSafe && FreeSafeController::instance().IsActiveFreeSafe());
}

}  // namespace ostrel
