#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {

struct tagContractLevel;

// The weekly contract. Points fill levels; each level earns a reward of the basic track and, once that has been
// bought, of the premium track. A season's end pays what is unclaimed and starts everything again.
class ExclusiveContractController : public Singleton<ExclusiveContractController> {
public:
    enum class RewardState { Ahead, NeedsPremium, Claimable, Claimed };

    void Init();
    void Update();

    int GetContractLevel() const;
    int GetContractPoint() const;
    bool IsAtTopLevel() const;
    bool IsPremiumUnlocked() const;
    bool HasReward() const;
    RewardState GetRewardState(const tagContractLevel& row) const;

    void AddContractPoint(int addPoint, bool bFireEvent);
    int GetDiamondCostAddContractPoint() const { return 50; }
    // A level's worth of points for diamonds. False when the player cannot pay, or there is no level left.
    bool BuyContractPoint();
    // Pays a reward that is earned and not yet claimed.
    void ClaimReward(std::uint8_t contractLevelRewardId, int rewardId);
    void PurchaseUnlockPremiumSuccess();

    // The level or the points; the earned or claimed rewards; the premium track's lock.
    static inline StaticEvent<> OnNotifyRefreshExclusiveContract;
    static inline StaticEvent<> OnNotifyRefreshRewards;
    static inline StaticEvent<> OnNotifyUnlockPremium;
    static inline StaticEvent<bool /*bHasReward*/> OnNotifyClaimReward;

    // Seconds left in the season.
    double fTimerWaitRefresh = 0;

private:
    void SetTimerWaitRefreshExclusiveContract();
    void PayUnclaimedRewards();
    // The reward rows of what is earned and not yet claimed.
    std::vector<int> UnclaimedRewards() const;
    void RefreshExclusiveContract();
    void NotifyHasReward() const { OnNotifyClaimReward(HasReward()); }

    // The rewards of a season that ended while the game was closed, paid when loading is complete.
    OwedGrant closedSeason_;
    Subscription loadComplete_;
};

}  // namespace ostrel
