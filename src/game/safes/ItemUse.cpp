/*
 * Works out what a stash item is worth and exchanges it for that. The table ties each timed boost
 * to its length and to the reward row that pays it, and the other functions look items up there,
 * with legendary shards as the one special case. Use checks the count and the current income,
 * takes the items through GameHandler, and then either opens capos or claims the reward.
 */
#include "game/safes/ItemUse.h"

#include "game/core/config/Config.h"
#include "game/core/config/ConstValueReward.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/safes/SafeController.h"

namespace ostrel::ItemUse {

namespace {

// One timed boost; the first item of its reward row has to be cash or cigars to match, or Use does
// not pay it.
struct Boost {
    int itemId;
    double seconds;
    int rewardId;
};

// Cash boosts are odd ids from 801, cigar boosts the even ones after them.
constexpr Boost BOOSTS[] = {
    {II_Cash_1Hour, 3600, ConstValueReward::REWARD_ID_1HOUR_CASH},
    {II_Cash_2Hour, 7200, ConstValueReward::REWARD_ID_2HOUR_CASH},
    {II_Cash_4Hour, 14400, ConstValueReward::REWARD_ID_4HOUR_CASH},
    {II_Cash_6Hour, 21600, ConstValueReward::REWARD_ID_6HOUR_CASH},
    {II_Cash_12Hour, 43200, ConstValueReward::REWARD_ID_12HOUR_CASH},
    {II_Cash_24Hour, 86400, ConstValueReward::REWARD_ID_24HOUR_CASH},
    {II_Cash_30Minute, 1800, ConstValueReward::REWARD_ID_30MINUTE_CASH},
    {II_Cigar_1Hour, 3600, ConstValueReward::REWARD_ID_1HOUR_CIGAR},
    {II_Cigar_2Hour, 7200, ConstValueReward::REWARD_ID_2HOUR_CIGAR},
    {II_Cigar_4Hour, 14400, ConstValueReward::REWARD_ID_4HOUR_CIGAR},
    {II_Cigar_6Hour, 21600, ConstValueReward::REWARD_ID_6HOUR_CIGAR},
    {II_Cigar_12Hour, 43200, ConstValueReward::REWARD_ID_12HOUR_CIGAR},
    {II_Cigar_24Hour, 86400, ConstValueReward::REWARD_ID_24HOUR_CIGAR},
    {II_Cigar_30Minute, 1800, ConstValueReward::REWARD_ID_30MINUTE_CIGAR},
};

const Boost* FindBoost(int itemId) {
    for (const Boost& boost : BOOSTS) {
        if (boost.itemId == itemId) return &boost;
    }
    return nullptr;
}

double CigarsPerMinute() {
    return CigarFightCalculator::instance().GetIncomePerMin(GameHandler::instance().CigarFight().LevelIncome);
}

ItemInStashModel* Entry(int itemId) { return SavedGame().Stashs.Find(itemId); }

}  // namespace

// The table is asked first, as the parity alone would accept unrelated ids. With the first cash
// boost at 801, id 804 gives 3 % 2 = 1 and is a cigar boost.
bool IsCashBoost(int itemId) { return FindBoost(itemId) && (itemId - II_Cash_1Hour) % 2 == 0; }
bool IsCigarBoost(int itemId) { return FindBoost(itemId) && (itemId - II_Cash_1Hour) % 2 == 1; }

bool IsUsable(int itemId) {
    if (itemId == II_Shard_Legendary_Capo) return true;
    // A boost of an income that is 0 would pay nothing for what it costs.
    return FindBoost(itemId) && AmountPerUnit(itemId) > 0;
}

double AmountPerUnit(int itemId) {
    const Boost* boost = FindBoost(itemId);
    if (!boost) return 0;
    if (IsCashBoost(itemId)) return GameHandler::instance().CurrentProfitPerSecond * boost->seconds;
    // Cigar income is per minute but boosts are in seconds: at 5 a minute, a boost of 7200 seconds
    // pays 5 * 7200 / 60 = 600.
    return CigarsPerMinute() * boost->seconds / 60;
}

int MaxAmount(int itemId) {
    const ItemInStashModel* entry = Entry(itemId);
    if (!entry) return 0;
    // Whole capos only: 150 shards make 2, and the other 30 stay in the stash.
    return itemId == II_Shard_Legendary_Capo ? entry->Value / SHARDS_PER_CAPO : entry->Value;
}

void Use(int itemId, int count) {
    if (count <= 0 || count > MaxAmount(itemId) || !IsUsable(itemId)) return;
    GameHandler& hub = GameHandler::instance();
    if (itemId == II_Shard_Legendary_Capo) {
        // Two capos cost 120 shards. If the stash cannot pay, none is opened.
        if (!hub.SpendItem(itemId, count * SHARDS_PER_CAPO)) return;
        SafeController::instance().OpenLegendaryCapo(count);
        return;
    }
    // Cannot be null here: shards have returned above, and IsUsable accepts nothing else outside
    // the table.
    const Boost& boost = *FindBoost(itemId);
    // Three two-hour cash boosts at a profit of 10 per second come to 3 * 10 * 7200 = 216000.
    const double amount = count * AmountPerUnit(itemId);
    if (!hub.SpendItem(itemId, count)) return;
    tagRewardConfig* row = Config::instance().FindReward(boost.rewardId);
    if (!row || row->RewardItemVec.empty()) return;
    tagItemOnce& paid = row->RewardItemVec.front();
    if (paid.ItemID != (IsCashBoost(itemId) ? II_Cash : II_Cigar)) return;
    // Written into the config row itself, because ClaimReward is given only the row's id. The row
    // keeps this amount afterwards, so it has to be set anew before each claim.
    paid.ItemNum = amount;
    hub.ClaimReward(boost.rewardId, 0, true, 1);
}

}  // namespace ostrel::ItemUse
