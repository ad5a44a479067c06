/*
 * Draws the widgets of one building on the street and passes taps on them to the BusinessHandler
 * on the same node. Start places the widgets and builds the paused bobs; after that, events
 * refresh the profit bubble, the capo, the upgrade arrow and the lock, while Update follows the
 * ring and the lock's place each frame. Events reach the buildings in common, so handlers that
 * carry an id compare it with their own business first. Some ids are the slot (Id) and others the
 * kind (BusinessId), and the two must not be mixed. From purchase until the building is done,
 * bEffectBuilding holds back taps and visibility changes of the figure.
 */
#include "game/city/ui/BusinessUI.h"

#include "engine/scene/Collider.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/BuildingAnimationController.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/ui/Bob.h"
#include "game/city/ui/BusinessTouchUI.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameFeaturesPanelUI.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/TutorialPanelUI.h"
#include "game/safes/SafeController.h"

namespace ostrel {

OSTREL_COMPONENT(BusinessUI);

namespace {
// Bobs, in pixels of the building's canvas, and seconds each way.
constexpr float ARROW_BOB = 10, PROFIT_BOB = 20, HAND_BOB = 20, BOB_SECONDS = 0.5f;
// The lock sign keeps this many screen pixels from the side buttons, which would cover its Take button.
constexpr float LOCK_CLEARANCE = 8;

}  // namespace

void BusinessUI::OnCreate() {
    business_ = &GetNode().Get<BusinessHandler>();
    Bind("Profit", [this] { StorageProfitClick(); });
    Bind("Lock", [this] { BuyClick(); });
    // Registered once at creation, apart from the events in OnEnable, which are registered each
    // time the component is enabled.
    WhileAlive(BusinessManager::OnHandleChangeStateBuilding, [this](bool bActive) { UpdateActiveBuilding(bActive); });
}

void BusinessUI::OnEnable() {
    WhileShown(BusinessHandler::OnUpdateProfitBusiness, [this](int busiId) { UpdateProfit(busiId); });
    WhileShown(BusinessHandler::OnHandleNotifyUpgradeBusiness, [this] { HandleNotifyUpgradeBusiness(); });
    WhileShown(BusinessHandler::OnUpdateManagerBusiness, [this] { UpdateManager(); });
    WhileShown(BusinessHandler::OnHandleBuySuccessBusiness, [this](int businessId) { HandleBuySuccess(businessId); });
    WhileShown(SafeController::OnHandleNotifyOpenSafe, [this] { UpdateManager(); });
    WhileShown(BusinessManager::OnHandleAutoCollectProfit, [this] { AutoCollectProfit(); });
    WhileShown(BuildingAnimationController::OnHandleBuildDone, [this](int businessId) { HandleBuildDone(businessId); });
    WhileShown(TutorialController::OnNotifyBuildingActiveAssignCapo, [this] { UpdateManager(); });
    WhileShown(TutorialController::OnNotifyGuideBuilding,
               [this](int busiIndex, bool bActive, std::uint8_t type, float posY) {
                   UpdateGuideTutorial(busiIndex, bActive, type, posY);
               });
}

void BusinessUI::Start() {
    const BusinessModel& business = *business_->BusinessInfo;
    WidgetGO->SetPosition(Vec2{business.ProfitPosX, business.ProfitPosY} * PIXELS_PER_UNIT);
    TweenArrowUpgrade = Bob(*ArrowUpgrade, {0, ARROW_BOB}, BOB_SECONDS);
    // The resting place is read before the bob can move the bubble; HandleTweenProfit puts the
    // bubble back there.
    TraceProfitTranform = ProfitGO->Position();
    lockX_ = LockGO->Position().x;
    TweenProfit = Bob(*ProfitGO, {0, PROFIT_BOB}, BOB_SECONDS);
    const bool owned = business.BusinessLevel > 0;
    CircleObject->SetActive(owned);
    ProfitGO->SetActive(owned && business.ProfitStorage > 0);
    // The sale follows the slot's Id, not the kind: an unowned building shows its lock only when
    // it is next in line.
    LockGO->SetActive(!owned && BusinessManager::instance().NextIDUnlock == business.Id);
    // These refreshes play and pause the bobs, so they come after the bobs are built.
    UpdateProfit(business.BusinessId);
    UpdateManager();
    ShowLockName();
    // The building is touched within the outline of its figure, which is in place by now.
    if (MainAnimationPanel->ChildCount() > 0) {
        if (auto* outline = MainAnimationPanel->GetChild(0).TryGet<Collider>())
            TouchGO->Get<BusinessTouchUI>().SetBusinessUI(*this, outline);
    }
    // The ring has no figure to outline it, so it is hit within its rectangle.
    CircleObject->Get<BusinessTouchUI>().SetBusinessUI(*this, nullptr);
}

void BusinessUI::ShowLockName() {
    const int busiId = business_->BusinessInfo->BusinessId;
    LockBusinessNameText->SetBuilder(
        [busiId] { return '"' + BusinessManager::instance().GetBusinessName(busiId) + '"'; });
}

void BusinessUI::Update() {
    const BusinessModel& business = *business_->BusinessInfo;
    const float progress = business.TimerCurrent / business_->CycleSeconds();
    // A running cycle always shows a sliver.
    CircleProgressBar->SetFillAmount(progress > 0 && progress <= 0.02f ? 0.02f : progress);
    // Green while it works, gold once it is full.
    const bool full = progress >= 1;
    // The sprite is changed only when the state flips, not on each frame.
    if (full != ringFull_) {
        ringFull_ = full;
        CircleProgressBar->SetSprite(full ? "ring_gold" : "ring_green");
    }
    KeepLockClearOfFeatures();
}

void BusinessUI::KeepLockClearOfFeatures() {
    Node& lock = *LockGO;
    if (!lock.IsActive()) return;
    // The plate goes back to its own x before it is measured. Measured where the last frame had
    // pushed it, it would seem clear and jump back and forth.
    lock.SetX(lockX_);
    if (!GameFeaturesPanelUI::Exists()) return;
    const std::optional<Rect> column = GameFeaturesPanelUI::instance().ShownBounds();
    const Rect plate = lock.ScreenBounds();
    // The plate stays put when there is no column on screen or when the two do not meet in height.
    if (!column || plate.Min.y >= column->Max.y || plate.Max.y <= column->Min.y) return;
    // With the column ending at 100 and the plate starting at 90, the overlap is 100 + 8 - 90 = 18
    // screen pixels. A plate 200 wide that covers 100 screen pixels has 2 units to a pixel, so it
    // moves by 36.
    const float overlap = column->Max.x + LOCK_CLEARANCE - plate.Min.x;
    // Screen pixels to the plate's own: the street is drawn at a scale that the camera sets.
    const float perPixel = lock.Size().x / plate.Size().x;
    if (overlap > 0) lock.SetX(lockX_ + overlap * perPixel);
}

void BusinessUI::UpdateProfit(int busiId) {
    const BusinessModel& business = *business_->BusinessInfo;
    if (busiId == business.BusinessId) {
        if (business.ProfitStorage > 0) {
            ProfitGO->SetActive(true);
            StorageProfitText->SetText(NumberFormat::Default(business.ProfitStorage));
            // A finished street collects its automated businesses by itself.
            if (MissionManager::instance().bNewStreet && business_->IsAutomated()) {
                // The profit may have been collected during the delay, so the storage is checked
                // again before collecting.
                Delay(0.1f, [this] {
                    if (business_->BusinessInfo->ProfitStorage > 0) StorageProfitClick();
                });
            }
            HandleTweenProfit(false);
        } else {
            ProfitGO->SetActive(false);
        }
    }
    // This runs for the profit events of other businesses too, since the arrow depends on what the
    // player can afford and not on this building alone.
    HandleNotifyUpgradeBusiness();
}

void BusinessUI::UpdateManager() {
    const BusinessModel& business = *business_->BusinessInfo;
    ManagerImage->SetSprite("avatar_" + std::to_string(business.ManagerId));
    if (business.ManagerId > 0) {
        NotifyAssignManager->SetActive(false);
        HandleTweenProfit(true);
    } else {
        // The sign needs both the tutorial's permission and a capo who is free to be assigned.
        NotifyAssignManager->SetActive(TutorialController::instance().IsBuildingActiveAssignCapo() &&
                                       business_->HasFreeManager());
    }
}

// An automated business has a still bubble; any other has a bobbing bubble and a paused building.
// bUpdateManager matters only to the first case: a capo update starts the animation, while a
// profit update leaves it as it is.
void BusinessUI::HandleTweenProfit(bool bUpdateManager) {
    BuildingAnimationController* animation = business_->AnimationController.Get();
    if (business_->IsAutomated()) {
        TweenProfit.Pause();
        // A paused bob stops wherever it was, so the bubble is put back by hand.
        ProfitGO->SetPosition(TraceProfitTranform);
        if (bUpdateManager && animation) animation->Play();
    } else {
        TweenProfit.Play();
        if (animation) animation->Pause();
    }
}

void BusinessUI::HandleNotifyUpgradeBusiness() {
    const bool affordable = GameHandler::instance().CanBuy(business_->NextStoreCost());
    ArrowUpgrade->SetActive(affordable);
    if (affordable) {
        TweenArrowUpgrade.Play();
    } else {
        TweenArrowUpgrade.Pause();
    }
}

// Taps and automatic collections both end here, so either clears the collect hand. With nothing
// stored the particles are skipped, but CollectProfit is still called.
void BusinessUI::StorageProfitClick() {
    if (business_->BusinessInfo->ProfitStorage > 0) CollectProfitVFX->Play();
    business_->CollectProfit();
    ClearGuide(GH_Collect);
}

void BusinessUI::BuyClick() {
    PlayClick();
    if (business_->BusinessInfo->BusinessLevel == 0) business_->TakeBusiness();
}

void BusinessUI::HandleBuySuccess(int businessId) {
    if (businessId != business_->BusinessInfo->BusinessId) return;
    // Set until HandleBuildDone: meanwhile BusinessClick is refused and UpdateActiveBuilding
    // leaves the figure alone.
    bEffectBuilding = true;
    LockGO->SetActive(false);
    ClearGuide(GH_Buy);
}

void BusinessUI::HandleBuildDone(int businessId) {
    const BusinessModel& business = *business_->BusinessInfo;
    if (businessId == business.BusinessId) {
        bEffectBuilding = false;
        CircleObject->SetActive(true);
    }
    // The next slot goes on sale once this one stands.
    if (BusinessManager::instance().NextIDUnlock == business.Id && business.BusinessLevel == 0) LockGO->SetActive(true);
}

void BusinessUI::UpdateActiveBuilding(bool bActive) {
    MainCanvasPanel->SetActive(bActive);
    TouchGO->SetActive(bActive);
    // While the building goes up, its figure is neither hidden nor shown from here.
    if (!bEffectBuilding) MainAnimationPanel->SetActive(bActive);
}

void BusinessUI::AutoCollectProfit() {
    if (business_->BusinessInfo->ProfitStorage <= 0) return;
    // The storage may be empty when the delay ends; StorageProfitClick copes with that.
    Delay(business_->GetDelayTimeAutoCollect(), [this] { StorageProfitClick(); });
}

void BusinessUI::BusinessClick(bool bTouchBuilding) {
    BusinessManager& manager = BusinessManager::instance();
    // Refused for a business not yet owned, for one still being built, and while an upgrade board
    // is already open for some business.
    if (business_->BusinessInfo->BusinessLevel <= 0 || bEffectBuilding || manager.CurUpgradeBusinessId != 0) return;
    business_->HandleShowUpgrade();
    // On a screen wider than 9:16 the board covers more of the street, so the building is shown higher.
    const Vec2 at = GetNode().Position();
    const float aspect = ConstValue::SCREEN_WIDTH / Util::GetScreenHeight();
    // The camera aims lower to show the building higher. On a 3:4 screen that is (0.75 - 0.5625) *
    // 7.5, about 1.4 units.
    const float y = aspect > ConstValue::BASE_RATIO ? at.y - (aspect - ConstValue::BASE_RATIO) * 7.5f : at.y;
    if (CameraMovement::Exists()) CameraMovement::instance().Zoom(at.x, y);
    // Only a tap on the building itself clicks, hides the street's panels and clears the open
    // hand; other callers just get the board and the camera move.
    if (bTouchBuilding) {
        PlayClick();
        manager.SetActiveMissionPanel(false);
        if (GameFeaturesPanelUI::Exists()) GameFeaturesPanelUI::instance().SetActiveWhenUpgradeBussiness(false);
        ClearGuide(GH_Open);
    }
    if (TutorialController::instance().bTutorial && TutorialPanelUI::Exists())
        TutorialPanelUI::instance().HideGuideMission();
}

// Shows the tutorial's hand over the slot whose Id matches. Any such event first hides the hand
// here, so it leaves the other buildings when it moves on.
void BusinessUI::UpdateGuideTutorial(int busiIndex, bool bActive, std::uint8_t type, float posY) {
    Node& hand = GuideTutorialImage->GetNode();
    hand.SetActive(false);
    // The old tween is ended before the hand is placed, as an endless bob would go on moving it.
    TweenGuideTutorial.Kill();
    if (!bActive || busiIndex != business_->BusinessInfo->Id) return;
    hand.SetActive(true);
    typeShowGuideTutorial = type;
    const float drop = Util::GetScreenHeight() / 10;
    // The collect hand points at the profit bubble, from above by as much as it is tall; the others at the building.
    Vec2 place{0, posY};
    if (type == GH_Collect) {
        const Node& bubble = *ProfitGO;
        // The pivot term finds the middle of the bubble: with a pivot of 0 and a width of 100 it
        // adds 50.
        place = WidgetGO->Position() + bubble.Position() + Vec2{bubble.Size().x * (0.5f - bubble.Pivot().x), 0} +
                Vec2{0, posY - hand.Size().y / 2};
    }
    // The hand starts a tenth of the screen height above its place and falls by the same amount,
    // shrinking to half size. At a height of 1280 it drops 128.
    hand.SetPosition(place + Vec2{0, drop});
    hand.SetScale(1);
    Tween::Scale(hand, 0.5f, 0.36f).SetEase(Ease::OutCubic);
    TweenGuideTutorial =
        Tween::MoveY(hand, -drop, 0.36f).SetRelative().SetEase(Ease::OutCubic).OnComplete(this, [this] {
            // The bob is relative, so it starts only once the hand has landed, and not if the
            // guide was cleared on the way.
            if (typeShowGuideTutorial != 0)
                TweenGuideTutorial = Bob(GuideTutorialImage->GetNode(), {0, HAND_BOB}, 0.24f).Play();
        });
}

void BusinessUI::ClearGuide(std::uint8_t type) {
    // An action clears only its own hint: collecting profit leaves a hand that points at something
    // else.
    if (typeShowGuideTutorial != type) return;
    typeShowGuideTutorial = 0;
    GuideTutorialImage->GetNode().SetActive(false);
    TweenGuideTutorial.Kill();
}

}  // namespace ostrel
