#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

// The piggy bank: every claimed mission drops a few diamonds into it, up to its capacity, and from a minimum fill on
// the player can buy what it holds for real money, which empties it and raises it a level. Its state is the saved
// record PiggyBankData; every level from 3 up behaves like level 3.
class PiggyBankController : public Singleton<PiggyBankController> {
public:
    static constexpr std::uint8_t MAX_LEVEL = 255;

    void Init();
    // After a claimed mission reward, from the unlock rank on.
    void UpdateDiamond();
    void PurchaseSuccess();
    void LevelUp();

    static int GetMinDiamond(int level);
    static int GetMaxDiamond(int level);
    static int RandMinDiamond(int level);
    static int RandMaxDiamond(int level);
    // The list price in US dollars, for when the store has none to give.
    static float GetDefaultPrice(int level);

    // curDiamond, minDiamond, maxDiamond.
    static inline StaticEvent<int, int, int> OnHandleUpdateDiamond;

private:
    Subscription fed_;
    void Notify(int curDiamond, int level);
};

}  // namespace ostrel
