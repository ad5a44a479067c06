#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {

// One slot of the lucky wheel; its rarity, the look of its reel, follows from its id.
struct tagLuckySpinItem {
    static constexpr std::uint8_t ID_LSI_DIAMOND_1 = 1, ID_LSI_DIAMOND_2 = 2, ID_LSI_SHARD_LEGENDARY_CAPO_1 = 11,
                                  ID_LSI_SHARD_LEGENDARY_CAPO_2 = 12, ID_LSI_CIGAR_1 = 21, ID_LSI_CIGAR_2 = 22,
                                  ID_LSI_CASH_1 = 31, ID_LSI_CASH_2 = 32;

    tagLuckySpinItem() = default;
    tagLuckySpinItem(std::uint8_t index, std::uint8_t id, int itemId, std::uint8_t amount);

    std::uint8_t Index = 0, LSI_Id = 0, Rarity = 0;
    int ItemId = 0;
    std::uint8_t Amount = 0;
};

// The lucky spin: a wheel of eight weighted slots with one free spin at a time, the next due after a wait that grows
// with the spins ever made; a video skips the wait, six times a day; every fifth spin adds ten legendary capo shards
// and a free spin at once.
//
// A spin is settled in one piece: from Spin to ClaimReward the prize, the bonus and the next wait are owed, and a save
// in between pays them first, exactly once.
class LuckySpinController : public Singleton<LuckySpinController> {
public:
    static constexpr int MAX_PART_PER_BONUS_SPIN = 5, BONUS_LEGENDARY_CAPO_SHARD = 10;
    static constexpr int REWARD_ID_LUCKY_SPIN = 3502, REWARD_ID_LUCKY_SPIN_BONUS = 3503;
    static constexpr int MAX_ADS_FREE_SPIN_PER_DAY = 6;
    static constexpr const char* __KEY_PART_PER_BONUS_SPIN__ = "kppbs";
    static constexpr const char* __KEY_COUNT_LUCKY_SPIN__ = "kcounls";

    void Init();
    void Update();
    void InitWheel();
    void InitTimer();
    void GenerateLuckySpinItem();
    // Counts the spin and owes its prize until ClaimReward or the next save.
    void Spin();
    // Pays the prize, then arms the next spin; nothing when no spin is owed.
    void ClaimReward();
    void SetTimerWaitFreeSpin();
    void SkipWaitingFreeSpin();
    void ClaimBonusReward();
    const tagLuckySpinItem& GetLuckySpinItem() const { return curLuckySpinItem; }
    bool IsSpinning() const { return owed_.IsOwed(); }

    // The reward of a video: the wait is skipped.
    static Routine SkipByVideo();

    // True when a free spin becomes ready, false when a wait starts.
    static inline StaticEvent<bool> OnNotifyFreeSpin;

    std::vector<tagLuckySpinItem> ListItems;
    std::vector<std::uint8_t> Probabilities;
    tagLuckySpinItem curLuckySpinItem;
    bool bFreeSpin = false, bBonusSpin = false;
    double fTimerWaitFreeSpin = 0;
    int numberAdsRemain = MAX_ADS_FREE_SPIN_PER_DAY;
    int g_CurPartPerBonusSpin = 0, g_CountSpin = 0;

private:
    void Settle();

    OwedGrant owed_;
};

}  // namespace ostrel
