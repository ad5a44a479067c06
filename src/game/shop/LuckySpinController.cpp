/*
 * Runs the prize wheel and the wait between free spins. GenerateLuckySpinItem picks the prize,
 * Spin counts the spin and records the prize as owed, and ClaimReward settles it, which pays the
 * prize and arms the next wait. The prize must be drawn before the settlement, which reads
 * curLuckySpinItem. The spin count, the bonus parts, the end of the wait and the remaining videos
 * are kept in preferences, so they survive a restart.
 */
#include "game/shop/LuckySpinController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/shop/AnalysticManager.h"
#include "platform/Preferences.h"

namespace ostrel {

tagLuckySpinItem::tagLuckySpinItem(std::uint8_t index, std::uint8_t id, int itemId, std::uint8_t amount)
    : Index(index), LSI_Id(id), ItemId(itemId), Amount(amount) {
    // Diamonds and shards get rarity 2 and cigars 1; the cash slots keep the default.
    if (id == ID_LSI_DIAMOND_1 || id == ID_LSI_DIAMOND_2 || id == ID_LSI_SHARD_LEGENDARY_CAPO_1 ||
        id == ID_LSI_SHARD_LEGENDARY_CAPO_2)
        Rarity = 2;
    else if (id == ID_LSI_CIGAR_1 || id == ID_LSI_CIGAR_2)
        Rarity = 1;
}

void LuckySpinController::Init() {
    InitWheel();
    InitTimer();
}

void LuckySpinController::InitWheel() {
    using S = tagLuckySpinItem;
    struct Row {
        S slot;
        int weight;
    };
    // Each row gives the slot's place on the wheel, its id, the item and the amount, then the
    // weight. The weights add up to 67.
    const Row rows[] = {
        {{0, S::ID_LSI_DIAMOND_2, II_Diamond, 4}, 5},
        {{1, S::ID_LSI_CIGAR_2, 802, 1}, 8},
        {{2, S::ID_LSI_SHARD_LEGENDARY_CAPO_1, II_Shard_Legendary_Capo, 3}, 10},
        {{3, S::ID_LSI_CASH_1, 813, 1}, 10},
        {{4, S::ID_LSI_DIAMOND_1, II_Diamond, 2}, 10},
        {{5, S::ID_LSI_CIGAR_1, 814, 1}, 10},
        {{6, S::ID_LSI_SHARD_LEGENDARY_CAPO_2, II_Shard_Legendary_Capo, 5}, 5},
        {{7, S::ID_LSI_CASH_2, 801, 1}, 9},
    };
    ListItems.clear();
    Probabilities.clear();
    for (const Row& row : rows) {
        ListItems.push_back(row.slot);
        // An id fills as many places as its weight, so the first slot comes up in 5 of 67 draws,
        // about 7%.
        Probabilities.insert(Probabilities.end(), row.weight, row.slot.LSI_Id);
    }
    g_CurPartPerBonusSpin = Prefs().GetInt(__KEY_PART_PER_BONUS_SPIN__, 0);
}

void LuckySpinController::InitTimer() {
    g_CountSpin = Prefs().GetInt(__KEY_COUNT_LUCKY_SPIN__, 0);
    bFreeSpin = false;
    const DateTime now = TimeUtil::Now();
    // With no saved time the default is now, which makes the wait 0, and the first Update then
    // offers a free spin. A time already past gives a negative wait with the same result.
    fTimerWaitFreeSpin = (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SPIN, now) - now).TotalSeconds();
    if (SceneMain::instance().bNewDay)
        Prefs().SetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SPIN_PER_DAY, MAX_ADS_FREE_SPIN_PER_DAY);
    numberAdsRemain = Prefs().GetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SPIN_PER_DAY, MAX_ADS_FREE_SPIN_PER_DAY);
}

void LuckySpinController::Update() {
    if (fTimerWaitFreeSpin > 0) {
        fTimerWaitFreeSpin -= Time::DeltaTime();
    } else if (!bFreeSpin) {
        // The flag makes the announcement happen once and not on every frame after the wait.
        bFreeSpin = true;
        OnNotifyFreeSpin(true);
    }
}

void LuckySpinController::GenerateLuckySpinItem() {
    const std::uint8_t id = Probabilities[Random::Range(0, static_cast<int>(Probabilities.size()))];
    // The draw yields an id, so the slot is looked up by it. Ids must stay unique in the table, or
    // the first match would hide the others.
    for (const tagLuckySpinItem& slot : ListItems)
        if (slot.LSI_Id == id) {
            curLuckySpinItem = slot;
            return;
        }
}

void LuckySpinController::Spin() {
    // Nothing is counted while a prize is still owed, so a repeated tap cannot advance the
    // counters.
    if (owed_.IsOwed()) return;
    if (g_CurPartPerBonusSpin < MAX_PART_PER_BONUS_SPIN)
        Prefs().SetInt(__KEY_PART_PER_BONUS_SPIN__, ++g_CurPartPerBonusSpin);
    // The spin that fills the last part earns the bonus. The parts start again from 0 at once,
    // while the bonus itself is paid at the settlement.
    if (g_CurPartPerBonusSpin >= MAX_PART_PER_BONUS_SPIN) {
        bBonusSpin = true;
        g_CurPartPerBonusSpin = 0;
        Prefs().SetInt(__KEY_PART_PER_BONUS_SPIN__, 0);
    }
    Prefs().SetInt(__KEY_COUNT_LUCKY_SPIN__, ++g_CountSpin);
    // The spin stays free until it is settled, which arms the next; none starts while this one is owed.
    owed_ = OwedGrant([] { instance().Settle(); });
}

void LuckySpinController::ClaimReward() { owed_.Pay(); }

// The drawn prize is written over the first item of the reward's config row, because ClaimReward
// pays by reward id. If the row is missing, the next wait is armed all the same.
void LuckySpinController::Settle() {
    auto& rewards = Config::instance().m_RewardConfig.m_RewardMap;
    if (const auto row = rewards.find(REWARD_ID_LUCKY_SPIN); row != rewards.end()) {
        if (row->second.RewardItemVec.empty()) row->second.RewardItemVec.emplace_back();
        row->second.RewardItemVec.front() = {curLuckySpinItem.ItemId, double(curLuckySpinItem.Amount)};
        GameHandler::instance().ClaimReward(REWARD_ID_LUCKY_SPIN, 0, true, 1);
    }
    SetTimerWaitFreeSpin();
}

void LuckySpinController::SetTimerWaitFreeSpin() {
    const DateTime now = TimeUtil::Now();
    // A bonus spin skips the wait: the next spin is free at once, and the saved time is set to now
    // so that a restart agrees. The flag is cleared first, so the bonus is paid once.
    if (bBonusSpin) {
        bBonusSpin = false;
        bFreeSpin = true;
        TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SPIN, now);
        ClaimBonusReward();
        OnNotifyFreeSpin(true);
        return;
    }
    bFreeSpin = false;
    // The wait grows by half an hour with each of the first five spins: 1800 seconds after the
    // first, 5400 after the third, 9000 after the fifth, then 10800. Spin has already raised the
    // count, so it is at least 1 here.
    const double wait = g_CountSpin <= 5 ? static_cast<double>(g_CountSpin * 0.5f * 60 * 60) : 10800;
    fTimerWaitFreeSpin = wait;
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SPIN, now.AddSeconds(wait));
    OnNotifyFreeSpin(false);
}

// Uses up one of the day's videos to end the wait. The countdown itself runs on, but Update
// announces nothing while bFreeSpin is set, so listeners hear of the free spin once.
void LuckySpinController::SkipWaitingFreeSpin() {
    if (bFreeSpin || numberAdsRemain <= 0) return;
    bFreeSpin = true;
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SPIN, TimeUtil::Now());
    Prefs().SetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SPIN_PER_DAY, --numberAdsRemain);
    OnNotifyFreeSpin(true);
}

void LuckySpinController::ClaimBonusReward() {
    auto& rewards = Config::instance().m_RewardConfig.m_RewardMap;
    const auto row = rewards.find(REWARD_ID_LUCKY_SPIN_BONUS);
    // The bonus is paid only if the config row starts with legendary capo shards; its amount is
    // then replaced by the constant.
    if (row == rewards.end() || row->second.RewardItemVec.empty() ||
        row->second.RewardItemVec.front().ItemID != II_Shard_Legendary_Capo)
        return;
    row->second.RewardItemVec.front().ItemNum = BONUS_LEGENDARY_CAPO_SHARD;
    GameHandler::instance().ClaimReward(REWARD_ID_LUCKY_SPIN_BONUS, 0, true, 1);
}

Routine LuckySpinController::SkipByVideo() {
    co_await Yielders::Get(0.1f);
    // The routine resumes after a delay, so it goes through the singleton and not through a
    // captured object.
    instance().SkipWaitingFreeSpin();
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("LuckySpin");
}

}  // namespace ostrel
