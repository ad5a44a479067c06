/*
 * Runs one shared board for whichever owned building was tapped. A show signal leads to
 * ShowUpgrade, which records the id here and in BusinessManager, slides the board up and draws it
 * through UpdateUI; while it is shown, signals about cash, upgrades and capos call UpdateUI again.
 * The drawing and buying steps reach the building through Business(), which gives null as soon as
 * the two ids differ or a close has begun, so late signals and taps find nothing to act on.
 * Closing either slides the board away, switches to a neighbour while the board stays up, or drops
 * it at once when the street goes.
 */
#include "game/city/ui/UpgradeBusinessUI.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerHandler.h"
#include "game/capos/SkillManager.h"
#include "game/capos/ui/CapoCard.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/ui/AssignManagerUI.h"
#include "game/city/ui/AutomationUI.h"
#include "game/city/ui/Bob.h"
#include "game/city/ui/BusinessChangeDetailUI.h"
#include "game/city/ui/BusinessDetailPanelUI.h"
#include "game/city/ui/BusinessName.h"
#include "game/city/ui/BusinessUI.h"
#include "game/city/ui/Seconds.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameFeaturesPanelUI.h"
#include "game/core/state/PersistData.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

OSTREL_COMPONENT(UpgradeBusinessUI);

namespace {
// Distances are in the board's layout units: Body travels SLIDE up on opening and the same
// distance down on closing.
constexpr float SLIDE = 1000, SLIDE_SECONDS = 0.4f;
constexpr float ARROW_ENTRY = 100, ARROW_WIGGLE = 20;

}  // namespace

// The signals bound here last as long as the board lives, since those that open it arrive while it
// is closed. The ones that only redraw it are bound in OnShow.
void UpgradeBusinessUI::OnCreate() {
    WhileAlive(BusinessHandler::OnHandleShowUpgradeBusiness, [this](int id) { ShowUpgrade(id); });
    WhileAlive(BusinessHandler::OnHandleShowNeighborBusiness,
               [this](int id, bool bNext) { ShowNeighborBusiness(id, bNext); });
    // A new street, or another tab, takes the street away under the board.
    WhileAlive(BusinessManager::OnClearBusinesses, [this] { ForceClose(); });
    WhileAlive(GameHandler::OnHandleBottomChangeState, [this] { ForceClose(); });
    Bind("UpgradeButton", [this] { Upgrade(); });
    // Each button shows the mode now in force, and pressing it switches to the other: x1Button is
    // visible in x1 mode, so it asks for xMax.
    Bind("x1Button", [this] { SetStepMode(ConstValue::UPGRADE_xMax); });
    Bind("xMaxButton", [this] { SetStepMode(ConstValue::UPGRADE_x1); });
    Bind("ArrowLeftButton", [this] { PreBusiness(); });
    Bind("ArrowRightButton", [this] { NextBusiness(); });
    Bind("DetailButton", [this] {
        PlayClick();
        BusinessDetailPanelUI::instance().Show(businessId_);
    });
    // Both faces of the capo slot, filled and empty, open the same board. During the closing slide
    // Business() is null and the tap does nothing.
    const auto viewManager = [this] {
        if (BusinessHandler* business = Business()) AssignManagerUI::instance().ViewManager(*business);
    };
    Bind("ManagerAssignButton", viewManager);
    Bind("ManagerAssignNotActiveButton", viewManager);
    // The resting height must be read before the first slide moves Body, as each later opening
    // starts from it and returns to it.
    localPosYBoardUpgrade = Body->Position().y;
}

// Being shown is not enough. During the closing slide the board is still shown but closing_ is
// set, and after HideUpgrade(false) the manager's id is 0 while businessId_ still holds the old
// one, until ShowUpgrade makes them equal again.
BusinessHandler* UpgradeBusinessUI::Business() const {
    const BusinessManager& manager = BusinessManager::instance();
    if (!IsShown() || closing_ || manager.CurUpgradeBusinessId != businessId_) return nullptr;
    return manager.FindBuilding(businessId_);
}

// A change line lives two seconds on a shown board: one that the closing froze must not greet the next business.
void UpgradeBusinessUI::OnHide() { BusinessChangePanel->DestroyChildren(); }

void UpgradeBusinessUI::OnShow() {
    // Only this signal passes a step and a gain, so only a purchase animates the bar and floats
    // the added profit. The other redraws pass zeros.
    WhileShown(BusinessHandler::OnHandleUpgradeBusiness,
               [this](int step, double addProfit) { UpdateUI(step, addProfit, false); });
    // Cash decides whether the next level is affordable and how many levels the xMax mode offers,
    // so the price, the button and the preview bar all depend on it.
    WhileShown(GameHandler::OnUpdateCash, [this] { UpdateUI(0, 0, false); });
    // The signal comes for any capo; only the one assigned to this business changes what is drawn
    // here.
    WhileShown(ManagerHandler::OnHandleUpgradeManager, [this](int managerId, bool, bool) {
        if (const BusinessHandler* business = Business(); business && business->BusinessInfo->ManagerId == managerId)
            UpdateUI(0, 0, false);
    });
    WhileShown(BusinessHandler::OnUpdateManagerBusiness, [this] { UpdateUI(0, 0, false); });
}

// Also serves a board that is still open or sliding away. The ids, closing_ and Show() must all
// come before UpdateUI, because Business() returns null until they agree. An unknown id leaves
// everything as it was.
void UpgradeBusinessUI::ShowUpgrade(int businessId) {
    BusinessHandler* business = BusinessManager::instance().FindBuilding(businessId);
    if (!business) return;
    BusinessManager::instance().CurUpgradeBusinessId = businessId;
    businessId_ = businessId;
    closing_ = false;
    Show();
    const BusinessModel& record = *business->BusinessInfo;
    ArrowLeftButton->SetActive(false);
    ArrowRightButton->SetActive(false);
    TweenArrowLeft.Kill();
    TweenArrowRight.Kill();
    AutoGO->Get<AutomationUI>().HideTooltip();
    // A closing slide may still be under way, and its completion would hide the board that has
    // just been opened again.
    Tween::KillAll(*Body);
    Body->SetY(localPosYBoardUpgrade - SLIDE);
    Tween::MoveY(*Body, localPosYBoardUpgrade, SLIDE_SECONDS).SetEase(Ease::OutCubic).OnComplete(this, [this] {
        ShowArrows();
    });
    ShowBusinessName(*BusinessNameText, businessId);
    BusinessTypeImage->SetSprite(CapoCard::TypeIcon(record.BusinessType));
    // Moves the info aside under the same condition by which ShowCapoSlot shows the capo slot; the
    // two must stay in step.
    UpgradeInfoTransf->SetX(TutorialController::instance().IsBuildingActiveAssignCapo() ? -130 : 0);
    UpdateUI(0, 0, false);
}

// Runs when the board has finished rising. With fewer than two owned businesses there is nowhere
// to go, and the arrows stay hidden.
void UpgradeBusinessUI::ShowArrows() {
    if (CountUnlockBusiness() < 2) return;
    // An arrow starts outside its place, moves in and then bobs back towards the middle. With a
    // rest x of 400, the right arrow (side 1) starts at 500 and bobs by -20; with -400, the left
    // one (side -1) starts at -500 and bobs by +20. The inner callback outlives this lambda, but
    // its references are to members of the board.
    const auto enter = [this](Node& arrow, float side, Tween& wiggle) {
        arrow.SetActive(true);
        const float rest = arrow.Position().x;
        arrow.SetX(rest + side * ARROW_ENTRY);
        wiggle.Kill();
        Tween::MoveX(arrow, rest, 0.1f).OnComplete(this, [&arrow, &wiggle, side] {
            wiggle = Bob(arrow, {-side * ARROW_WIGGLE, 0}, 0.3f).Play();
        });
    };
    enter(*ArrowRightButton, 1, TweenArrowRight);
    enter(*ArrowLeftButton, -1, TweenArrowLeft);
}

// Redraws everything from the business record, so it can be called at any time and does nothing
// without a current business. A stepUpgrade of 0 sets the bar without animation, and an addProfit
// of 0 floats no gain.
void UpgradeBusinessUI::UpdateUI(int stepUpgrade, double addProfit, bool bNewManager) {
    BusinessHandler* business = Business();
    if (!business) return;
    const BusinessModel& record = *business->BusinessInfo;
    const int level = record.BusinessLevel;
    LevelText->SetText("Lv." + std::to_string(level));
    TimerText->SetText(Seconds(business->CycleSeconds()));
    ProfitText->SetText(NumberFormat::Default(business->GetProfit(level)));

    // The bar covers only the stretch between two milestones. If these were 10 and 25, level 13
    // would fill 3/15 = 0.2, and a count of 3 would draw the preview bar to 6/15 = 0.4.
    const int next = BusinessHandler::SupLevel(level), previous = BusinessHandler::InfLevel(level);
    const float span = static_cast<float>(next - previous);
    MilestoneText->SetText(std::to_string(next));
    const bool x1 = BusinessManager::instance().StepUpgrade == ConstValue::UPGRADE_x1;
    x1Button->SetActive(x1);
    xMaxButton->SetActive(!x1);
    const int count = x1 ? 1 : business->UpgradeStep();
    SetBar(stepUpgrade, static_cast<float>(level - previous) / span);
    ProgressBarNextImage->SetFillAmount(static_cast<float>(level - previous + count) / span);
    NumLevelCanUpgradeText->SetText("+" + std::to_string(count));

    // One level is the test in both modes: if it can't be paid for, there is nothing to buy.
    const bool affordable = GameHandler::instance().CanBuy(business->NextStoreCost());
    UpgradeButton->Get<Button>().SetInteractable(affordable);
    // The total for several levels appears only in xMax mode and when at least one is affordable.
    // Otherwise the price is that of the next single level, so the player sees what to save for.
    NextUpgradeCostText->SetText(
        NumberFormat::Default(affordable && !x1 ? business->TotalStoreCost(count) : business->NextStoreCost()));
    ProgressBarNextImage->GetNode().SetActive(affordable);
    NumLevelCanUpgradeText->GetNode().SetActive(affordable);
    if (addProfit > 0) ShowAddProfit(addProfit);
    ShowCapoSlot(bNewManager);
}

// The comparison of fill with 0 is exact: on a milestone the level equals the previous milestone,
// and 0 divided by the span is 0. Running tweens are stopped first, or an older one would go on
// writing over the new fill.
void UpgradeBusinessUI::SetBar(int stepUpgrade, float fill) {
    Image& bar = *ProgressBarImage;
    Tween::KillAll(bar.GetNode());
    if (stepUpgrade < 1) {
        bar.SetFillAmount(fill);
    } else if (fill == 0) {
        // A purchase that ends on a milestone fills the bar before it starts again.
        Tween::Fill(bar, 1, ConstValueBusiness::TIME_EFFECT_UPGRADE).OnComplete(this, [&bar] { bar.SetFillAmount(0); });
    } else {
        Tween::Fill(bar, fill, ConstValueBusiness::TIME_EFFECT_UPGRADE);
    }
}

// The text rises 30 units in 4 * 0.12 = 0.48 seconds, fades for another 0.3 and then destroys
// itself. Each call makes its own copy, so quick purchases can overlap.
void UpgradeBusinessUI::ShowAddProfit(double addProfit) {
    Node& gain = Instantiate("Prefabs/City/AddProfitEffect", ProfitText->GetNode());
    gain.Get<Text>().SetText("+" + NumberFormat::Default(addProfit));
    Tween::MoveY(gain, 30, 4 * ConstValueBusiness::TIME_EFFECT_UPGRADE).SetRelative().OnComplete(this, [&gain] {
        Tween::Fade(gain, 0, 0.3f).OnComplete(&gain, [&gain] { gain.Destroy(); });
    });
}

// Call it only from where Business() is known to be non-null, as UpdateUI does: the pointer is
// used without a check.
void UpgradeBusinessUI::ShowCapoSlot(bool bNewManager) {
    const BusinessHandler* business = Business();
    const BusinessModel& record = *business->BusinessInfo;
    const bool slotShown = TutorialController::instance().IsBuildingActiveAssignCapo();
    ManagerSlot->SetActive(slotShown);
    const ManagerModel* capo = business->AssignedManager();
    // Comes before the early return below, since the automation display must also be updated when
    // no capo is assigned.
    AutoGO->Get<AutomationUI>().SetInfo(record, capo);
    ManagerAssignActiveGO->SetActive(capo != nullptr);
    ManagerAssignNotActiveGO->SetActive(capo == nullptr);
    if (!capo) {
        // The badge calls for attention only if there is a free capo to put into the empty slot.
        ManagerAssignNotActiveNotifyImage->SetActive(business->HasFreeManager());
        return;
    }
    CapoCard::FillOwned(*ManagerAssignActiveGO, *capo);
    // A newly assigned capo's card springs open from a fifth of its width; ordinary redraws leave
    // the scale alone.
    if (bNewManager) {
        ManagerAssignActiveGO->SetScale({0.2f, 1});
        Tween::Scale(*ManagerAssignActiveGO, Vec2{1, 1}, 0.2f).SetEase(Ease::OutBounce);
    }
}

// Checks the cash again at the moment of the tap. It doesn't redraw, because the board listens for
// the upgrade and cash signals.
void UpgradeBusinessUI::Upgrade() {
    BusinessHandler* business = Business();
    if (!business || !GameHandler::instance().CanBuy(business->NextStoreCost())) return;
    business->Upgrade(business->UpgradeStep());
}

// The board listens to no signal for the mode, so it redraws itself here.
void UpgradeBusinessUI::SetStepMode(std::uint8_t mode) {
    PlayClick();
    BusinessManager::instance().SetStepUpgrade(mode);
    UpdateUI(0, 0, false);
}

// With bEffect the board slides off and hides at the end. Without it the board stays up for
// SwitchNeighbour, and only the business is let go. A second call during the slide returns at
// once, without another click sound.
void UpgradeBusinessUI::HideUpgrade(bool bEffect) {
    if (closing_) return;
    PlayClick();
    BusinessManager& manager = BusinessManager::instance();
    if (BusinessHandler* business = manager.FindBuilding(businessId_)) business->HideUpgrade();
    if (bEffect) {
        closing_ = true;
        // The back key is free at once: the slide is only for the eye.
        BackSystem::Instance().RemoveAction(*this);
        // Stops a rise still in progress, so that two tweens don't pull Body in opposite
        // directions. The slide is relative and starts from wherever the board has got to.
        Tween::KillAll(*Body);
        Tween::MoveY(*Body, -SLIDE, SLIDE_SECONDS).SetRelative().OnComplete(this, [this] { Hide(); });
        if (CameraMovement::Exists()) CameraMovement::instance().ClearZoom();
        ShowStreetPanels();
    }
    ArrowLeftButton->SetActive(false);
    ArrowRightButton->SetActive(false);
    // From here Business() is null in both cases, so redraw signals are ignored until ShowUpgrade
    // sets an id again.
    manager.CurUpgradeBusinessId = 0;
}

// Callable in any state, as the street can be cleared with no board open. The ids and the street
// panels are reset even then, while the building and the camera are touched only if the board was
// shown.
void UpgradeBusinessUI::ForceClose() {
    if (AssignManagerUI::Exists()) AssignManagerUI::instance().ForceHideBoardAssignManager();
    if (BusinessDetailPanelUI::Exists() && BusinessDetailPanelUI::instance().IsShown())
        BusinessDetailPanelUI::instance().Hide();
    BusinessManager& manager = BusinessManager::instance();
    if (IsShown()) {
        if (BusinessHandler* business = manager.FindBuilding(businessId_)) business->HideUpgrade();
        Hide();
        if (CameraMovement::Exists()) CameraMovement::instance().ClearZoomAtOnce();
    }
    // The board may have been hidden in the middle of its closing slide; left set, closing_ would
    // make HideUpgrade return early.
    closing_ = false;
    manager.CurUpgradeBusinessId = 0;
    ShowStreetPanels();
}

void UpgradeBusinessUI::ShowStreetPanels() {
    BusinessManager::instance().SetActiveMissionPanel(true);
    if (GameFeaturesPanelUI::Exists()) GameFeaturesPanelUI::instance().SetActiveWhenUpgradeBussiness(true);
}

// Counts owned records wherever they stand in the list, unlike GetMaxIDUnlockBusiness, which stops
// at the first gap.
int UpgradeBusinessUI::CountUnlockBusiness() const {
    return static_cast<int>(std::ranges::count_if(
        SavedGame().Businesses, [](const BusinessModel& business) { return business.BusinessLevel > 0; }));
}

// Relies on the saved businesses being in id order and owned without gaps. With levels 5, 3, 0, 2
// for ids 1 to 4 it returns 2, though three are owned. It returns 0 if the first is not owned.
int UpgradeBusinessUI::GetMaxIDUnlockBusiness() const {
    int last = 0;
    for (const BusinessModel& business : SavedGame().Businesses) {
        if (business.BusinessLevel <= 0) break;
        last = business.Id;
    }
    return last;
}

void UpgradeBusinessUI::PreBusiness() { SwitchNeighbour(false); }

void UpgradeBusinessUI::NextBusiness() { SwitchNeighbour(true); }

// The pointer is taken before HideUpgrade, after which Business() is null. Hiding comes first
// because it zeroes the current id; done later, it could wipe the id that ShowUpgrade had set for
// the neighbour.
void UpgradeBusinessUI::SwitchNeighbour(bool bNext) {
    PlayClick();
    BusinessHandler* business = Business();
    if (!business || CountUnlockBusiness() <= 1) return;
    HideUpgrade(false);
    if (bNext) {
        business->NextBusiness();
    } else {
        business->PreBusiness();
    }
}

// Finds the owned building next to id, going round at both ends. With 1 to 4 owned and 4 under
// construction, next from 3 meets 4, raises the signal again with id 4 and so wraps to 1; previous
// from 1 wraps to 4, passes on and ends at 3. The search stops at the first match, so one request
// opens at most one building.
void UpgradeBusinessUI::ShowNeighborBusiness(int id, bool bNext) {
    // Each building answers for itself, as if it were the board of its own.
    const int highest = GetMaxIDUnlockBusiness();
    for (BusinessHandler* building : BusinessManager::instance().Buildings()) {
        const int slot = building->BusinessInfo->Id;
        if (building->BusinessInfo->BusinessLevel < 1) continue;
        BusinessUI& widget = building->GetNode().Get<BusinessUI>();
        const bool neighbour = slot == (bNext ? id + 1 : id - 1);
        const bool wrap = bNext ? id == highest && slot == 1 : id == 1 && slot == highest;
        if (!neighbour && !wrap) continue;
        // A business still under construction is passed over in the direction of travel.
        const bool passOn = widget.bEffectBuilding && (bNext ? neighbour : wrap);
        if (passOn) {
            BusinessHandler::OnHandleShowNeighborBusiness(slot, bNext);
        } else {
            widget.BusinessClick(false);
        }
        return;
    }
}

// Compares the business under the old and the new capo and adds a line only for what differs. It
// goes by businessId_, not Business(), so it doesn't require the board to be shown.
void UpgradeBusinessUI::ShowBusinessChangeMessage(int oldManagerId, int newManagerId, float oldTimeCrunchRatio,
                                                  float newTimeCrunchRatio) {
    BusinessHandler* business = BusinessManager::instance().FindBuilding(businessId_);
    if (!business) return;
    const BusinessModel& record = *business->BusinessInfo;
    // Advances only when a line is added, so the lines are numbered from 0 without gaps.
    std::uint8_t index = 0;
    const double cashBefore = business->GetProfit(record.BusinessLevel, oldManagerId);
    const double cashAfter = business->GetProfit(record.BusinessLevel, newManagerId);
    if (cashBefore != cashAfter) {
        AddChangeLine("Cash", NumberFormat::Default(cashBefore), NumberFormat::Default(cashAfter), "icon_money",
                      cashBefore < cashAfter, index++, false);
    }
    // The ratio scales the cycle, so smaller is better: a 10-second timer going from ratio 1 to
    // 0.5 gives a line from 10 to 5 seconds, marked as a gain.
    const float timeBefore = record.TimerInSeconds * oldTimeCrunchRatio;
    const float timeAfter = record.TimerInSeconds * newTimeCrunchRatio;
    if (timeBefore < timeAfter) {
        AddChangeLine("Time", Seconds(timeBefore), Seconds(timeAfter), "clock", false, index++, false);
    } else if (oldTimeCrunchRatio > newTimeCrunchRatio) {
        AddChangeLine("Time", Seconds(timeBefore), Seconds(timeAfter), "clock", true, index++, false);
    }
    PersistData& state = PersistData::instance();
    const ManagerModel* oldCapo = oldManagerId > 0 ? state.GetManager(oldManagerId) : nullptr;
    const ManagerModel* newCapo = newManagerId > 0 ? state.GetManager(newManagerId) : nullptr;
    const SkillManager& skills = SkillManager::instance();
    const double investorBefore = skills.GetDivisor(oldCapo, record, SID_INVESTOR);
    const double investorAfter = skills.GetDivisor(newCapo, record, SID_INVESTOR);
    // Compares whole prices, so a change too small to see adds no line. A base of 100, multiplier
    // 1.5 and level 2 make 225: divisors 1 and 2 show 225 and 112, whereas a price of 10 under 3
    // and 3.2 is 3 both times.
    if (investorBefore != investorAfter) {
        const double price =
            record.BaseCost * std::pow(static_cast<double>(record.CostMultiplier), record.BusinessLevel);
        const double before = std::trunc(price / investorBefore), after = std::trunc(price / investorAfter);
        if (before != after) {
            AddChangeLine("txt_cost_reduction", NumberFormat::Default(before), NumberFormat::Default(after),
                          "icon_money", before > after, index++, true);
        }
    }
    // Automation needs a capo of at least the level that the record asks for; without a capo it is
    // off.
    const bool autoBefore = oldCapo && oldCapo->Level >= record.AutoReqManagerLevel;
    const bool autoAfter = newCapo && newCapo->Level >= record.AutoReqManagerLevel;
    if (autoBefore != autoAfter) {
        AddChangeLine("txt_automation", autoBefore ? "ON" : "OFF", autoAfter ? "ON" : "OFF", "icon_auto", autoAfter,
                      index++, true);
    }
}

// bIncrement tells whether the change is good, not whether the number grew: a longer time passes
// false, a lower price true. With localizedUnit the unit is a text key such as txt_automation,
// otherwise the words themselves.
void UpgradeBusinessUI::AddChangeLine(const std::string& unit, const std::string& from, const std::string& to,
                                      const char* icon, bool bIncrement, std::uint8_t index, bool localizedUnit) {
    auto& line = Instantiate<BusinessChangeDetailUI>("Prefabs/City/ChangeLine", *BusinessChangePanel);
    line.SetInfo(unit, from, to, icon, bIncrement, index, localizedUnit);
}

}  // namespace ostrel
