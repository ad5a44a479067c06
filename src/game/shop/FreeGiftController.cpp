/*
 * Draws a gift from a weighted table, prices it at the player's current income and pays it out
 * through the reward config. Update drives two countdowns that start together: one to the next
 * draw, one to the end of the current offer. A draw fills curFreeGift, which the claims and the
 * shuffle then work on. Init must run before Update, because a draw needs the table that it
 * builds.
 */
#include "game/shop/FreeGiftController.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/GameDataModel.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/shop/AnalysticManager.h"
#include "platform/Preferences.h"

namespace ostrel {

void FreeGiftController::Init() {
    struct Row {
        tagFreeGiftItem gift;
        int weight;
    };
    // The columns are gift id, item, amount and the diamond cost of doubling, then the weight. The
    // weights add up to 1130.
    const Row rows[] = {
        {{tagFreeGiftItem::ID_GIFT_CASH_1, II_Cash, 12, 5}, 200},
        {{tagFreeGiftItem::ID_GIFT_CASH_2, II_Cash, 18, 10}, 100},
        {{tagFreeGiftItem::ID_GIFT_CIGAR_1, II_Cigar, 10, 5}, 250},
        {{tagFreeGiftItem::ID_GIFT_CIGAR_2, II_Cigar, 12, 6}, 180},
        {{tagFreeGiftItem::ID_GIFT_CIGAR_3, II_Cigar, 16, 8}, 120},
        {{tagFreeGiftItem::ID_GIFT_GOLDEN_KEY, II_Key_Golden, 1, 30}, 60},
        {{tagFreeGiftItem::ID_GIFT_MYSTERY_KEY, II_Key_Mystery, 1, 60}, 30},
        {{tagFreeGiftItem::ID_GIFT_SHARD_LEGENDARY_CAPO_1, II_Shard_Legendary_Capo, 2, 8}, 100},
        {{tagFreeGiftItem::ID_GIFT_SHARD_LEGENDARY_CAPO_2, II_Shard_Legendary_Capo, 3, 12}, 60},
        {{tagFreeGiftItem::ID_GIFT_SHARD_LEGENDARY_CAPO_3, II_Shard_Legendary_Capo, 4, 16}, 30},
    };
    MapGifts.clear();
    Probabilities.clear();
    for (const Row& row : rows) {
        MapGifts[row.gift.GiftId] = row.gift;
        // Each id is entered as many times as its weight, so a uniform pick of an index is a
        // weighted pick of a gift: the first cash gift fills 200 of 1130 places, about 18%.
        Probabilities.insert(Probabilities.end(), row.weight, row.gift.GiftId);
    }
    ShuffleGiftDiamondCost = {0, 1, 1, 2, 2, 3, 5, 8};
    bRefresh = false;
    CurNumberShuffle = 0;
    curGiftId = 0;
    curFreeGift = {};
    bActive = false;
    fTimerActiveFreeGift = 0;

    fTimerWaitRefresh =
        (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_FREE_GIFT, TimeUtil::FirstTime()) - TimeUtil::Now())
            .TotalSeconds();
    // The saved time passed while the game was closed, so the next gift comes after 30 seconds
    // instead of at once.
    if (fTimerWaitRefresh < 0) fTimerWaitRefresh = 30;
    // The full count is written before the read below, which then picks it up; on the same day the
    // read finds what was left.
    if (SceneMain::instance().bNewDay)
        Prefs().SetInt(ConstKeyPrefs::NUMBER_FREE_GIFT_PER_DAY, MAX_FREE_GIFT_CLAIM_PER_DAY);
    numberGiftClaimRemain = Prefs().GetInt(ConstKeyPrefs::NUMBER_FREE_GIFT_PER_DAY, MAX_FREE_GIFT_CLAIM_PER_DAY);
}

void FreeGiftController::Update() {
    // Zero still counts as running. The draw comes on the first frame that finds the timer below
    // zero.
    if (fTimerWaitRefresh >= 0) {
        fTimerWaitRefresh -= Time::DeltaTime();
    } else if (!bRefresh) {
        bRefresh = true;
        SetTimerWaitRefreshFreeGift();
        OnNotifyRefreshFreeGift();
    }
    if (fTimerActiveFreeGift >= 0) {
        fTimerActiveFreeGift -= Time::DeltaTime();
    } else if (bActive) {
        bActive = false;
        OnNotifyActiveFreeGift(false);
    }
}

// Starts both countdowns and draws. The time of the next draw is also saved, so the wait goes on
// across a restart, while the offer itself lives in memory only.
void FreeGiftController::SetTimerWaitRefreshFreeGift() {
    bRefresh = false;
    fTimerWaitRefresh = FREE_GIFT_TIME_IN_SECOND;
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_FREE_GIFT,
                             TimeUtil::Now().AddSeconds(FREE_GIFT_TIME_IN_SECOND));
    bActive = true;
    fTimerActiveFreeGift = FREE_GIFT_ACTIVE_TIME_IN_SECOND;
    CurNumberShuffle = 0;
    CreateFreeGiftItem();
}

void FreeGiftController::CreateFreeGiftItem() {
    std::uint8_t id = 0;
    // Draws again until the gift differs from the last one, so a shuffle always shows a change.
    // This needs at least two different ids in the table. After Init curGiftId is 0, which no gift
    // has, so the first pick stands.
    do id = Probabilities[Random::Range(0, static_cast<int>(Probabilities.size()))];
    while (id == curGiftId);
    tagFreeGiftItem& gift = MapGifts[id];
    if (gift.ItemId == II_Cash) {
        // The amount counts minutes of profit: 12 at 50 per second gives 12 * 60 * 50 = 36000.
        // With no profit yet the gift is worth 720, so it is never empty.
        const double cash = GameHandler::instance().CurrentProfitPerSecond * static_cast<int>(gift.Amount * 60);
        gift.Value = cash == 0 ? gift.Amount * 60 : cash;
    } else if (gift.ItemId == II_Cigar) {
        const double cigars = CigarFightCalculator::instance().GetCigarRewardFreeGift(
            gift.Amount, GameHandler::instance().CigarFight().LevelIncome);
        gift.Value = cigars == 0 ? gift.Amount : cigars;
    } else {
        gift.Value = gift.Amount;
    }
    curFreeGift = gift;
    curGiftId = id;
}

std::uint8_t FreeGiftController::GetShuffleGiftDiamondCost() const {
    // The first shuffle costs 0 and the eighth entry, 8, is the last; a higher count stays at that
    // price.
    const std::size_t index = std::min<std::size_t>(CurNumberShuffle, ShuffleGiftDiamondCost.size() - 1);
    return ShuffleGiftDiamondCost[index];
}

void FreeGiftController::ShuffleGift() {
    const int cost = GetShuffleGiftDiamondCost();
    // Without the diamonds the gift, the count and therefore the next price stay as they are.
    if (!GameHandler::instance().SpendDiamond(cost)) return;
    CreateFreeGiftItem();
    ++CurNumberShuffle;
    OnNotifyShuffleGift(CurNumberShuffle);
}

// ClaimReward takes a reward id, so the gift is first written over the first item of that reward's
// config row. With no such row nothing is paid or counted.
void FreeGiftController::Pay(const tagFreeGiftItem& gift, double amount) {
    auto& rewards = Config::instance().m_RewardConfig.m_RewardMap;
    const auto row = rewards.find(REWARD_ID_FREE_GIFT);
    if (row == rewards.end()) return;
    if (row->second.RewardItemVec.empty()) row->second.RewardItemVec.emplace_back();
    row->second.RewardItemVec.front() = {gift.ItemId, amount};
    GameHandler::instance().ClaimReward(REWARD_ID_FREE_GIFT, 0, true, 1);
    // Ends the offer early: Update takes the timer below zero, then clears bActive and tells the
    // listeners.
    if (fTimerActiveFreeGift > 0) fTimerActiveFreeGift = 0;
    --numberGiftClaimRemain;
    Prefs().SetInt(ConstKeyPrefs::NUMBER_FREE_GIFT_PER_DAY, numberGiftClaimRemain);
    OnClaimFreeGift();
}

void FreeGiftController::ClaimGiftFreeByAds(const tagFreeGiftItem& shown) { Pay(shown, shown.Value); }

void FreeGiftController::ClaimGiftByDiamond() {
    const int cost = curFreeGift.DiamondCostDoubleGift;
    if (!GameHandler::instance().SpendDiamond(cost)) return;
    Pay(curFreeGift, curFreeGift.Value * 2);
}

// The gift is taken by value because the routine outlives the call that started it, and a new draw
// during the wait would change curFreeGift.
Routine FreeGiftController::ClaimByVideo(tagFreeGiftItem shown) {
    co_await Yielders::Get(0.1f);
    instance().ClaimGiftFreeByAds(shown);
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("FreeGift");
}

}  // namespace ostrel
