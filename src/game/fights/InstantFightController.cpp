/*
 * Sells and resolves the instant fight in one call. Buy takes the free use or diamonds, wins
 * campaign fights through AutoFightHandler and gathers the proceeds in the item amounts of one
 * shared reward row. The winnings stay in that row until PayWinnings claims and clears it, so
 * older ones must be paid before a new purchase writes there. Update counts down to the next free
 * use, and a saved time stamp lets Init resume the countdown.
 */
#include "game/fights/InstantFightController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/CigarFightConfig.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

constexpr double SECONDS_PER_DAY = 86400;
constexpr const char* NONE = "None";
// The pass list breaks its line before this fight.
constexpr int FIGHT_ON_NEW_LINE = 7;

tagRewardConfig* Winnings() { return Config::instance().FindReward(ConstValueReward::REWARD_ID_INSTANT_FIGHT); }

std::string PositionText(int stateId, int fightId) { return std::to_string(stateId) + " - " + std::to_string(fightId); }

// A bonus of 25 percent gives a factor of 1.25.
float BonusFactor() { return InstantFightController::instance().GetFamilyBonusPercent() / 100 + 1; }

// Adds a won fight's reward into the winnings: into the first slot after the income that holds the same item.
void AddFightReward(tagRewardConfig& winnings, const tagFightConfig& won, float factor) {
    Config& config = Config::instance();
    const tagRewardConfig* reward = config.FindReward(won.RewardId);
    if (!reward) return;
    const float level = SavedGame().CigarFight.LevelIncome;
    for (const tagItemOnce& item : reward->RewardItemVec) {
        if (!config.FindItem(item.ItemID)) continue;
        const double value = GameHandler::instance().GetRewardValue(reward->RewardType, item, level);
        // Slot 0 holds the income that Buy writes, so a fight's cigars must not land there. An
        // item that has no slot in the row adds nothing.
        for (std::size_t slot = 1; slot < winnings.RewardItemVec.size(); ++slot) {
            if (winnings.RewardItemVec[slot].ItemID != item.ItemID) continue;
            // Only cigars get the family bonus: with a factor of 1.25, a value of 200 adds 250 for
            // cigars and 200 for other items.
            winnings.RewardItemVec[slot].ItemNum += item.ItemID == II_Cigar ? value * factor : value;
            break;
        }
    }
}

}  // namespace

void InstantFightController::Init() {
    bFree = false;
    const DateTime now = TimeUtil::Now();
    // A stamp that has already passed gives 0 or less, and the first Update then grants the free
    // use.
    fTimerWaitFree = (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_INSTANT_FIGHT, now) - now).TotalSeconds();
}

void InstantFightController::Update() {
    if (fTimerWaitFree > 0) fTimerWaitFree -= Time::DeltaTime();
    // The check of bFree lets this run once per wait instead of every frame. Setting the count to
    // 0 brings the next paid use back to the first price.
    if (fTimerWaitFree <= 0 && !bFree) {
        bFree = true;
        Prefs().SetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED, 0);
        OnNotifyFreeInstantFight(true);
    }
}

void InstantFightController::SetTimerWaitFreeInstantFight() {
    bFree = false;
    const DateTime now = TimeUtil::Now();
    // At 18:00 this leaves 86400 - 64800 = 21600 seconds.
    fTimerWaitFree = SECONDS_PER_DAY - now.TimeOfDay().TotalSeconds();
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_INSTANT_FIGHT, now.AddSeconds(fTimerWaitFree));
    OnNotifyFreeInstantFight(false);
}

float InstantFightController::GetFamilyBonusPercent() const {
    return FamilyCollectionController::instance().GetCurBonusPercent(FC_InstantFight);
}

double InstantFightController::GetCigarIncome() const {
    // The product is in minutes, to match the income per minute: a factor of 1.25 gives 150.
    const float hours = BonusFactor() * 2 * 60;
    return CigarFightCalculator::instance().GetIncomePerMin(SavedGame().CigarFight.LevelIncome) * hours;
}

int InstantFightController::GetDiamondCost() const {
    // The count covers paid uses only, so after two of them the next is priced as the third.
    return CigarFightCalculator::instance().GetDiamondCostInstantFight(
        Prefs().GetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED) + 1);
}

std::optional<InstantFightResult> InstantFightController::Buy() {
    GameHandler& game = GameHandler::instance();
    if (bFree) {
        SetTimerWaitFreeInstantFight();
    } else {
        const int used = Prefs().GetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED);
        const int price = CigarFightCalculator::instance().GetDiamondCostInstantFight(used + 1);
        // Leaving here comes before the count, the events and the row are touched, so a refused
        // payment changes nothing.
        if (!game.SpendDiamond(price)) return std::nullopt;
        Prefs().SetInt(ConstKeyPrefs::COUNT_INSTANT_FIGHT_USED, used + 1);
    }
    game.HandleEvent(ET_Use_Instant_Fight, 0, 1);
    game.HandleDailyTaskEvent(DTET_Use_Instant_Fight, 0, 1);

    // Winnings left from a use before are the player's already.
    winnings_.Pay();
    tagRewardConfig* winnings = Winnings();
    const float factor = BonusFactor();
    // This has to follow the payment above, which sets the amounts back to 0. It also fixes the
    // income at the level held before the fights below.
    if (winnings && !winnings->RewardItemVec.empty()) winnings->RewardItemVec.front().ItemNum = GetCigarIncome();

    InstantFightResult result;
    const CigarFightConfig& campaign = CigarFightConfig::instance();
    // Only wins advance the counter, and the first fight that is not won ends the run.
    for (int won = 0; won < ConstValue::INSTANT_NUMBER_FIGHT;) {
        if (!AutoFightHandler::instance().AutoFight()) {
            const tagFightId position = campaign.Position();
            result.Fail = PositionText(position.StateId, position.FightId);
            break;
        }
        ++won;
        tagFightId position = campaign.Position();
        // The position is read after the win, so the fight just won is looked up as the one before
        // it. A win without a row still counts towards the limit, but adds neither reward nor
        // text.
        const tagFightConfig* fight = campaign.GetPreFightConfig(position);
        if (!fight) continue;
        if (winnings) AddFightReward(*winnings, *fight, factor);
        result.Pass += won == 1 ? "" : won == FIGHT_ON_NEW_LINE ? ",\n" : ", ";
        result.Pass += PositionText(fight->StateID, fight->FightID);
    }
    if (result.Pass.empty()) result.Pass = NONE;
    if (result.Fail.empty()) result.Fail = NONE;

    if (winnings) {
        for (const tagItemOnce& item : winnings->RewardItemVec) {
            if (item.ItemNum > 0)
                result.Rewards.push_back({item.ItemID, Config::instance().GetItemType(item.ItemID), item.ItemNum});
        }
        // The flag is read when the debt is paid, not now. The same debt therefore shows the
        // effect when ClaimWinnings settles it and none when anything else does.
        winnings_ = OwedGrant([] {
            InstantFightController& controller = InstantFightController::instance();
            controller.PayWinnings(controller.bClaimWithEffect_);
        });
    }
    return result;
}

void InstantFightController::ClaimWinnings() {
    bClaimWithEffect_ = true;
    winnings_.Pay();
    bClaimWithEffect_ = false;
}

void InstantFightController::PayWinnings(bool bEffect) {
    GameHandler::instance().ClaimReward(ConstValueReward::REWARD_ID_INSTANT_FIGHT, 0, bEffect, 1);
    if (tagRewardConfig* winnings = Winnings()) {
        // The amounts may be cleared only after the claim, which pays from this row. Left
        // standing, they would be paid again, because later fights add to them.
        for (tagItemOnce& item : winnings->RewardItemVec) item.ItemNum = 0;
    }
}

}  // namespace ostrel
