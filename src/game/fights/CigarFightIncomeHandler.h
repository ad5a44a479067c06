#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

// The cigars that the campaign earns by itself, with the game open or closed, for half an hour per capo owned.
class CigarFightIncomeHandler : public Singleton<CigarFightIncomeHandler> {
public:
    // Adds what was earned while the game was closed.
    void Init();
    void Update();
    void Claim();
    void UpdateMaxTimer();

    static inline StaticEvent<> OnUpdateCigarFightIncomeEvent;

    float fHeartBeat = 0;
};

}  // namespace ostrel
