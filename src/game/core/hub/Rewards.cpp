/*
 * Turns a row of the reward table into payments. The row's type decides how much each item is
 * worth, in GetRewardValue, and the item's own type decides where it goes, in PayItem, which hands
 * it to the matching Add. ClaimReward joins the two for each item in turn, and announces an item's
 * flight to its counter only after it has been paid.
 */
#include "game/city/BusinessCalculator.h"
#include "game/core/config/Config.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/safes/SafeController.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

namespace {
// A fight's cigars are ten minutes of income at its level.
constexpr int FIGHT_REWARD_MINUTES = 10;
}  // namespace

// Works out an amount without paying it. The meaning of bindParam follows the row's type: for both
// kinds of fight it is passed on to the cigar calculation, for a new rank it is the rank, for
// cigar income it is the amount itself, and the other types ignore it.
double GameHandler::GetRewardValue(int rewardType, const tagItemOnce& item, double bindParam) const {
    const EItemType type = Config::instance().GetItemType(item.ItemID);
    switch (rewardType) {
        case RT_Mission:
            // A mission row that names no amount pays what the player earns at the moment.
            if (item.ItemNum == 0 && type == IT_Cash) return BusinessCalculator::instance().GetMissionRewardCash();
            if (item.ItemNum == 0 && type == IT_Cigar) return CigarFightCalculator::instance().GetCigarRewardMission();
            // A zero for an item other than cash or cigars stays zero.
            return item.ItemNum;
        case RT_CigarFight:
            if (type == IT_Cigar) {
                return CigarFightCalculator::instance().GetCigarRewardInCigarFight(FIGHT_REWARD_MINUTES,
                                                                                   static_cast<float>(bindParam));
            }
            return item.ItemNum;
        case RT_NewRank:
            // Rank 15 is one beyond the list and gives 1.804 * 3200 = 5772.8, cut to 5772. PayItem
            // has no case for this item type, so the multiplier is for display and changes no
            // holding.
            if (type == IT_IncomeMultiplier)
                return GetRankIncomeMultiplier(static_cast<std::uint8_t>(Util::TruncateToInt(bindParam)));
            return item.ItemNum;
        // The number in the row plays no part here, whatever the item.
        case RT_CigarIncome: return bindParam;
        case RT_ConquerTheWorldFight:
            if (type == IT_BlitzCoin) return ConquerTheWorldController::instance().GetBlitzCoinReward();
            if (type == IT_Cigar) {
                return CigarFightCalculator::instance().GetCigarRewardInCigarFight(FIGHT_REWARD_MINUTES,
                                                                                   static_cast<float>(bindParam));
            }
            return item.ItemNum;
        default: return item.ItemNum;
    }
}

void GameHandler::ClaimReward(int rewardID, double bindParam, bool bEffect, float multi) {
    const tagRewardConfig* row = Config::instance().FindReward(rewardID);
    // An unknown reward pays nothing and raises no event.
    if (!row) return;
    // A copy, since whoever hears of a payment may write the template rows.
    const int rewardType = row->RewardType;
    const std::vector<tagItemOnce> items = row->RewardItemVec;
    std::uint8_t count = 0;
    for (const tagItemOnce& item : items) {
        double amount = GetRewardValue(rewardType, item, bindParam);
        const tagItemConfig* config = Config::instance().FindItem(item.ItemID);
        if (!config) continue;
        // The multiplier is applied before whole-number items are cut to int: 5 diamonds at 1.5
        // make 7.5 and pay 7.
        amount *= static_cast<double>(multi);
        if (!PayItem(config->ItemTypeID, item.ItemID, amount)) continue;
        // The index rises only for items announced, so the flights are numbered without gaps:
        // cash, a capo and a key give 0 for the cash and 1 for the key.
        if (bEffect) OnShowRewardEffect(config->ItemTypeID, item.ItemID, amount, count++);
    }
}

// True says that this kind of item has a counter to fly to, not that the holding changed: an item
// without a place in the stash is ignored by its Add and still gives true.
bool GameHandler::PayItem(EItemType type, int itemId, double amount) {
    switch (type) {
        case IT_Cash: AddCash(amount); return true;
        case IT_Cigar: AddCigar(amount); return true;
        case IT_Diamond: AddDiamond(Util::TruncateToInt(amount)); return true;
        case IT_Key: AddKey(itemId, Util::TruncateToInt(amount)); return true;
        case IT_Shard: AddCapoShard(itemId, Util::TruncateToInt(amount)); return true;
        case IT_Resource: AddResource(itemId, Util::TruncateToInt(amount)); return true;
        case IT_BlitzCoin: AddBlitzCoin(itemId, Util::TruncateToInt(amount)); return true;
        // The safe screen reveals capos in place of a fly-in.
        case IT_Capo: SafeController::instance().OpenRewardCapo(itemId, Util::TruncateToInt(amount)); return false;
        // These only describe a reward on screen.
        default: return false;
    }
}

}  // namespace ostrel
