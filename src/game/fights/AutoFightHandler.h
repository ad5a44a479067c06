#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/fights/EFightType.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {

// Resolves the campaign's next fight inside one call, with the saved squad. It pays nothing itself.
class AutoFightHandler : public LaneBattle, public Singleton<AutoFightHandler> {
public:
    void Init() { ResetFight(); }
    // True after a win, which moves the campaign on; false after a loss, or when there is no next fight.
    bool AutoFight();

    static inline StaticEvent<bool, EFightType> OnHandleFinishFightEvent;
};

}  // namespace ostrel
