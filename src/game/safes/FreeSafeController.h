#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

// Rations the free safe: it is ready after a wait, or at once for one of the day's videos. It stays locked, its timer
// running all the same, until the first fight of the campaign is won.
class FreeSafeController : public Singleton<FreeSafeController> {
public:
    void Init();
    void Update();

    // It has been opened: starts the next wait.
    void SetTimerWaitFreeSafe();
    // A video has been watched.
    void SkipWaitingFreeSafe();
    bool IsActiveFreeSafe() const { return bActiveFreeSafe; }
    void SetActiveFreeSafe();

    // It has become ready, been opened, or been unlocked while ready.
    static inline StaticEvent<bool /*bFreeSafe*/> OnNotifyFreeSafe;

    // Whether it is ready.
    bool bFreeSafe = false;
    double fTimerWaitFreeSafe = 0;
    int numberAdsRemain = 0;

private:
    bool bActiveFreeSafe = false;
    // Free openings over the whole game.
    int g_CurOpenFreeSafe = 0;
};

}  // namespace ostrel
