#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/shop/PackController.h"

namespace ostrel {

// The clean-the-street pack: a real-money pack on offer every day from its rank, with no limit on purchases (a count
// of 255 means none).
class CleanTheStreetPackController : public PackController, public Singleton<CleanTheStreetPackController> {
public:
    static constexpr int REWARD_ID_CLEAN_THE_STREET_PACK = 3601;
    static constexpr float DEFAULT_PRICE_CLEAN_THE_STREET_PACK = 10;
    static constexpr int MAX_PACK_CLEAN_THE_STREET_PER_DAY = 255;

    CleanTheStreetPackController() : PackController(REWARD_ID_CLEAN_THE_STREET_PACK, "ts_cts") {}

    void Init();
    void Update();
    void SetTimerWaitRefresh();
    void PurchaseSuccess();

    // The packs left today.
    static inline StaticEvent<int> OnNotifyChangeNumberPack;
    int numberPackRemain = MAX_PACK_CLEAN_THE_STREET_PER_DAY;
};

}  // namespace ostrel
