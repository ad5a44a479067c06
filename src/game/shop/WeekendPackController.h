#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/shop/PackController.h"

namespace ostrel {

// The weekend pack: a real-money pack offered on Sundays and Thursdays once the player has played on two days. The
// offer is decided at each local midnight, in the running game too.
class WeekendPackController : public PackController, public Singleton<WeekendPackController> {
public:
    static constexpr int REWARD_ID_WEEKEND_SALE_PACK = 3602;
    static constexpr float DEFAULT_PRICE_WEEKEND_SALE_PACK = 20;

    WeekendPackController() : PackController(REWARD_ID_WEEKEND_SALE_PACK, "ts_wsp") {}

    void Init();
    void Update();
    void SetTimerWaitRefresh();
    void PurchaseSuccess() { ClaimPack(); }

    // Whether the pack is on offer today.
    static inline StaticEvent<bool> OnNotifyActivePack;
    int validShow = 0;  // 1 while offered.
};

}  // namespace ostrel
