#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

// One free gift; Value is what a claim pays, worked out at each draw.
struct tagFreeGiftItem {
    static constexpr std::uint8_t ID_GIFT_CASH_1 = 1, ID_GIFT_CASH_2 = 2, ID_GIFT_CIGAR_1 = 11, ID_GIFT_CIGAR_2 = 12,
                                  ID_GIFT_CIGAR_3 = 13, ID_GIFT_GOLDEN_KEY = 21, ID_GIFT_MYSTERY_KEY = 22,
                                  ID_GIFT_SHARD_LEGENDARY_CAPO_1 = 31, ID_GIFT_SHARD_LEGENDARY_CAPO_2 = 32,
                                  ID_GIFT_SHARD_LEGENDARY_CAPO_3 = 33;

    std::uint8_t GiftId = 0;
    int ItemId = 0;
    int Amount = 0;
    int DiamondCostDoubleGift = 0;
    double Value = 0;
};

// The free gift: every 240 seconds a gift is drawn from a weighted table of ten and offered for 120 seconds, to be
// claimed by a video or doubled for diamonds, and reshuffled first up to seven times. Ten claims a day, renewed by a
// start on a new calendar day.
class FreeGiftController : public Singleton<FreeGiftController> {
public:
    static constexpr int REWARD_ID_FREE_GIFT = 3501, MAX_NUMBER_SHUFFLE = 7;
    static constexpr double FREE_GIFT_TIME_IN_SECOND = 240, FREE_GIFT_ACTIVE_TIME_IN_SECOND = 120;
    static constexpr int MAX_FREE_GIFT_CLAIM_PER_DAY = 10;

    void Init();
    void Update();
    void SetTimerWaitRefreshFreeGift();
    void CreateFreeGiftItem();
    void ShuffleGift();
    std::uint8_t GetShuffleGiftDiamondCost() const;
    const tagFreeGiftItem& GetFreeGiftItem() const { return curFreeGift; }
    // Pays the gift that the player was shown, even when a new one has been drawn since.
    void ClaimGiftFreeByAds(const tagFreeGiftItem& shown);
    void ClaimGiftFreeByAds() { ClaimGiftFreeByAds(curFreeGift); }
    void ClaimGiftByDiamond();
    // The reward of a video started for that gift.
    static Routine ClaimByVideo(tagFreeGiftItem shown);

    static inline StaticEvent<> OnNotifyRefreshFreeGift;
    static inline StaticEvent<bool> OnNotifyActiveFreeGift;
    static inline StaticEvent<int> OnNotifyShuffleGift;
    // After a claim; the pop-up closes on it.
    static inline StaticEvent<> OnClaimFreeGift;

    std::map<std::uint8_t, tagFreeGiftItem> MapGifts;
    std::vector<std::uint8_t> Probabilities, ShuffleGiftDiamondCost;
    bool bRefresh = false, bActive = false;
    double fTimerWaitRefresh = 0, fTimerActiveFreeGift = 0;
    std::uint8_t curGiftId = 0;
    tagFreeGiftItem curFreeGift;
    int CurNumberShuffle = 0;
    int numberGiftClaimRemain = MAX_FREE_GIFT_CLAIM_PER_DAY;

private:
    void Pay(const tagFreeGiftItem& gift, double amount);
};

}  // namespace ostrel
