/*
 * Runs one business on its saved model: Update advances the timer and banks a payout in
 * ProfitStorage, CollectProfit moves it to the player's cash, and the next cycle starts on
 * collection or, under a capo of sufficient level, by itself. Purchases, upgrades and capo changes
 * write the model first, then raise events for the screens to redraw from. Changes of level or
 * capo also refresh the street's total profit per second. The building's figure is optional
 * throughout.
 */
#include "game/city/BusinessHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BuildingAnimationController.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

OSTREL_COMPONENT(BusinessHandler);

void BusinessHandler::Start() {
    StartTimer = false;
    // A business that was running when the game was left resumes where it stood.
    if (CanStartCycle()) StartTimer = true;
    // The component is passed as a parameter because a coroutine copies its parameters into its
    // frame, whereas captures would die with this temporary lambda at the first suspension.
    // AnimationController stays empty until the end of the frame, and for good when the holder has
    // no child, so its users test it.
    StartRoutine([](BusinessHandler* self) -> Routine {
        co_await WaitForEndOfFrame();
        Node* holder = self->GetNode().TryFind("Animation");
        if (!holder || holder->ChildCount() == 0) co_return;
        self->AnimationController = holder->GetChild(0).TryGet<BuildingAnimationController>();
        if (BuildingAnimationController* animation = self->AnimationController.Get()) {
            if (self->BusinessInfo->BusinessLevel <= 0) {
                animation->Lock();
            } else {
                animation->SetActive();
            }
        }
    }(this));
}

void BusinessHandler::Update() {
    BusinessModel& business = *BusinessInfo;
    if (StartTimer) {
        business.TimerCurrent = business.TimerCurrent + Time::DeltaTime();
        const float cycle = CycleSeconds();
        if (business.TimerCurrent >= cycle) {
            StartTimer = false;
            // What the frame ran past the end of the cycle is lost.
            business.TimerCurrent = cycle;
            // Adds to the storage, because an automated business starts again with its last payout
            // still uncollected: two cycles of 100 leave 200.
            business.ProfitStorage = GetProfit(business.BusinessLevel) + business.ProfitStorage;
            OnUpdateProfitBusiness(business.BusinessId);
        }
    } else if (IsAutomated()) {
        // Automation restarts on a frame after the one that ended the cycle, and ignores the
        // storage, unlike CanStartCycle.
        business.TimerCurrent = 0;
        StartTimer = true;
    }
}

// An uncollected payout blocks a cycle started by hand, which is why CollectProfit empties the
// storage before it calls OnStartTimer.
bool BusinessHandler::CanStartCycle() const {
    return !StartTimer && BusinessInfo->BusinessLevel > 0 && BusinessInfo->ProfitStorage == 0;
}

double BusinessHandler::GetProfit(int busiLevel) const { return GetProfit(busiLevel, BusinessInfo->ManagerId); }

// Multiplies the payout without a capo by the capo's income factor, then by the skill's if it has
// one for this business. Nothing is written, so a candidate's payout can be shown before
// AssignManager is called.
double BusinessHandler::GetProfit(int busiLevel, int managerId) const {
    double profit = BusinessCalculator::instance().GetProfitWithoutCapo(*BusinessInfo, busiLevel);
    if (managerId <= 0) return profit;
    const ManagerModel* capo = PersistData::instance().GetManager(managerId);
    profit = profit * ManagerCalculator::instance().GetIncomeMultiplier(capo->Level, capo->Star, capo->RarityType);
    if (const std::optional<double> skill =
            SkillManager::instance().FindFactor(capo, *BusinessInfo, SID_INCREASE_INCOME))
        profit = profit * *skill;
    return profit;
}

float BusinessHandler::CycleSeconds() const { return BusinessInfo->TimerInSeconds * BusinessInfo->TimeCrunchRatio; }

bool BusinessHandler::IsOwned() const { return BusinessInfo->BusinessLevel >= 1; }

bool BusinessHandler::IsAutomated() const { return IsOwned() && WouldAutomate(AssignedManager()); }

void BusinessHandler::OnStartTimer() {
    if (!CanStartCycle()) return;
    BusinessInfo->TimerCurrent = 0;
    StartTimer = true;
}

void BusinessHandler::CollectProfit() {
    BusinessModel& business = *BusinessInfo;
    if (business.ProfitStorage > 0) {
        // A collection can happen while the street is out of view, and then stays silent. Exists
        // is asked first because there may be no camera instance.
        if (CameraMovement::Exists() && CameraMovement::instance().IsStreetShown())
            AudioManager::instance().PlaySound(ConstAudio::SOUND_COLLECT_CASH);
        GameHandler::instance().AddCash(business.ProfitStorage);
        business.ProfitStorage = 0;
        OnUpdateProfitBusiness(business.BusinessId);
        if (BuildingAnimationController* animation = AnimationController.Get()) animation->Play();
    }
    // Reached even when nothing was stored, so the same call also sets an idle business going.
    OnStartTimer();
}

float BusinessHandler::GetDelayTimeAutoCollect() const {
    std::uint8_t earlier = 0;
    for (const BusinessModel& other : SavedGame().Businesses) {
        if (other.Id < BusinessInfo->Id && other.ProfitStorage > 0) ++earlier;
    }
    return 0.2f * earlier;
}

// --- Acquisition

void BusinessHandler::TakeBusiness() { OnHandleTakeBusiness(BusinessInfo->BusinessId); }

void BusinessHandler::BuyWithCash() {
    if (!GameHandler::instance().SpendCash(BusinessInfo->BuyCost)) return;
    SuccessfullyPurchase();
}

// Only opens the fight. The business changes hands when WinTakeWithFight reports the victory.
void BusinessHandler::TakeWithFight() {
    MapHandler::instance().SetActive(false, false);
    FightHandler::instance().InitTakeBusinessWithFight(BusinessInfo->BusinessId);
}

// Advice after a defeat exists for rank 3 alone, and there for two kinds. Kind 1 gets some
// whatever the roster: 4 unlocked capos lead to SGT_Capo, 3 to SGT_SafeShop. Kind 15 gets it only
// while mission 1 is unfinished and at most 2 capos are unlocked.
void BusinessHandler::LoseTakeWithFight(int busiId) {
    if (SavedGame().RankId != 3) return;
    const int unlocked = PersistData::instance().GetTotalCapoUnlock();
    TutorialController& tutorial = TutorialController::instance();
    if (busiId == 1) {
        if (unlocked > 3) {
            tutorial.Advise(ET_Rank_3_Mission_6_Lose_2, SGT_Capo);
        } else {
            tutorial.Advise(ET_Rank_3_Mission_6_Lose_1, SGT_SafeShop);
        }
    } else if (busiId == 15) {
        const MissionBase* mission = MissionManager::instance().GetMission(1);
        if (mission && !mission->IsFinished() && unlocked <= 2) tutorial.Advise(ET_Rank_3_Mission_1_Lose, SGT_SafeShop);
    }
}

// The common end of a cash purchase and a won fight. It must run once per business, as the level
// and NextIDUnlock both advance by one with each call.
void BusinessHandler::SuccessfullyPurchase() {
    BusinessModel& business = *BusinessInfo;
    // The level has to rise before OnStartTimer, since CanStartCycle refuses a business at level
    // 0.
    business.BusinessLevel = business.BusinessLevel + 1;
    BusinessManager& manager = BusinessManager::instance();
    manager.NextIDUnlock = manager.NextIDUnlock + 1;
    GameHandler& hub = GameHandler::instance();
    hub.HandleEvent(ET_Total_Level_Busi, 0, 1);
    hub.HandleEvent(ET_Take_Business, business.BusinessId, 1);
    hub.HandleEvent(ET_Upgrade_Busi, business.BusinessId, 1);
    OnStartTimer();
    BuildingAnimationController* animation = AnimationController.Get();
    // The slot sets the number of building rounds, while the kind is what the completion event
    // will report.
    if (animation) animation->Build(business.Id, business.BusinessId);
    OnHandleBuySuccessBusiness(business.BusinessId);
    OnUpdateManagerBusiness();
    manager.UpdateTotalProfitPerSecond();
    // Without a figure there is nothing to wait for: the construction ends after the purchase that began it.
    if (!animation) BuildingAnimationController::OnHandleBuildDone(business.BusinessId);
}

// --- Levels

double BusinessHandler::InvestorFactor() const {
    // Used both to divide the price in TotalStoreCost and to stretch the cash in
    // GetMaxStepUpgrade, so that estimate and price follow the same discount.
    return SkillManager::instance().GetDivisor(AssignedManager(), *BusinessInfo, SID_INVESTOR);
}

// A level is priced by the level it is bought from. With base cost 5, multiplier 1.1, level 1 and
// no discount, two levels cost 5.5 + 6.05 = 11.55, cut to 11. The fraction is dropped once, from
// the total.
double BusinessHandler::TotalStoreCost(int addLevel) const {
    const BusinessModel& business = *BusinessInfo;
    const double rate = business.CostMultiplier;
    double sum = 0;
    for (int k = 0; k < addLevel; ++k) {
        sum = sum + business.BaseCost * std::pow(rate, static_cast<double>(business.BusinessLevel + k));
    }
    // The investor divides the whole batch once.
    return std::trunc(sum / InvestorFactor());
}

// Strictly above the level: 24 gives 25, 25 gives 50 and 120 gives 150. The thresholds must match
// those of GetProfitMultiplier, since Upgrade doubles the profit on reaching one.
int BusinessHandler::SupLevel(int level) {
    if (level < 25) return 25;
    if (level < 50) return 50;
    return 50 * (level / 50) + 50;
}

// A level on a milestone returns itself: 25 gives 25, 120 gives 100, and anything below 25 gives
// 0.
int BusinessHandler::InfLevel(int level) {
    if (level < 25) return 0;
    if (level < 50) return 25;
    return 50 * (level / 50);
}

int BusinessHandler::UpgradeStep() const {
    // In single mode the answer is 1 whether or not the cash covers it. The other mode can answer
    // 0.
    if (BusinessManager::instance().StepUpgrade == ConstValue::UPGRADE_x1) return 1;
    const BusinessModel& business = *BusinessInfo;
    const int affordable = BusinessCalculator::instance().GetMaxStepUpgrade(business.BaseCost, business.CostMultiplier,
                                                                            business.BusinessLevel, InvestorFactor());
    const int most = SupLevel(business.BusinessLevel) - business.BusinessLevel;
    // A purchase stops at the next milestone: at level 20, cash for 9 levels still buys 5.
    int step = std::min(most, affordable);
    // Within rounding of a boundary the closed form counts a level more or less than the cash pays for.
    const GameHandler& hub = GameHandler::instance();
    while (step > 1 && !hub.CanBuy(TotalStoreCost(step))) --step;
    while (step < most && hub.CanBuy(TotalStoreCost(step + 1))) ++step;
    return step;
}

void BusinessHandler::Upgrade(int step) {
    BusinessModel& business = *BusinessInfo;
    GameHandler& hub = GameHandler::instance();
    if (!hub.SpendCash(TotalStoreCost(step))) return;
    // Read before the level rises, because at the milestone itself SupLevel already names the next
    // one. The old profit is taken here for the same reason.
    const int milestone = SupLevel(business.BusinessLevel);
    const double before = GetProfit(business.BusinessLevel);
    business.BusinessLevel = business.BusinessLevel + step;
    // The equality relies on the step not passing the milestone: from 48, a step of 2 lands on 50
    // and doubles the profit, while a step of 5 would miss it.
    const bool reachedMilestone = business.BusinessLevel == milestone;
    if (reachedMilestone) business.ProfitMultiplier = business.ProfitMultiplier + business.ProfitMultiplier;
    hub.HandleEvent(ET_Upgrade_Busi, business.BusinessId, step);
    hub.HandleEvent(ET_Total_Level_Busi, 0, step);
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    // Taken after the doubling, so the reported gain includes the milestone. With base profit 5
    // and the other factors at 1, going from 24 to 25 raises 120 to 250, a gain of 130.
    const double after = GetProfit(business.BusinessLevel);
    OnHandleUpgradeBusiness(step, after - before);
    OnHandleNotifyUpgradeBusiness();
    if (BuildingAnimationController* animation = AnimationController.Get()) {
        if (step == 1) {
            animation->SetUpgradeAnimationName();
        } else {
            animation->SetUpgradeMaxAnimationName();
        }
    }
    // The sound follows the milestone and the flourish above follows the step, so a single level
    // that reaches a milestone plays the small flourish with the big sound.
    AudioManager::instance().PlaySound(reachedMilestone ? ConstAudio::SOUND_UPGDARE_xMAX
                                                        : ConstAudio::SOUND_UPGDARE_x1);
}

// --- Capos

ManagerModel* BusinessHandler::AssignedManager() const {
    return BusinessInfo->ManagerId > 0 ? PersistData::instance().GetManager(BusinessInfo->ManagerId) : nullptr;
}

// This business is skipped, so a capo already in charge here gives 0 as well.
int BusinessHandler::ManagerIsWorking(int managerId) const {
    for (const BusinessModel& other : SavedGame().Businesses) {
        if (other.BusinessId != BusinessInfo->BusinessId && other.ManagerId == managerId) return other.BusinessId;
    }
    return 0;
}

bool BusinessHandler::WouldAutomate(const ManagerModel* manager) const {
    return manager && manager->Level >= BusinessInfo->AutoReqManagerLevel;
}

bool BusinessHandler::HasFreeManager() const {
    for (const auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked && capo.ManagerType == BusinessInfo->BusinessType && WouldAutomate(&capo) &&
            ManagerIsWorking(id) == 0)
            return true;
    }
    return false;
}

// Capos who run another business are included, and AssignManager takes them from it. The pointers
// lead into the saved game, so changes through them are changes to the player's capos.
std::vector<ManagerModel*> BusinessHandler::Candidates() const {
    std::vector<ManagerModel*> candidates;
    for (auto& [id, capo] : SavedGame().Managers) {
        if (capo.Unlocked && id != BusinessInfo->ManagerId && capo.ManagerType == BusinessInfo->BusinessType)
            candidates.push_back(&capo);
    }
    const ManagerCalculator& calculator = ManagerCalculator::instance();
    // Stable, so capos with equal income keep the order of the saved collection.
    std::ranges::stable_sort(candidates, std::greater{},
                             [&](const ManagerModel* capo) { return calculator.GetIncomeMultiplier(*capo); });
    return candidates;
}

void BusinessHandler::AssignManager(int managerId) {
    // Keeps a capo in charge of one business at most. The former business also loses the shortened
    // cycle, which came from the capo's skill.
    for (BusinessModel& other : SavedGame().Businesses) {
        if (other.ManagerId == managerId) {
            other.ManagerId = 0;
            other.TimeCrunchRatio = 1;
        }
    }
    BusinessModel& business = *BusinessInfo;
    business.TimeCrunchRatio = 1;
    // Must be set before AssignedManager is asked, which looks the capo up by this field.
    business.ManagerId = managerId;
    const ManagerModel* capo = AssignedManager();
    // A factor of 2 gives a ratio of 0.5, so a cycle of 1024 seconds takes 512. Without the skill
    // the ratio stays at the 1 set above, and a factor of 0 also gives 1 instead of a division by
    // zero.
    if (const std::optional<double> cruncher = SkillManager::instance().FindFactor(capo, business, SID_TIME_CRUNCHER))
        business.TimeCrunchRatio = *cruncher == 0 ? 1.f : static_cast<float>(1.0 / *cruncher);
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    GameHandler::instance().HandleEvent(ET_Automatic_Business, business.BusinessId, WouldAutomate(capo) ? 1.0 : 0.0);
    OnUpdateManagerBusiness();
}

// A cycle under way runs on at its full length, but Update starts no further one, so the business
// goes back to being started by hand.
void BusinessHandler::RecallManager() {
    if (BusinessInfo->ManagerId <= 0) return;
    BusinessInfo->ManagerId = 0;
    BusinessInfo->TimeCrunchRatio = 1;
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    OnUpdateManagerBusiness();
}

// --- Boards

void BusinessHandler::HandleShowUpgrade() {
    if (BusinessInfo->BusinessLevel <= 0) return;
    OnHandleShowUpgradeBusiness(BusinessInfo->BusinessId);
    if (BuildingAnimationController* animation = AnimationController.Get()) animation->SetSelect();
}

void BusinessHandler::HideUpgrade() {
    if (BuildingAnimationController* animation = AnimationController.Get()) animation->HideSelect();
}

// Sends the slot, not the kind, since neighbours are a matter of position on the street.
void BusinessHandler::NextBusiness() { OnHandleShowNeighborBusiness(BusinessInfo->Id, true); }

void BusinessHandler::PreBusiness() { OnHandleShowNeighborBusiness(BusinessInfo->Id, false); }

}  // namespace ostrel
