#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/OwedGrant.h"
#include "game/fights/FightReward.h"

namespace ostrel {

struct InstantFightResult {
    std::string Pass, Fail;                  // The fights won and the one that was not, or "None".
    std::vector<FightReward::Item> Rewards;  // The two hours of income first, unless they are worth nothing.
};

// The instant fight: two hours of cigar income and up to ten campaign fights, resolved at once. The first of the day
// is free, and the others cost more and more diamonds.
class InstantFightController : public Singleton<InstantFightController> {
public:
    void Init();
    void Update();
    // Spends the free use until midnight.
    void SetTimerWaitFreeInstantFight();

    float GetFamilyBonusPercent() const;
    double GetCigarIncome() const;
    int GetDiamondCost() const;

    // Nothing happens when the player cannot pay. The winnings are owed until ClaimWinnings or the next save.
    std::optional<InstantFightResult> Buy();
    void ClaimWinnings();

    static inline StaticEvent<bool> OnNotifyFreeInstantFight;

    bool bFree = false;
    double fTimerWaitFree = 0;

private:
    void PayWinnings(bool bEffect);

    OwedGrant winnings_;
    bool bClaimWithEffect_ = false;
};

}  // namespace ostrel
